// The rocket and Elmo's fire in flight. As with the cannonball, what they
// show at the end is made at arrival.
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/scene.h"
#include "sailing/damage_texts.h"
#include "sailing/projectiles.h"

namespace game {
namespace {

// Returns false, destroying the shot, when it has no target to fly to.
bool Launch(engine::Component& shot, ArcFlight& flight, const engine::Ref<engine::GameObject>& target) {
  if (!target) {
    engine::Destroy(&shot.gameObject());
    return false;
  }
  flight.baslangicKonumu = shot.transform().position();
  flight.startTime = shot.time().time();
  return true;
}

void Explode(engine::Component& shot, const engine::Template& explosion) {
  if (engine::GameObject* shown = shot.scene().Instantiate(explosion, shot.transform().position())) {
    engine::Destroy(shown, RoketKontrolYeni::kExplosionTime);
  }
}

}  // namespace

void RoketKontrolYeni::Start() { Launch(*this, flight_, hedef); }

void RoketKontrolYeni::FixedUpdate() {
  if (!flight_.Lands(*this, hedef, roketHasarVerdimi)) return;
  HasarTextYarat(&gameObject(), hasar);
  Explode(*this, roketPatlamaEfekti);
}

void RoketKontrolYeni::HasarTextYarat(engine::Ref<engine::GameObject> hedefimsi, int32_t hasar) {
  if (!hedefimsi) return;
  engine::GameObject* made = scene().Instantiate(HasarText, hedefimsi->transform().position());
  if (auto* shown = made ? made->GetComponent<DamageTextSayilarLocal>() : nullptr) shown->hasartext = engine::ToText(hasar);
}

void ElmosFireKontrol::Start() { Launch(*this, flight_, hedef); }

void ElmosFireKontrol::FixedUpdate() {
  if (flight_.Lands(*this, hedef, roketHasarVerdimi)) Explode(*this, roketPatlamaEfekti);
}

}  // namespace game
