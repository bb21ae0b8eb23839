// Picking a target with the mouse.
#include <algorithm>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "sailing/click_to_move.h"

namespace game {
namespace {

constexpr std::string_view kSelectionRing = "default/myshipunder";

void ShowRing(engine::GameObject* ship, bool shown) {
  if (!ship) return;
  if (engine::Transform* ring = ship->transform().Find(kSelectionRing)) ring->gameObject().SetActive(shown);
}

}  // namespace

// Collects the selectable objects under the pointer, nearest first, and picks one. Repeated clicks
// on the same spot step through the stack.
void GameManager::TrySelect() {
  if (!maincamera || !MyShip) return;
  const engine::Ray ray = maincamera->ScreenPointToRay(scene().input().mousePosition());
  std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(scene(), ray);
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });

  hitShips.clear();
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    engine::GameObject& object = hit.collider->gameObject();
    // The own ship is left out by comparing object names, not references.
    if (object.name() != MyShip->name() && IsValidTag(object.tag())) hitShips.emplace_back(&object);
  }
  // A click that hits nothing selectable keeps the current target.
  if (hitShips.empty()) return;

  size_t index = 0;
  if (hedefgemi) {
    // Runs while hedefgemi still holds the previous target.
    if (hedefgemi->CompareTag("oyuncunick")) DoubleClick(*MyShip);
    const auto at = std::find(hitShips.begin(), hitShips.end(), hedefgemi);
    // With three hits and the target at index 2, (2 + 1) % 3 = 0 wraps to the nearest. A target
    // outside the stack leaves index at 0.
    if (at != hitShips.end()) index = (static_cast<size_t>(at - hitShips.begin()) + 1) % hitShips.size();
  }
  SelectShip(hitShips[index].get());
}

void GameManager::SelectShip(engine::GameObject* ship) {
  // Hiding comes first, so selecting the same ship again leaves its ring on. A null ship just
  // clears the target.
  ShowRing(hedefgemi.get(), false);
  hedefgemi = ship;
  ShowRing(ship, true);
}

bool GameManager::IsPointerOverUIObject() const {
  const engine::Vector3 mouse = scene().input().mousePosition();
  return !scene().eventSystem().RaycastAll({mouse.x, mouse.y}).empty();
}

}  // namespace game
