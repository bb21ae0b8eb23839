#include "core/neighbour_calls.h"

#include "core/player.h"
#include "core/sign_in_requests.h"
#include "engine/game_object.h"

namespace game {

void KameraGemiyiTakipEtsin(engine::GameObject& camera, Player& ship) {
  camera.transform().SetParent(&ship.transform());
}

void OrtalamaTusuGorunurlugunuAyarla(bool) {}

void SisKonumuAyarla(engine::GameObject*) {}

void KonumunuYazdir(Player&, float, float) {}

void HaritaDegistirLocal(Player& ship) {
  ship.path.clear();
  ship.waypointList.clear();
}

void ElitPuanLeveliniHesapla(Player&, int) {}

void HotbarBilgisayarMenuDuzenle(Player& ship) {
  if (auto* requests = ship.GetComponent<SignInRequests>()) requests->HotbarVerileriniCekSQL();
}

}  // namespace game
