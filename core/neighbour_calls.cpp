/*
 * Passes each call on to the component that does the work, looked up afresh on the camera, the fog
 * object, the ship or GameManager::gm. Where that object or component is missing, the work is
 * skipped silently, so a caller gets no sign of it.
 */
#include "core/neighbour_calls.h"

#include "core/game_manager.h"
#include "core/fog_control.h"
#include "core/player.h"
#include "account/sign_in_requests.h"
#include "engine/game_object.h"
#include "sailing/camera_control.h"
#include "sailing/hotbar.h"
#include "sailing/map_coordinates.h"
#include "sailing/map_view.h"
#include "ship/levels.h"

namespace game {

void KameraGemiyiTakipEtsin(engine::GameObject& camera, Player& ship) {
  if (auto* control = camera.GetComponent<KameraKontrol>()) control->SetTarget(&ship.transform());
  // Happens even when the camera has no KameraKontrol to give a target.
  camera.transform().SetParent(&ship.transform());
}

void OrtalamaTusuGorunurlugunuAyarla(bool gelenDeger) {
  GameManager* gm = GameManager::gm.get();
  if (auto* view = gm ? gm->GetComponent<MapView>() : nullptr) view->OrtalamaTusuGorunurlugunuAyarla(gelenDeger);
}

void SisKonumuAyarla(engine::GameObject* sisObjesi) {
  if (auto* fog = sisObjesi ? sisObjesi->GetComponent<SisKontrol>() : nullptr) fog->KonumuAyarla();
}

void KonumunuYazdir(Player&, float x, float z) {
  GameManager* gm = GameManager::gm.get();
  if (auto* coordinates = gm ? gm->GetComponent<MapCoordinates>() : nullptr) coordinates->KonumunuYazdir(x, z);
}

void ElitPuanLeveliniHesapla(Player& ship, int elitpuan) {
  if (auto* bonuses = ship.GetComponent<ShipLevelBonuses>()) bonuses->ElitPuanLeveliniHesapla(elitpuan);
}

void HotbarBilgisayarMenuDuzenle(Player&) {
  // The argument's type picks the overload that takes the game manager, so this is not a call to
  // itself.
  if (GameManager* gm = GameManager::gm.get()) HotbarBilgisayarMenuDuzenle(*gm);
}

}  // namespace game
