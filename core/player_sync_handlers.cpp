// The change handlers of the synchronised fields. Each is filled by the
// feature it serves; until then a change only stores its value.
#include "core/player.h"

namespace game {

void Player::SyncGemiOldumu(uint8_t, uint8_t) {}
void Player::SyncGemiYarat(uint8_t, uint8_t) {}
void Player::CanKontrol(int32_t, int32_t) {}
void Player::KameraKonumAyarla(uint8_t, uint8_t) {}
void Player::SyncOyuncuAdiYazdir(const std::string&, const std::string&) {}
void Player::SyncGemiyiKonumaYolla(engine::Vector3, engine::Vector3) {}
void Player::SyncHizTasiEfekti(bool, bool) {}
void Player::SyncDokunulmazlik(bool, bool) {}
void Player::SyncGemiOzelBirseyYapti(int32_t, int32_t) {}
void Player::SyncOyuncuIdYazdir(int32_t, int32_t) {}
void Player::SyncGemiBotKullanimi(bool, bool) {}

}  // namespace game
