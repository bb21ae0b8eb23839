// The rocket switch, the single rocket, the three skills' replies and the
// two broadcasts.
#include "sailing/rockets.h"

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui_graphics.h"
#include "events/daily_quests.h"
#include "moderation/anti_macro.h"
#include "sailing/cannon_fire.h"
#include "sailing/hotbar.h"
#include "sailing/projectiles.h"

namespace game {
namespace {

constexpr int kRocketSlot = 2, kUnstoppableSlot = 6, kElmosFireSlot = 7;
// Rockets stay allowed up to this many sinks; past it the code shown has
// three digits and, unlike the cannon switch, no penalty is scheduled.
constexpr int kRocketSinkLimit = 150;
constexpr int kCodeMin = 100, kCodeEnd = 999;
constexpr float kIceStep = 3;
constexpr int kIceSteps = 4;

// A ship without AntiMacro counts as having no sinks, so the limit does not hold it back.
int Sinks(const engine::Component& on) {
  const AntiMacro* check = on.GetComponent<AntiMacro>();
  return check ? check->npcBatirmaSayisi : 0;
}

}  // namespace

void ShipRockets::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipRockets::RoketAtSunucu>("Player", "RoketAtSunucu");
  calls.Reply<&ShipRockets::RoketAtSunucuGeriDonus>("Player", "RoketAtSunucuGeriDonus");
  calls.Broadcast<&ShipRockets::RpcRoketYarat>("Player", "RpcRoketYarat");
  calls.Request<&ShipRockets::ElmosFireAtSunucu>("Player", "ElmosFireAtSunucu");
  calls.Reply<&ShipRockets::ElmosFireAtSunucuGeriDonus>("Player", "ElmosFireAtSunucuGeriDonus");
  calls.Broadcast<&ShipRockets::RpcElmosFireYarat>("Player", "RpcElmosFireYarat");
  calls.Request<&ShipRockets::UnstoppableKullanSunucu>("Player", "UnstoppableKullanSunucu");
  calls.Reply<&ShipRockets::UnstoppableKullaVeriDonus>("Player", "UnstoppableKullaVeriDonus");
}

// Switches rocket fire on or off. Up to 150 sinks, or at any number while gemibotkullaniyor is
// set, the wish is taken as it is; from 151 on, rockets and cannons are both switched off and the
// code panel opens.
void ShipRockets::RoketSaldir(bool saldiridurumukontrol) {
  Player* ship = GetComponent<Player>();
  GameManager* gm = GameManager::gm.get();
  if (!ship) return;
  if (Sinks(*this) <= kRocketSinkLimit || ship->gemibotkullaniyor.get()) {
    ship->roketSaldiriDurumu = saldiridurumukontrol;
  } else {
    ship->saldiridurumu = false;
    ship->roketSaldiriDurumu = false;
    if (gm) {
      engine::SetActive(gm->botKontrolArayuzObje, true);
      // A code is drawn only when none is shown, so pressing again keeps the one the player is
      // reading.
      if (gm->botKontrolText && gm->botKontrolText->text.empty()) {
        gm->botKontrolText->text = engine::ToText(engine::Random::Range(kCodeMin, kCodeEnd));
      }
    }
  }
  if (!gm) return;
  // Drawn from the ship's fields and not from the argument, so that a refused switch shows as off.
  RoketSaldiriGorunumunuAyarla(*gm, ship->roketSaldiriDurumu);
  SaldiriGorunumunuAyarla(*gm, ship->saldiridurumu);
}

// Fires one rocket without touching the switch. Every failed condition ends it silently, and past
// the sink limit no code panel opens here.
void ShipRockets::TekSeferRoketSaldir() {
  const Player* ship = GetComponent<Player>();
  const GameManager* gm = GameManager::gm.get();
  if (!ship || !gm || !gm->hedefgemi) return;
  // The interval runs from the server's last reply, which is where sonroketatilanzaman is set, and
  // not from the request.
  if (time().time() - ship->sonroketatilanzaman < CannonFire::kRocketInterval) return;
  if (Sinks(*this) > kRocketSinkLimit || ship->Can.get() < 1) return;
  RoketAtSunucu(gm->hedefgemi);
}

void ShipRockets::RoketAtSunucu(engine::Ref<engine::GameObject> Hedef) {
  SendOnShip<&ShipRockets::RoketAtSunucu>(*this, Hedef);
}

void ShipRockets::ElmosFireAtSunucu(engine::Ref<engine::GameObject> Hedef) {
  SendOnShip<&ShipRockets::ElmosFireAtSunucu>(*this, Hedef);
}

void ShipRockets::UnstoppableKullanSunucu() { SendOnShip<&ShipRockets::UnstoppableKullanSunucu>(*this); }

// The time stamp and the cooldown wait for this reply, so a request that gets no answer costs the
// player nothing.
void ShipRockets::RoketAtSunucuGeriDonus() {
  if (Player* ship = GetComponent<Player>()) ship->sonroketatilanzaman = time().time();
  if (auto* cannon = GetComponent<CannonFire>()) cannon->RocketAnswered();
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  SkilleriCollDownaSok(*gm, kRocketSlot);
  // The target is read when the reply arrives and may be gone by then, hence the test before its
  // tag.
  if (gm->hedefgemi && gm->hedefgemi->CompareTag("admiralgemi")) KenarMenuGunlukGorevlerAcikmiKontrol(*gm);
}

void ShipRockets::ElmosFireAtSunucuGeriDonus() {
  if (Player* ship = GetComponent<Player>()) ship->sonelmosfireatilanzaman = time().time();
  if (GameManager* gm = GameManager::gm.get()) SkilleriCollDownaSok(*gm, kElmosFireSlot);
}

void ShipRockets::UnstoppableKullaVeriDonus() {
  if (Player* ship = GetComponent<Player>()) ship->sonunstoppablebasilanzaman = time().time();
  if (GameManager* gm = GameManager::gm.get()) SkilleriCollDownaSok(*gm, kUnstoppableSlot);
}

// More than a test: it also opens the attacker panel, so call it once per shot. The panel comes
// before the visibility check, so a shot at the local ship opens it even when the projectile
// itself is not drawn.
bool ShipRockets::Shows(const engine::Ref<engine::GameObject>& Hedef, const engine::Ref<engine::GameObject>& SaldiranGemi) {
  const Player* shooter = GetComponent<Player>();
  GameManager* gm = GameManager::gm.get();
  if (!shooter || !gm) return false;
  // Rockets have no quiet projectile: every one at the local ship opens the panel.
  OpenAttackerPanelIfAtLocalShip(*gm, *shooter, Hedef, SaldiranGemi);
  return ShotVisible(*gm, *shooter, Hedef);
}

void ShipRockets::RpcRoketYarat(engine::Ref<engine::GameObject> Hedef, int32_t gelenHasar,
                                engine::Ref<engine::GameObject> SaldiranGemi) {
  if (!Shows(Hedef, SaldiranGemi)) return;
  engine::GameObject* shot = scene().Instantiate(roket, transform().position());
  auto* flight = shot ? shot->GetComponent<RoketKontrolYeni>() : nullptr;
  if (!flight) return;
  // The target must be set before the rocket's Start runs, because Start destroys a shot without
  // one. The damage is kept until arrival, when it becomes the floating number.
  flight->hedef = Hedef;
  flight->hasar = gelenHasar;
  // Limits the life of a rocket that does not land.
  engine::Destroy(shot, kShotLifetime);
}

// The damage is left unnamed because Elmo's fire shows no number, only its explosion on arrival.
// As with the rocket, the target has to be in place before Start.
void ShipRockets::RpcElmosFireYarat(engine::Ref<engine::GameObject> Hedef, int32_t,
                                    engine::Ref<engine::GameObject> SaldiranGemi) {
  if (!Shows(Hedef, SaldiranGemi)) return;
  engine::GameObject* shot = scene().Instantiate(elmosfire, transform().position());
  auto* flight = shot ? shot->GetComponent<ElmosFireKontrol>() : nullptr;
  if (!flight) return;
  flight->hedef = Hedef;
  engine::Destroy(shot, kShotLifetime);
}

engine::Routine ShipRockets::BuzHasariVer(int32_t) {
  for (int step = 0; step < kIceSteps; ++step) co_await engine::WaitForSeconds{kIceStep};
}

}  // namespace game
