// The consumables' requests and the owner replies that confirm a use, and
// the range circle.
#include <string>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "economy/material_bag.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

// Sends the consumables' requests and applies the owner replies. A request method does nothing but
// send, and the matching reply changes the state: toggles are stored and recoloured, healing and
// the speed stone note the time and start a cooldown, and amounts are handed to the menu
// functions. The range item runs through a longer chain, in which its reply sizes and shows a
// circle on the ship and a routine hides it again later. The circle's own active state is what
// blocks a second use meanwhile.
constexpr int kHealSlot = 0, kSpeedStoneSlot = 1;
constexpr std::string_view kRangeCircle = "OyuncuMenzil";
// The circle's picture is drawn for a range of about ten units.
constexpr float kRangeScale = 0.0975f;

// A result other than null also proves that MyShip is set. Callers rely on this and use the ship
// afterwards without checking it again.
engine::GameObject* RangeCircle(const GameManager& gm) {
  if (!gm.MyShip) return nullptr;
  engine::Transform* circle = gm.MyShip->transform().Find(kRangeCircle);
  return circle ? &circle->gameObject() : nullptr;
}

}  // namespace

// Ties each method to the name it is registered under. The hotbar amounts have just a reply here,
// because their request goes out through the ship's SignInRequests component.
void ShipHotbar::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipHotbar::BarutAktiflikDegistir>("Player", "BarutAktiflikDegistir");
  calls.Reply<&ShipHotbar::BarutAktiflikGeriDonus>("Player", "BarutAktiflikGeriDonus");
  calls.Request<&ShipHotbar::KalkanAktiflikDegistir>("Player", "KalkanAktiflikDegistir");
  calls.Reply<&ShipHotbar::KalkanAktiflikGeriDonus>("Player", "KalkanAktiflikGeriDonus");
  calls.Request<&ShipHotbar::Canbas>("Player", "Canbas");
  calls.Reply<&ShipHotbar::CanBasmaVeriDonus>("Player", "CanBasmaVeriDonus");
  calls.Request<&ShipHotbar::GemiyiHizlandir>("Player", "GemiyiHizlandir");
  calls.Reply<&ShipHotbar::GemiyiHizlandirVeriDonus>("Player", "GemiyiHizlandirVeriDonus");
  calls.Request<&ShipHotbar::MenzilEsyasiKullanSQL>("Player", "MenzilEsyasiKullanSQL");
  calls.Reply<&ShipHotbar::OyuncuMenzilGosterSunucuVeriDonus>("Player", "OyuncuMenzilGosterSunucuVeriDonus");
  calls.Request<&ShipHotbar::MalzemelerMenusuVerileriniAlSQL>("Player", "MalzemelerMenusuVerileriniAlSQL");
  calls.Reply<&ShipHotbar::MalzemelerMenusuVerileriniAlDonenVeriSonucu>("Player",
                                                                         "MalzemelerMenusuVerileriniAlDonenVeriSonucu");
  calls.Reply<&ShipHotbar::HotbarVerileriniCekDonenVeriSonucu>("Player", "HotbarVerileriniCekDonenVeriSonucu");
}

// These bodies name themselves as the call to send, so a copied line must have both names changed
// or it sends the wrong request.
void ShipHotbar::BarutAktiflikDegistir() { SendOnShip<&ShipHotbar::BarutAktiflikDegistir>(*this); }
void ShipHotbar::KalkanAktiflikDegistir() { SendOnShip<&ShipHotbar::KalkanAktiflikDegistir>(*this); }
void ShipHotbar::Canbas() { SendOnShip<&ShipHotbar::Canbas>(*this); }
void ShipHotbar::GemiyiHizlandir() { SendOnShip<&ShipHotbar::GemiyiHizlandir>(*this); }
void ShipHotbar::MenzilEsyasiKullanSQL() { SendOnShip<&ShipHotbar::MenzilEsyasiKullanSQL>(*this); }
// Despite its name, malzemeID carries the number of a menu set, as MalzemelerMenusuAc passes it;
// the reply's gelenMalzemeID is used as a set too.
void ShipHotbar::MalzemelerMenusuVerileriniAlSQL(int32_t malzemeID) {
  SendOnShip<&ShipHotbar::MalzemelerMenusuVerileriniAlSQL>(*this, malzemeID);
}

// The ship keeps its copy even when there is no game manager; the screens hold a second one, which
// the icon function sets.
void ShipHotbar::BarutAktiflikGeriDonus(bool barut) {
  barutaktif = barut;
  if (GameManager* gm = GameManager::gm.get()) BarutSimgesiniAcKapa(*gm, barut);
}

void ShipHotbar::KalkanAktiflikGeriDonus(bool kalkan) {
  kalkanaktif = kalkan;
  if (GameManager* gm = GameManager::gm.get()) KalkanSimgesiniAcKapa(*gm, kalkan);
}

// The cooldown begins on the reply and not on the press, so a use that is not confirmed starts
// none.
void ShipHotbar::CanBasmaVeriDonus() {
  if (Player* ship = GetComponent<Player>()) ship->soncanbasilanzaman = time().time();
  if (GameManager* gm = GameManager::gm.get()) SkilleriCollDownaSok(*gm, kHealSlot);
}

void ShipHotbar::GemiyiHizlandirVeriDonus() {
  if (Player* ship = GetComponent<Player>()) ship->sonHizTasiBasilanZaman = time().time();
  if (GameManager* gm = GameManager::gm.get()) SkilleriCollDownaSok(*gm, kSpeedStoneSlot);
}

void ShipHotbar::OyuncuMenzilGosterSunucuVeriDonus(float gelenMenzil) {
  GameManager* gm = GameManager::gm.get();
  engine::GameObject* circle = gm ? RangeCircle(*gm) : nullptr;
  if (!circle) return;
  // The scale grows in step with the range: 10 gives 0.975 and 20 gives 1.95. Depth stays at 1.
  circle->transform().SetLocalScale({gelenMenzil * kRangeScale, gelenMenzil * kRangeScale, 1});
  circle->SetActive(true);
  MenzilEsyasiCoolDown(*gm);
  // The confirmed use changes what is left, so the bag's materials and the hotbar's amounts are
  // both requested again. MyShip needs no check, since the circle was found on it.
  if (auto* bag = gm->MyShip->GetComponent<ShipBag>()) bag->CantaMalzemeleriGuncelleSQL();
  HotbarMiktarlariniCek(*gm);
}

void ShipHotbar::MalzemelerMenusuVerileriniAlDonenVeriSonucu(int32_t gelenMalzemeID,
                                                             std::vector<std::string> gelenMiktarlar) {
  if (GameManager* gm = GameManager::gm.get()) MalzemeMenusunuDuzenle(*gm, gelenMalzemeID, gelenMiktarlar);
}

void ShipHotbar::HotbarVerileriniCekDonenVeriSonucu(std::vector<std::string> gelenMiktarlar) {
  if (GameManager* gm = GameManager::gm.get()) MobilMenuMalzemeleriYenile(*gm, gelenMiktarlar);
}

void ShipHotbar::AktifMalzemelerMenusunuYenile() {
  // The order matters: the panel takes index 0 as gunpowder and index 1 as the shield.
  if (GameManager* gm = GameManager::gm.get()) ActivableSlotsMenusunuDuzenle(*gm, {barutaktif, kalkanaktif});
}

// While the circle shows, the range item is not asked for again.
void MenzilEsyasiKullan(GameManager& gm) {
  engine::GameObject* circle = RangeCircle(gm);
  // A ship without a circle sends no request either, as the reply would have nothing to show.
  if (!circle || circle->activeSelf()) return;
  if (auto* hotbar = gm.MyShip->GetComponent<ShipHotbar>()) hotbar->MenzilEsyasiKullanSQL();
}

void MenzilEsyasiCoolDown(GameManager& gm) {
  if (HotbarScreens* screens = HotbarScreens::Of(gm)) screens->StartCoroutine(screens->MenzilGostermeyiGizle());
}

// The ship and its circle are looked up after the wait, not before. The wait lasts 900 seconds, a
// quarter of an hour, and the ship may be gone or replaced by then, which would leave an earlier
// pointer dangling.
engine::Routine HotbarScreens::MenzilGostermeyiGizle() {
  co_await engine::WaitForSeconds{kRangeCircleTime};
  const GameManager* gm = GameManager::gm.get();
  if (engine::GameObject* circle = gm ? RangeCircle(*gm) : nullptr) circle->SetActive(false);
}

}  // namespace game
