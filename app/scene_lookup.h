#pragma once
// How the front end finds what it shows and drives in the scene: objects by
// name or path whether active or not, the text an object shows, where a UI
// element sits on the screen and the local ship.
#include <optional>
#include <string>
#include <string_view>

#include "engine/maths.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// By name, or by path from a root object ("Canvas/Login/Button"). An active
// object wins over an inactive one of the same name; among equals, the
// first made.
engine::GameObject* FindNamed(const engine::Scene& scene, std::string_view nameOrPath);

// The text of its label or input field; nothing when it has neither.
std::optional<std::string> TextOf(const engine::GameObject& object);

// The centre of a UI element's rectangle in screen pixels; nothing when it
// has no rectangle.
std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object);

// The ship object of this client's player, once the server has given one.
engine::GameObject* LocalShip(const engine::Scene& scene);

}  // namespace app
