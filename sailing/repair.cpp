// Health display, death and respawn of the ships, and the local ship's
// repair; the server's repair rule at the end.
#include "sailing/repair.h"

#include <string>

#include "account/quit_logout.h"
#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/neighbour_calls.h"
#include "core/number_format.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "pathfinding/player_route.h"
#include "sailing/cannon_fire.h"
#include "sailing/damage_texts.h"
#include "sailing/hotbar.h"
#include "sailing/map_change.h"
#include "sailing/map_view.h"

namespace game {
namespace {

constexpr int kRepairSlot = GameManager::kRepairSlot;
constexpr engine::Color kHealthy{0.35f, 1, 0, 1}, kHurt{1, 1, 0, 1}, kCritical{1, 0, 0, 1};
constexpr char kBarPath[] = "OyuncuCanvas/OyuncuAdBilgileri/Slider";
constexpr char kFillPath[] = "OyuncuCanvas/OyuncuAdBilgileri/Slider/Fill Area/Fill";

// Null both before the local ship exists and when it has no ShipRepair, so one test in the caller
// covers both cases and gm.MyShip can then be used without another.
ShipRepair* RepairOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->GetComponent<ShipRepair>() : nullptr; }

// Goes from the text to its parent, since the screens hold no panel references of their own. A
// missing text or one without a parent gives null, which Show accepts.
engine::GameObject* PanelOf(const engine::Ref<engine::Text>& text) {
  if (!text || !text->transform().parent()) return nullptr;
  return &text->transform().parent()->gameObject();
}

// Takes null so that results of Child and PanelOf can be passed on unchecked; a ship or screen
// lacking that object just shows nothing.
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Groups thousands with dots: 1000 becomes "1.000", while 249 stays as it is.
std::string Dotted(int32_t value) { return GelenSayiyiNoktaliYapDondur(engine::ToText(value)); }

}  // namespace

RepairScreens* RepairScreens::Of(const GameManager& gm) { return gm.GetComponent<RepairScreens>(); }

// The flag reads opposite to its name: true goes with an empty overlay, false with a full one.
// Both are written here together so that the slot's look and its state agree; a missing overlay
// image still leaves the flag set.
void TamirSkillCoolDownAyarla(GameManager& gm, bool gelenDeger) {
  gm.isSkillCollDown[kRepairSlot] = gelenDeger;
  if (engine::Image* overlay = gm.skillCoolDownImage[kRepairSlot].get()) overlay->SetFillAmount(gelenDeger ? 0.0f : 1.0f);
}

// A ship with oyuncupremium 0 is stopped before the request goes out, because the repair rule ends
// a non-premium repair as soon as it finds the ship sailing. Premium ships keep their route.
void GemiyiTamirEt(GameManager& gm) {
  ShipRepair* repair = RepairOf(gm);
  if (!repair) return;
  if (gm.MyShip->oyuncupremium == 0) HaritaDegistirLocal(*gm.MyShip);
  repair->GemiyiTamireSok();
}

void GemiyiDiriltmeIstegiYolla(GameManager& gm) {
  if (ShipRepair* repair = RepairOf(gm)) repair->GemiyiDiriltKonum();
}

void GemiyiHizliDiriltmeIstegiYolla(GameManager& gm) {
  if (ShipRepair* repair = RepairOf(gm)) repair->GemiyiHizliDiriltKonum();
}

// The calls are registered under "Player" although the methods belong to ShipRepair. A request
// sent further down names its call by the same member pointer as here.
void ShipRepair::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipRepair::GemiyiDiriltKonum>("Player", "GemiyiDiriltKonum");
  calls.Request<&ShipRepair::GemiyiHizliDiriltKonum>("Player", "GemiyiHizliDiriltKonum");
  calls.Reply<&ShipRepair::OlDogGeriDonus>("Player", "OlDogGeriDonus");
  calls.Reply<&ShipRepair::OlDogHizliGeriDonus>("Player", "OlDogHizliGeriDonus");
  calls.Request<&ShipRepair::GemiyiTamireSok>("Player", "GemiyiTamireSok");
  calls.Reply<&ShipRepair::TamirBasladiyaDegerAtaVeriDonusu>("Player", "TamirBasladiyaDegerAtaVeriDonusu");
  calls.Reply<&ShipRepair::GemiyiTamireSokVeriSonucu>("Player", "GemiyiTamireSokVeriSonucu");
}

// OlumSayaciBaslat starts this method through Invoke with a string, so the name must be spelled
// the same in both places.
void ShipRepair::Awake() { RegisterInvokable("HizliGeriDonusuAktifEt", &ShipRepair::HizliGeriDonusuAktifEt); }

Player* ShipRepair::Ship() const { return GetComponent<Player>(); }

engine::GameObject* ShipRepair::Child(const char* path) const {
  engine::Transform* found = transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

// The bar is drawn for every ship a client sees, the rest for the local ship alone. The bar reads
// the ship's current fields; the old and new values serve to tell a hit from a heal and to find
// death and burning.
void ShipRepair::CanKontrol(int32_t oldvalue, int32_t newvalue) {
  Player* ship = Ship();
  if (!ship) return;
  if (ship->isClient()) HealthBar(*ship);
  if (ship->isLocalPlayer()) LocalHealth(*ship, oldvalue, newvalue);
}

// At exactly half the colour stays as it was; the products are single
// precision, as on every client.
void ShipRepair::HealthBar(const Player& ship) const {
  engine::GameObject* bar = Child(kBarPath);
  auto* slider = bar ? bar->GetComponent<engine::Slider>() : nullptr;
  if (!slider) return;
  const float health = static_cast<float>(ship.Can.get()), most = static_cast<float>(ship.MaksCan.get());
  slider->SetMaxValue(most);
  slider->SetValue(health);
  engine::GameObject* fillObject = Child(kFillPath);
  auto* fill = fillObject ? fillObject->GetComponent<engine::Image>() : nullptr;
  if (!fill) return;
  // The quarter is tested before the half because a value below a quarter is also below half. With
  // a maximum of 1000, 501 is green, 499 and 250 are yellow and 249 is red; 500 meets none of the
  // tests.
  if (health > 0.5f * most) {
    fill->color = kHealthy;
  } else if (health < 0.25f * most) {
    fill->color = kCritical;
  } else if (health < 0.5f * most) {
    fill->color = kHurt;
  }
}

// Works in a fixed order: HUD, then the hit, then death, then burning. Death returns early, so the
// burning state is left alone at 0 health. Without RepairScreens the HUD and death parts are
// skipped, but hits and burning still work.
void ShipRepair::LocalHealth(Player& ship, int32_t oldvalue, int32_t newvalue) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  RepairScreens* screens = RepairScreens::Of(*gm);
  if (screens && screens->MobilCanSlider) {
    screens->MobilCanSlider->SetMaxValue(static_cast<float>(ship.MaksCan.get()));
    screens->MobilCanSlider->SetValue(static_cast<float>(ship.Can.get()));
  }
  if (screens && screens->MobilCanSliderText) {
    screens->MobilCanSliderText->text = Dotted(ship.Can.get()) + "/" + Dotted(ship.MaksCan.get());
  }
  // Any fall in health counts as a hit, including the one that kills; a heal or an unchanged value
  // does not. The hit stamps its time, blocks the repair slot and calls off a quit that was
  // already requested.
  if (newvalue < oldvalue) {
    ship.SonHasarAlinanZamani = time().time();
    TamirSkillCoolDownAyarla(*gm, false);
    if (gm->oyundancikmaistegigonderildi) {
      if (auto* quit = gm->GetComponent<QuitScreen>()) quit->OyunuKapatIptal();
    }
  }
  if (newvalue <= 0) {
    // Death is handled once until the respawn reply clears it.
    if (screens && !screens->gemioldumu) {
      gm->hedefgemi.reset();
      screens->gemioldumu = true;
      if (!gameObject().name().empty()) {
        OlumSayaciBaslat();
        GemiBatir();
      }
    }
    return;
  }
  // Both comparisons include the threshold, so at exactly that value the present state decides.
  // With a maximum of 1000 the threshold is 300: a ship not burning catches fire at 300, a burning
  // one goes out at 300 and burns on at 299. The flag keeps GemiYak from running on every health
  // change.
  const float threshold = kBurningShare * static_cast<float>(ship.MaksCan.get());
  const float health = static_cast<float>(newvalue);
  if (health <= threshold && !gemiyaniyor) {
    gemiyaniyor = true;
    GemiYak(1);
  } else if (health >= threshold && gemiyaniyor) {
    gemiyaniyor = false;
    GemiYak(0);
  }
}

// The local ship loses only its hull and gets it back from GemiCanlandir in the respawn reply, not
// here. For other ships all direct children are switched, name and health bar included, and the
// hull serves as the mark of a hidden ship: a 0 that arrives while it is visible changes nothing.
void ShipRepair::SyncGemiOldumu(uint8_t, uint8_t newvalue) {
  Player* ship = Ship();
  if (!ship) return;
  engine::GameObject* hull = Child("default");
  if (ship->isLocalPlayer()) {
    if (newvalue == 1 && hull) hull->SetActive(false);
    return;
  }
  if (newvalue == 1) {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
  } else if (hull && !hull->activeSelf()) {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(true);
  }
}

void ShipRepair::GemiYak(int id) {
  Show(Child("default/gemiyan"), id == 1);
  // The sprite is picked again from the heading, which is target minus position: at (10, 0) with
  // the target (13, 4) it is (3, 4).
  if (Player* ship = Ship()) ship->ChangeSpriteByDirection(ship->gidilecekkonum - transform().position());
}

void ShipRepair::GecikmeliYak(int id) { StartCoroutine(GecikmeliYakRoutine(id)); }

engine::Routine ShipRepair::GecikmeliYakRoutine(int id) {
  co_await engine::WaitForSeconds{kBurnDelay};
  if (gemiyaniyor) GemiYak(id);
}

// Plays the explosion once per death, and not at all when the death state is already non-zero. The
// flag is set even if effects are off or the template is missing, so switching effects on during
// the same death starts no late explosion. The blast is a child of the ship and is destroyed after
// its own time.
void ShipRepair::GemiBatir() {
  Player* ship = Ship();
  if (!ship || ship->gemiOlmeDurumu.get() != 0) return;
  const GameManager* gm = GameManager::gm.get();
  const RepairScreens* screens = gm ? RepairScreens::Of(*gm) : nullptr;
  if (!gemibatiyoronline && gm && gm->efektMod && screens && screens->PatlamaAnimasyonu) {
    if (engine::GameObject* blast = scene().Instantiate(screens->PatlamaAnimasyonu, transform().position(), &transform())) {
      blast->transform().SetLocalScale({kExplosionScale, kExplosionScale, kExplosionScale});
      engine::Destroy(blast, kExplosionTime);
    }
  }
  gemibatiyoronline = true;
}

void ShipRepair::GemiCanlandir() { Show(Child("default"), true); }

// Clears both once-per-death flags. If gemioldumu stayed set, LocalHealth would pass over the next
// death without opening the screen.
void ShipRepair::GemiSuyunuDuzenle() {
  gemibatiyoronline = false;
  const GameManager* gm = GameManager::gm.get();
  if (RepairScreens* screens = gm ? RepairScreens::Of(*gm) : nullptr) screens->gemioldumu = false;
}

// Opens the death screen and starts its timers: the ten-second countdown, the emergency button
// after one second, and the quick revive counter if the last quick revive is recent. Expects to be
// called once per death, which gemioldumu in LocalHealth ensures; a second call would run a second
// countdown over the first.
void ShipRepair::OlumSayaciBaslat() {
  GameManager* gm = GameManager::gm.get();
  Player* ship = Ship();
  RepairScreens* screens = gm ? RepairScreens::Of(*gm) : nullptr;
  if (!screens || !ship) return;
  Show(PanelOf(screens->olumGeriDogSayacText), true);
  engine::SetActive(gm->olumEkranObje, true);
  for (int j = 1; j <= RepairScreens::kCountdownSteps; ++j) StartCoroutine(OlumSayaci(j));
  Invoke("HizliGeriDonusuAktifEt", 1);
  // Emptied first so that no number from an earlier death is left in the counter.
  if (screens->olumHizliGeriDogSayacText) screens->olumHizliGeriDogSayacText->text.clear();
  // A quick revive 100 s ago gives 100 < 300, so the counter shows; one exactly 300 s ago no
  // longer counts as recent.
  const bool recent = time().time() - ship->sonYardimKitiBasilmaZaman < RepairScreens::kQuickReviveWait;
  Show(PanelOf(screens->olumHizliGeriDogSayacText), recent);
  if (recent) StartCoroutine(HizliOlumSayaci());
}

// Ten routines at once, one per step, so that each writes its number after
// its own wait.
engine::Routine ShipRepair::OlumSayaci(int j) {
  co_await engine::WaitForSeconds{static_cast<float>(j)};
  const GameManager* gm = GameManager::gm.get();
  const RepairScreens* screens = gm ? RepairScreens::Of(*gm) : nullptr;
  if (!screens || !screens->olumGeriDogSayacText) co_return;
  // Step 1 writes 9 after one second and step 10 writes 0 after ten, then closes the panel. The
  // starting 10 is not written by any step; it has to be in the text already.
  screens->olumGeriDogSayacText->text = engine::ToText(RepairScreens::kCountdownSteps - j);
  if (j == RepairScreens::kCountdownSteps) Show(PanelOf(screens->olumGeriDogSayacText), false);
}

// Looks everything up again after each wait, since the screen or the ship may have gone meanwhile.
// The rest is worked out from the clock and not counted down, so late frames add no error. It ends
// by itself once the death screen is hidden or the 300 s are over.
engine::Routine ShipRepair::HizliOlumSayaci() {
  for (;;) {
    const GameManager* gm = GameManager::gm.get();
    const RepairScreens* screens = gm ? RepairScreens::Of(*gm) : nullptr;
    const Player* ship = Ship();
    if (!screens || !ship) co_return;
    const float since = time().time() - ship->sonYardimKitiBasilmaZaman;
    if (!gm->olumEkranObje || !gm->olumEkranObje->activeSelf() || since >= RepairScreens::kQuickReviveWait) {
      Show(PanelOf(screens->olumHizliGeriDogSayacText), false);
      co_return;
    }
    if (screens->olumHizliGeriDogSayacText) {
      // The cast drops the fraction: 101.5 s after the quick revive 198.5 s remain and 198 is
      // shown.
      screens->olumHizliGeriDogSayacText->text = engine::ToText(static_cast<int32_t>(RepairScreens::kQuickReviveWait - since));
    }
    co_await engine::WaitForSeconds{1};
  }
}

void ShipRepair::HizliGeriDonusuAktifEt() {
  const GameManager* gm = GameManager::gm.get();
  if (const RepairScreens* screens = gm ? RepairScreens::Of(*gm) : nullptr) {
    engine::SetActive(screens->acilOnarimButonu, true);
  }
}

bool ShipRepair::TamirBasladiDegeriniCek() const {
  const Player* ship = Ship();
  return ship && ship->TamirBasladi;
}

void ShipRepair::GemiyiDiriltKonum() { SendOnShip<&ShipRepair::GemiyiDiriltKonum>(*this); }
void ShipRepair::GemiyiHizliDiriltKonum() { SendOnShip<&ShipRepair::GemiyiHizliDiriltKonum>(*this); }
void ShipRepair::GemiyiTamireSok() { SendOnShip<&ShipRepair::GemiyiTamireSok>(*this); }

// Brings the local ship back: hull and death flags first, then the route is stopped and the target
// set to the respawn point, so that the ship does not sail on towards its old destination.
void ShipRepair::OlDogGeriDonus(engine::Vector3 isinlanilankonum) {
  Player* ship = Ship();
  GameManager* gm = GameManager::gm.get();
  if (!ship || !gm) return;
  GemiCanlandir();
  GemiSuyunuDuzenle();
  if (auto* route = GetComponent<PlayerRoute>()) route->YolAramayiVeYoluDurdur();
  ship->gidilecekkonum = isinlanilankonum;
  transform().SetPosition(isinlanilankonum);
  // The ship already stands at the respawn point when the view is told to follow it. Clearing the
  // flag makes this happen once.
  if (gm->EkranKaydirmali) {
    if (auto* view = gm->GetComponent<MapView>()) view->FollowShip(*ship);
    gm->EkranKaydirmali = false;
  }
  transform().SetPosition(isinlanilankonum);
  KonumunuYazdir(*ship, isinlanilankonum.x, isinlanilankonum.y);
  // Hiding the screen also ends HizliOlumSayaci, which notices it at its next one-second step.
  engine::SetActive(gm->olumEkranObje, false);
  if (auto* requests = GetComponent<SignInRequests>()) requests->AltinVeElmasimiziGuncelleSQL();
}

// Only stamps the time; the respawn itself comes with OlDogGeriDonus. A death within the next 300
// s then shows the counter.
void ShipRepair::OlDogHizliGeriDonus() {
  if (Player* ship = Ship()) ship->sonYardimKitiBasilmaZaman = time().time();
}

// Pressing the repair button leaves TamirBasladi untouched; this reply sets it, and the effect and
// the slot follow it. A start puts the slot on cooldown, a stop shows it blocked.
void ShipRepair::TamirBasladiyaDegerAtaVeriDonusu(bool gelenDeger) {
  Player* ship = Ship();
  GameManager* gm = GameManager::gm.get();
  if (!ship || !gm) return;
  ship->TamirBasladi = gelenDeger;
  Show(Child("default/TamirEfekt"), gelenDeger);
  if (gelenDeger) {
    SkilleriCollDownaSok(*gm, kRepairSlot);
  } else {
    TamirSkillCoolDownAyarla(*gm, false);
  }
}

// The amount is only displayed, 200 as "+200"; health itself arrives through CanKontrol. The slot
// goes on cooldown again with each such reply, even when the text cannot be made.
void ShipRepair::GemiyiTamireSokVeriSonucu(int32_t basilacakcan) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  const CannonControls* controls = CannonControls::Of(*gm);
  if (controls && controls->pozitifTextLocalObje) {
    if (engine::GameObject* text = scene().Instantiate(controls->pozitifTextLocalObje, transform().position())) {
      if (auto* shown = text->GetComponent<DamageTextSayilarLocal>()) shown->hasartext = HealthGainText(basilacakcan);
    }
  }
  SkilleriCollDownaSok(*gm, kRepairSlot);
}

bool RepairStopsWhileWaiting(const RepairState& s) { return !s.premium && s.sailing; }

// Death is tested first, then sailing and recent hits, and only then is healing worked out, so a
// repair that is broken off heals nothing in that tick.
RepairStep RepairTick(const RepairState& s) {
  if (s.Can <= 0) return {0, true};
  // The limit is inclusive: at 100 s a hit at 95 ends the repair, one at 94.9 does not.
  if (RepairStopsWhileWaiting(s) || s.SonHasarAlinanZamani >= s.now - 5) return {0, true};
  const float share = s.otomatikTamirMiktar * static_cast<float>(s.MaksCan);
  // The last tick is cut to what is missing: 9900 of 10000 with a share of 200 heals 100 and
  // stops. Reaching the maximum exactly, as from 9800, stops too, which saves an empty tick.
  if (static_cast<float>(s.Can) + share >= static_cast<float>(s.MaksCan)) return {s.MaksCan - s.Can, true};
  // The fraction is dropped: 2 % of 1234 is 24.68 and heals 24. A share below 1 heals 0 and the
  // repair goes on.
  return {static_cast<int32_t>(share), false};
}

}  // namespace game
