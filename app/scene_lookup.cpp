#include "app/scene_lookup.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace app {
namespace {

void Visit(engine::Transform& t, std::string_view name, engine::GameObject*& active,
           engine::GameObject*& inactive) {
  engine::GameObject& o = t.gameObject();
  if (o.IsAlive() && o.name() == name) {
    engine::GameObject*& slot = o.activeInHierarchy() ? active : inactive;
    if (!slot) slot = &o;
  }
  for (engine::Transform* child : t.children()) Visit(*child, name, active, inactive);
}

}  // namespace

engine::GameObject* FindNamed(const engine::Scene& scene, std::string_view nameOrPath) {
  engine::GameObject* active = nullptr;
  engine::GameObject* inactive = nullptr;
  const std::size_t slash = nameOrPath.find('/');
  for (engine::GameObject* root : scene.RootObjects()) {
    if (slash == std::string_view::npos) {
      Visit(root->transform(), nameOrPath, active, inactive);
      continue;
    }
    if (root->name() != nameOrPath.substr(0, slash)) continue;
    engine::Transform* t = root->transform().Find(nameOrPath.substr(slash + 1));
    if (!t || !t->gameObject().IsAlive()) continue;
    engine::GameObject*& slot = t->gameObject().activeInHierarchy() ? active : inactive;
    if (!slot) slot = &t->gameObject();
  }
  return active ? active : inactive;
}

std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Rect r = rect->rect();
  const engine::Vector3 world = object.transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  engine::Canvas* canvas = engine::CanvasOf(object);
  engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  if (!camera) return engine::Vector2{world.x, world.y};
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return engine::Vector2{screen.x, screen.y};
}

}  // namespace app
