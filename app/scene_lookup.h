#pragma once
// How the front end finds what it drives in the scene: objects by name or
// path whether active or not, and where a UI element sits on the screen.
#include <optional>
#include <string_view>

#include "engine/maths.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// By name, or by a path that starts at any object of its first name
// ("Canvas/Login/Button", "Login/Button"). An active object wins over an
// inactive one; among equals, the first made.
engine::GameObject* FindNamed(const engine::Scene& scene, std::string_view nameOrPath);

// The centre of a UI element's rectangle in screen pixels; nothing when it
// has no rectangle.
std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object);

}  // namespace app
