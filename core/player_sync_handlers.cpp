// The change handlers of the synchronised fields. Each is filled by the
// feature it serves; until then a change only stores its value.
#include "core/player.h"

#include "core/game_manager.h"
#include "pathfinding/player_route.h"
#include "sailing/map_view.h"
#include "sailing/repair.h"

namespace game {

void Player::SyncGemiOldumu(uint8_t oldValue, uint8_t newValue) {
  if (auto* repair = GetComponent<ShipRepair>()) repair->SyncGemiOldumu(oldValue, newValue);
}
void Player::CanKontrol(int32_t oldValue, int32_t newValue) {
  if (auto* repair = GetComponent<ShipRepair>()) repair->CanKontrol(oldValue, newValue);
}
// Only the local ship's map sets the map view.
void Player::KameraKonumAyarla(uint8_t oldValue, uint8_t newValue) {
  GameManager* gm = GameManager::gm.get();
  MapView* view = gm ? gm->GetComponent<MapView>() : nullptr;
  if (isLocalPlayer() && view) view->KameraKonumAyarla(oldValue, newValue);
}
void Player::SyncGemiyiKonumaYolla(engine::Vector3 oldValue, engine::Vector3 newValue) {
  if (auto* route = GetComponent<PlayerRoute>()) route->SyncGemiyiKonumaYolla(oldValue, newValue);
}

}  // namespace game
