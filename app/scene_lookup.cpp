/*
 * Turns a name or slash path into a scene object, and a UI object into a screen point. The search
 * walks each root's tree depth first, filling one slot for an active match and one for an inactive
 * match. Both lookups report a miss with an empty result.
 */
#include "app/scene_lookup.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace app {
namespace {

// Every object named `first` anywhere in the tree, and below it the object
// at `rest` when there is a rest of the path.
void Visit(engine::Transform& t, std::string_view first, std::string_view rest, engine::GameObject*& active,
           engine::GameObject*& inactive) {
  engine::GameObject& o = t.gameObject();
  if (o.IsAlive() && o.name() == first) {
    engine::Transform* found = rest.empty() ? &t : t.Find(rest);
    engine::GameObject* target = found ? &found->gameObject() : nullptr;
    if (target && target->IsAlive()) {
      engine::GameObject*& slot = target->activeInHierarchy() ? active : inactive;
      if (!slot) slot = target;
    }
  }
  // The walk goes on after a match, because an active object later in the tree must still beat an
  // inactive one found earlier.
  for (engine::Transform* child : t.children()) Visit(*child, first, rest, active, inactive);
}

}  // namespace

engine::GameObject* FindNamed(const engine::Scene& scene, std::string_view nameOrPath) {
  engine::GameObject* active = nullptr;
  engine::GameObject* inactive = nullptr;
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
  // Refuses "/Button" and "Login/"; the second would otherwise leave an empty rest and match Login
  // itself.
  if (first.empty() || (slash != std::string_view::npos && rest.empty())) return nullptr;
  for (engine::GameObject* root : scene.RootObjects()) Visit(root->transform(), first, rest, active, inactive);
  return active ? active : inactive;
}

std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Rect r = rect->rect();
  // The rectangle is in local space: x -50 with width 100 gives 0, which the transform then takes
  // to world space.
  const engine::Vector3 world = object.transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  engine::Canvas* canvas = engine::CanvasOf(object);
  engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  // Without a camera, world x and y are used directly as screen pixels.
  if (!camera) return engine::Vector2{world.x, world.y};
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return engine::Vector2{screen.x, screen.y};
}

}  // namespace app
