// The change handlers of the synchronised fields. Each is filled by the
// feature it serves; until then a change only stores its value.
#include "core/player.h"

#include "pathfinding/player_route.h"

namespace game {

void Player::SyncGemiOldumu(uint8_t, uint8_t) {}
void Player::CanKontrol(int32_t, int32_t) {}
void Player::KameraKonumAyarla(uint8_t, uint8_t) {}
void Player::SyncGemiyiKonumaYolla(engine::Vector3 oldValue, engine::Vector3 newValue) {
  if (auto* route = GetComponent<PlayerRoute>()) route->SyncGemiyiKonumaYolla(oldValue, newValue);
}

}  // namespace game
