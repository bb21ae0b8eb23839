/*
 * Carries the daily login and server date traffic between the ship's component and the panel on
 * GameManager's object. A button or caller enters through DailyLogin, which finds the local ship
 * and lets it send the request; the reply arrives on the ship component, which finds the panel
 * through GameManager::gm and has it redraw. A missing manager, ship or component ends that path
 * silently. After a claim the client changes no state itself but asks for it again, so the panel
 * follows the server's next reply.
 */
#include "events/daily_login.h"

#include <algorithm>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr int kDailyLoginRewardReceived = 271;
constexpr int kServerDate = 565;

DailyLogin* PanelOf(GameManager* gm) { return gm ? DailyLogin::Of(*gm) : nullptr; }

}  // namespace

void ShipDailyLogin::RegisterCalls(net::RemoteCalls& calls) {
  // This reply has no matching request here: the state is asked for through SignInRequests, while
  // the answer lands on this component.
  calls.Reply<&ShipDailyLogin::DailyLoginKontrolSunucuVeriDonus>("Player", "DailyLoginKontrolSunucuVeriDonus");
  calls.Request<&ShipDailyLogin::DailyLoginOdulAlSunucu>("Player", "DailyLoginOdulAlSunucu");
  calls.Reply<&ShipDailyLogin::DailyLoginOdulAlSunucuVeriDonus>("Player", "DailyLoginOdulAlSunucuVeriDonus");
  calls.Request<&ShipDailyLogin::SunucuTarihZamanCekSQL>("Player", "SunucuTarihZamanCekSQL");
  calls.Reply<&ShipDailyLogin::SunucuTarihZamanCekKontrolDonus>("Player", "SunucuTarihZamanCekKontrolDonus");
}

void ShipDailyLogin::DailyLoginOdulAlSunucu() { SendOnShip<&ShipDailyLogin::DailyLoginOdulAlSunucu>(*this); }
void ShipDailyLogin::SunucuTarihZamanCekSQL() { SendOnShip<&ShipDailyLogin::SunucuTarihZamanCekSQL>(*this); }

void ShipDailyLogin::DailyLoginKontrolSunucuVeriDonus(int32_t donenGunSayisi, int32_t donenGunlukBonusHakki) {
  if (DailyLogin* panel = PanelOf(GameManager::gm.get())) panel->DailyLoginArayuzDuzenle(donenGunSayisi, donenGunlukBonusHakki);
}

// The logbook line comes first, then the state, the wallet and the hotbar
// amounts are asked for again.
void ShipDailyLogin::DailyLoginOdulAlSunucuVeriDonus() {
  GameManager* gm = GameManager::gm.get();
  if (gm) gm->SonOLayYazdir(ReadText(scene(), kDailyLoginRewardReceived));
  // Needs just the ship's own component, so the state is asked for even without a manager; the
  // wallet and hotbar calls below take the manager and are skipped then.
  if (auto* requests = GetComponent<SignInRequests>()) requests->DailyLoginKontrolSunucu();
  if (!gm) return;
  AltinVeElmasimiziGuncelle(*gm);
  HotbarMiktarlariniCek(*gm);
}

void ShipDailyLogin::SunucuTarihZamanCekKontrolDonus(const std::string& gelenDeger) {
  if (DailyLogin* panel = PanelOf(GameManager::gm.get())) panel->TarihiYazdir(gelenDeger);
}

DailyLogin* DailyLogin::Of(const GameManager& gm) { return gm.GetComponent<DailyLogin>(); }

// Looked up anew on each call, so a replaced MyShip is picked up and no pointer outlives its ship.
ShipDailyLogin* DailyLogin::Ship() const {
  const GameManager* gm = GetComponent<GameManager>();
  return gm && gm->MyShip ? gm->MyShip->GetComponent<ShipDailyLogin>() : nullptr;
}

void DailyLogin::DailyLoginKontrol() {
  const GameManager* gm = GetComponent<GameManager>();
  auto* requests = gm && gm->MyShip ? gm->MyShip->GetComponent<SignInRequests>() : nullptr;
  if (requests) requests->DailyLoginKontrolSunucu();
}

void DailyLogin::DailyLoginOdulAl() {
  if (ShipDailyLogin* ship = Ship()) ship->DailyLoginOdulAlSunucu();
}

void DailyLogin::DailyLoginArayuzDuzenle(int donenGunSayisi, int donenGunlukBonusHakki) {
  // Exactly 1 grants the claim; 2, 0 or -1 hide the reminder and its screen.
  const bool claimable = donenGunlukBonusHakki == 1;
  engine::SetActive(gunlukGorevHatirlatmaObje, claimable);
  if (gunlukGorevHatirlatmaObje) {
    if (engine::Transform* screen = gunlukGorevHatirlatmaObje->transform().Find(kLoginScreen)) {
      screen->gameObject().SetActive(claimable);
    }
  }
  const size_t markers = std::min<size_t>(gunlukGirisTamamlandiObje.size(), kCalendarDays);
  // Clearing first lets the count shrink: after 30 days, a reply of 12 must leave markers 12 to 29
  // hidden.
  for (size_t k = 0; k < markers; ++k) engine::SetActive(gunlukGirisTamamlandiObje[k], false);
  // A negative count becomes 0 before the cast; -4 as size_t would be huge and light every marker.
  // A count above the list is cut to its size below, so 31 days on 30 markers light 30.
  const size_t done = donenGunSayisi > 0 ? static_cast<size_t>(donenGunSayisi) : 0;
  for (size_t k = 0; k < std::min(done, gunlukGirisTamamlandiObje.size()); ++k) {
    engine::SetActive(gunlukGirisTamamlandiObje[k], true);
  }
}

void DailyLogin::SunucuTarihZamanCek() {
  if (ShipDailyLogin* ship = Ship()) ship->SunucuTarihZamanCekSQL();
}

void DailyLogin::TarihiYazdir(const std::string& gelenVeri) {
  // The server's text is appended unparsed, so an empty one leaves the label ending in ": ".
  if (sunucuZamanText) sunucuZamanText->text = ReadText(scene(), kServerDate) + ": " + gelenVeri;
}

}  // namespace game
