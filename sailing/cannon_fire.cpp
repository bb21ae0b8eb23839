// The attack switch, its display, the auto-fire checks and the shooter's
// replies.
#include "sailing/cannon_fire.h"

#include "moderation/anti_macro.h"
#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui_graphics.h"
#include "events/daily_quests.h"
#include "sailing/damage_cap.h"
#include "sailing/hotbar.h"
#include "sailing/map_layout.h"
#include "sailing/rockets.h"

namespace game {
namespace {

// The switch display and the cooldown that an acknowledgement starts both use this index, so they
// must agree on one slot.
constexpr int kCannonSlot = 3;
constexpr int kWarZoneText = 205;
// The cannon switch's own anti-macro branch: attack stays allowed up to 150
// sinks; past that the penalty check comes after 20 s and the code shown has
// four digits. The sink counter's branch waits 30 s and shows three digits;
// both are the game's, each where it runs.
constexpr int kAttackSinkLimit = 150;
constexpr float kPenaltyDelay = 20;
// The integer range leaves out its upper end, so codes run from 1000 to 9998.
constexpr int kCodeMin = 1000, kCodeEnd = 9999;

constexpr engine::Color kOnImage{0, 1, 0, 1}, kOnLabel{0, 0, 0, 1};
constexpr engine::Color kOffImage{1, 0, 0, 1}, kOffLabel{1, 1, 1, 1};

CannonFire* CannonOf(const GameManager& gm) { return gm.MyShip ? gm.MyShip->GetComponent<CannonFire>() : nullptr; }

// The button's image and the label that is its first child.
void Paint(const engine::Ref<engine::Image>& image, bool on) {
  if (!image) return;
  image->color = on ? kOnImage : kOffImage;
  engine::Transform& at = image->transform();
  // GetChild(0) needs a child to exist; a button without one still gets its image colour.
  if (at.childCount() == 0) return;
  if (auto* label = at.GetChild(0)->gameObject().GetComponent<engine::Label>()) label->color = on ? kOnLabel : kOffLabel;
}

// A negative time means no request is outstanding and allows one at once. Otherwise a request made
// at 10.0 blocks another at 10.05 and lets one go at 10.1; the slack keeps a rounding error just
// under 0.1 from costing an extra frame.
bool ResendAllowed(double askedAt, double now) {
  return askedAt < 0 || now - askedAt >= CannonFire::kResendAfter - engine::kTimeSlack;
}

}  // namespace

CannonControls* CannonControls::Of(const GameManager& gm) { return gm.GetComponent<CannonControls>(); }

void Saldir(GameManager& gm) {
  if (CannonFire* cannon = CannonOf(gm)) cannon->Saldir(true);
}

void SaldiriDurdur(GameManager& gm) {
  if (CannonFire* cannon = CannonOf(gm)) cannon->Saldir(false);
}

void SaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu) {
  CannonControls* controls = CannonControls::Of(gm);
  if (controls) Paint(controls->otomatikGulleMobilImage, gelenSaldiriDurumu);
  // A running cooldown keeps draining; an idle one shows whether the cannon is armed.
  engine::Image* overlay = gm.skillCoolDownImage[kCannonSlot].get();
  if (overlay && !gm.isSkillCollDown[kCannonSlot]) overlay->SetFillAmount(gelenSaldiriDurumu ? 1.0f : 0.0f);
  if (controls) engine::SetActive(controls->mobilSaldirDurdurButton, gelenSaldiriDurumu);
}

void RoketSaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu) {
  if (CannonControls* controls = CannonControls::Of(gm)) Paint(controls->otomatikRoketMobilImage, gelenSaldiriDurumu);
}

void CannonAutoFireCheck(Player& ship) {
  if (auto* cannon = ship.GetComponent<CannonFire>()) cannon->CannonCheck();
}

void RocketAutoFireCheck(Player& ship) {
  if (auto* cannon = ship.GetComponent<CannonFire>()) cannon->RocketCheck();
}

void CannonFire::RegisterCalls(net::RemoteCalls& calls) {
  // The calls are registered under the Player name, although their methods live in this component.
  calls.Request<&CannonFire::gulleYarat>("Player", "gulleYarat");
  calls.Reply<&CannonFire::GulleYaratGeriDonus>("Player", "GulleYaratGeriDonus");
  calls.Reply<&CannonFire::OyuncununElitGullesiBitti>("Player", "OyuncununElitGullesiBitti");
  calls.Reply<&CannonFire::KalkanVerileriniGuncelle>("Player", "KalkanVerileriniGuncelle");
  calls.Reply<&CannonFire::OyuncuyaElitPuanEkleGeriDonus>("Player", "OyuncuyaElitPuanEkleGeriDonus");
  calls.Reply<&CannonFire::SavasYasakliBolgeUyarisi>("Player", "SavasYasakliBolgeUyarisi");
  calls.Broadcast<&CannonFire::RpcGulleYarat>("Player", "RpcGulleYarat");
}

Player* CannonFire::Ship() const { return GetComponent<Player>(); }

// Switching on and switching off take the same path, so past the limit the argument no longer
// matters: either call ends with both attack states off.
void CannonFire::Saldir(bool saldiridurumukontrol) {
  Player* ship = Ship();
  if (!ship) return;
  GameManager* gm = GameManager::gm.get();
  AntiMacro* check = GetComponent<AntiMacro>();
  // A ship without the AntiMacro component counts as having no sinks, so its switch works
  // normally.
  const int sinks = check ? check->npcBatirmaSayisi : 0;
  if (sinks <= kAttackSinkLimit || ship->gemibotkullaniyor.get()) {
    ship->saldiridurumu = saldiridurumukontrol;
  } else {
    ship->saldiridurumu = false;
    ship->roketSaldiriDurumu = false;
    // The flag lets one penalty check be scheduled. Pressing the switch again while it is set
    // neither adds a second one nor restarts the 20 s.
    if (check && !check->botKontrolCezalanacakMi) {
      check->botKontrolCezalanacakMi = true;
      check->Invoke("BotuCezalandir", kPenaltyDelay);
    }
    if (gm) {
      engine::SetActive(gm->botKontrolArayuzObje, true);
      // A code already on display stays, so repeated presses do not change it while the player is
      // reading or typing it.
      if (gm->botKontrolText && gm->botKontrolText->text.empty()) {
        gm->botKontrolText->text = engine::ToText(engine::Random::Range(kCodeMin, kCodeEnd));
      }
      RoketSaldiriGorunumunuAyarla(*gm, ship->roketSaldiriDurumu);
    }
  }
  // The display takes the state that was stored, not the one asked for, so a refused switch shows
  // as off.
  if (gm) SaldiriGorunumunuAyarla(*gm, ship->saldiridurumu);
}

// The shot is asked for kLead before the interval ends; the time counts from
// the acknowledgement, so until one arrives the request goes again, at most
// every kResendAfter.
void CannonFire::CannonCheck() {
  Player* ship = Ship();
  const GameManager* gm = GameManager::gm.get();
  if (!ship || !ship->isLocalPlayer() || !gm || !gm->hedefgemi || !ship->saldiridurumu) return;
  // With an interval of 6 s and the last acknowledgement at 20.0, the shot is due from 25.7, when
  // waited reaches 6. On the team map the second condition is met at 22.2, when waited reaches
  // 2.5.
  const float waited = time().time() + kLead - sonsaldirilanzaman;
  const bool due = ship->saldirihizi <= waited || (ship->harita.get() == kTeamMap && waited >= kTeamMapInterval);
  const double now = time().timeAsDouble();
  if (!due || ship->Can.get() < 1 || !ResendAllowed(cannonAskedAt_, now)) return;
  // sonsaldirilanzaman does not move until the acknowledgement, so the shot stays due on the
  // following frames; this stamp is what holds them back.
  cannonAskedAt_ = now;
  gulleYarat(gm->hedefgemi, seciligulleid);
}

void CannonFire::RocketCheck() {
  Player* ship = Ship();
  const GameManager* gm = GameManager::gm.get();
  if (!ship || !ship->isLocalPlayer() || !gm || !gm->hedefgemi || !ship->roketSaldiriDurumu) return;
  const double now = time().timeAsDouble();
  // Rockets have no lead: the full 9 s must pass since the last rocket before a request leaves.
  if (time().time() - ship->sonroketatilanzaman < kRocketInterval || ship->Can.get() < 1 ||
      !ResendAllowed(rocketAskedAt_, now)) {
    return;
  }
  // The component is looked up before the stamp is written, so a ship without rockets never
  // records a request it did not send.
  auto* rockets = GetComponent<ShipRockets>();
  if (!rockets) return;
  rocketAskedAt_ = now;
  rockets->RoketAtSunucu(gm->hedefgemi);
}

void CannonFire::gulleYarat(engine::Ref<engine::GameObject> Hedef, int32_t gulleid) {
  SendOnShip<&CannonFire::gulleYarat>(*this, Hedef, gulleid);
}

void CannonFire::GulleYaratGeriDonus() {
  // Both times are set before the manager is looked up, so the interval restarts even when there
  // is no manager to show the cooldown.
  sonsaldirilanzaman = time().time();
  cannonAskedAt_ = -1;
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  SkilleriCollDownaSok(*gm, kCannonSlot);
  // The tag is read from the target selected when the reply arrives, which may no longer be the
  // ship the shot was asked for.
  if (gm->hedefgemi && gm->hedefgemi->CompareTag("admiralgemi")) KenarMenuGunlukGorevlerAcikmiKontrol(*gm);
}

void CannonFire::OyuncununElitGullesiBitti() {
  // Going back to ammunition 0 also changes what CannonCheck sends next, since it passes
  // seciligulleid.
  if (GameManager* gm = GameManager::gm.get()) GulleSpriteDegistir(*gm, 0);
}

void CannonFire::KalkanVerileriniGuncelle(int32_t kalkanadet) { oyuncukalkanadet = kalkanadet; }

void CannonFire::OyuncuyaElitPuanEkleGeriDonus(int32_t gelenElitPuan) {
  // The reply carries an increase to add to the balance, unlike the shield count above, which
  // replaces the old value.
  if (Player* ship = Ship()) ship->oyuncuelitpuan += gelenElitPuan;
}

void CannonFire::SavasYasakliBolgeUyarisi() {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  gm->SonOLayYazdir(ReadText(scene(), kWarZoneText));
  // This goes through the normal switch, so the buttons and overlay follow. Below the sink limit
  // it leaves automatic rockets as they were.
  SaldiriDurdur(*gm);
}

int32_t CannonFire::HasarVerirkenNegatifOlmasin(engine::Ref<engine::GameObject> Hedef, int32_t hasar) const {
  return CapAtRemainingHealth(Hedef.get(), hasar);
}

}  // namespace game
