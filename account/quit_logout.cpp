/*
 * Handles leaving the game, from the player's buttons to the server's answers. QuitScreen switches
 * the panel, the ship's movement lock and the flag on GameManager, and sends its requests through
 * the ShipQuit on the player's ship. Replies arrive at ShipQuit, which passes a cancel to
 * QuitScreen, hands a grant to the connection manager and shows the countdown.
 */
#include "account/quit_logout.h"

#include "core/game_manager.h"
#include "account/network_manager.h"
#include "core/player.h"
#include "core/feature_requests.h"
#include "engine/application.h"
#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "sailing/map_change.h"

namespace game {
namespace {

ShipQuit* QuitCallsOf(const engine::Ref<Player>& ship) { return ship ? ship->GetComponent<ShipQuit>() : nullptr; }

}  // namespace

void QuitScreen::Awake() {
  RegisterInvokable("OyundanHemenCik", &QuitScreen::OyundanHemenCik);
  // OyundanHemenCik names this method by text in its delayed Invoke, so both texts must stay the
  // same.
  RegisterInvokable("GirisEkraniOyundanCikma", &QuitScreen::GirisEkraniOyundanCikma);
}

void QuitScreen::OyunuKapat() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  ShipQuit* calls = QuitCallsOf(ship);
  // Without a ship or its ShipQuit nothing is changed, so the player is not locked behind a quit
  // the server was never asked for.
  if (!ship || !calls) return;
  calls->OyundanCikmaKontrol();
  // Ends the course and route search already under way, before the lock is set.
  HaritaDegistirLocal(*ship);
  ship->HareketEtmekYasak = true;
  SetActive(gm->oyunuKapatArayuzObje, true);
  gm->oyundancikmaistegigonderildi = true;
}

void QuitScreen::OyunuKapatIptal() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship) return;
  // Only the request depends on ShipQuit. The lock, the flag and the panel are undone even without
  // it, so the ship does not stay locked.
  if (ShipQuit* calls = QuitCallsOf(ship)) calls->OyundanCikmaIptalKontrol();
  ship->HareketEtmekYasak = false;
  gm->oyundancikmaistegigonderildi = false;
  SetActive(gm->oyunuKapatArayuzObje, false);
}

void QuitScreen::OyundanHemenCik() {
  GameManager* gm = GameManager::gm.get();
  if (ShipQuit* calls = QuitCallsOf(gm ? gm->MyShip : nullptr)) {
    calls->OyundanHemenCikSunucu();
  } else {
    engine::Application::Quit();
  }
  // Scheduled whether or not there is a ship. With one, this is what ends the program, 1.5 seconds
  // after the request and without waiting for a reply.
  Invoke("GirisEkraniOyundanCikma", 1.5f);
}

void QuitScreen::GirisEkraniOyundanCikma() { engine::Application::Quit(); }

void QuitScreen::ArayuzVeAnamenuObjeleriniHemenKapat() {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  // The lists may hold null entries, as the panel test does, so panels go through the SetActive
  // helper and not a call on the panel itself.
  for (const auto& panel : gm->anaMenuKapanacakObjeler) SetActive(panel, false);
  for (const auto& panel : gm->ArayuzKapanacakObjeler) SetActive(panel, false);
}

void ShipQuit::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipQuit::OyundanHemenCikSunucu>("Player", "OyundanHemenCikSunucu");
  calls.Request<&ShipQuit::OyundanCikmaKontrol>("Player", "OyundanCikmaKontrol");
  calls.Request<&ShipQuit::OyundanCikmaIptalKontrol>("Player", "OyundanCikmaIptalKontrol");
  calls.Request<&ShipQuit::OyuncuOyunuKapatmaDonusSunucuya>("Player", "OyuncuOyunuKapatmaDonusSunucuya");
  calls.Reply<&ShipQuit::OyuncununOyununuKapatIptalDonus>("Player", "OyuncununOyununuKapatIptalDonus");
  calls.Reply<&ShipQuit::OyuncununOyununuKapatDonus>("Player", "OyuncununOyununuKapatDonus");
  calls.Reply<&ShipQuit::OyundanCikmaSayacDonus>("Player", "OyundanCikmaSayacDonus");
}

void ShipQuit::OyundanHemenCikSunucu() { SendOnShip<&ShipQuit::OyundanHemenCikSunucu>(*this); }
void ShipQuit::OyundanCikmaKontrol() { SendOnShip<&ShipQuit::OyundanCikmaKontrol>(*this); }
void ShipQuit::OyundanCikmaIptalKontrol() { SendOnShip<&ShipQuit::OyundanCikmaIptalKontrol>(*this); }
void ShipQuit::OyuncuOyunuKapatmaDonusSunucuya() { SendOnShip<&ShipQuit::OyuncuOyunuKapatmaDonusSunucuya>(*this); }

// The server's cancel also sends the cancel request back, as every cancel
// does.
void ShipQuit::OyuncununOyununuKapatIptalDonus() {
  GameManager* gm = GameManager::gm.get();
  if (QuitScreen* screen = gm ? gm->GetComponent<QuitScreen>() : nullptr) screen->OyunuKapatIptal();
}

void ShipQuit::OyuncununOyununuKapatDonus() {
  OyunNetworkManager* manager = OyunNetworkManager::Of(scene());
  // Must come before the confirmation: it turns automatic reconnecting off, so a connection that
  // drops right afterwards is not taken up again. The confirmation is sent even without a manager.
  if (manager) manager->BilerekCikisaHazirla();
  OyuncuOyunuKapatmaDonusSunucuya();
  if (manager) manager->BaglantininKapanmasiniBekleVeOyunuKapat();
}

void ShipQuit::OyundanCikmaSayacDonus() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = GetComponent<Player>();
  if (!gm || !ship) return;
  // Two fields share this name: the text shows the ship's, while the 15 goes into GameManager's.
  if (gm->OyundanCikmaSayacText) gm->OyundanCikmaSayacText->text = engine::ToText(ship->oyundancikmakalansure);
  gm->oyundancikmakalansure = 15;
}

}  // namespace game
