// The cannonball and its decorative balls. What a shot shows when it ends
// (its text and its impact) is made at arrival, the only end after which
// it shows anything, and not in the destruction step, which also runs when
// the whole scene goes.
#include "sailing/projectiles.h"

#include <cmath>
#include <cstdint>

#include "core/feature_requests.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "sailing/cannon_fire.h"
#include "sailing/damage_texts.h"

namespace game {
namespace {

// A shot of this kind still shows its damage text, but no impact.
constexpr int kQuietProjectile = 1;
constexpr int kBlockText = 44;
constexpr std::string_view kCreatureKinds[] = {"monster", "eventyaratik", "dragonnpc", "dragonadmiral"};

// Without a game manager the effects count as off.
bool EffectsOn() {
  const GameManager* gm = GameManager::gm.get();
  return gm && gm->efektMod;
}

// Holds references to the shot's own templates, so it must not outlive the call it is built for.
struct Impacts {
  const engine::Template& ship;
  const engine::Template& creature;
  const engine::Template& splash;
};

// Near the target for a hit, farther out in the water for a miss, along the
// direction `u` drawn before.
void ShowImpact(engine::Component& shot, const Impacts& impacts, const engine::GameObject& target, engine::Vector3 u,
                bool hit) {
  const float r = hit ? engine::Random::Range(2.0f, 6.0f) : engine::Random::Range(8.0f, 11.0f);
  // A miss splashes whatever the target is; the target's kind matters only for a hit.
  const engine::Template& effect = !hit ? impacts.splash : IsCreatureKind(target) ? impacts.creature : impacts.ship;
  if (engine::GameObject* shown = shot.scene().Instantiate(effect, shot.transform().position() + u * r)) {
    engine::Destroy(shown, GulleHareket::kEffectTime);
  }
}

}  // namespace

// Clamped, so a time before the launch gives 0 and a late frame gives 1. The journey time must not
// be zero.
float ArcFlight::Progress(float now) const { return engine::Mathf::Clamp01((now - startTime) / journeyTime); }

engine::Vector3 ArcFlight::PointAt(engine::Vector3 target, float t) const {
  const engine::Vector3 s = baslangicKonumu;
  // A straight line plus half a sine wave: the lift is 0 at both ends and the full height at t =
  // 0.5. The z of both ends is dropped.
  return {s.x + t * (target.x - s.x), s.y + t * (target.y - s.y) + yukseklik * std::sin(engine::Mathf::PI * t), 0};
}

ArcFlight::Step ArcFlight::Fly(engine::Component& shot, const engine::Ref<engine::GameObject>& target) const {
  if (!target) {
    engine::Destroy(&shot.gameObject());
    return Step::TargetGone;
  }
  const float t = Progress(shot.time().time());
  // The target's position is read anew in each step, so the arc bends after a moving target and
  // ends on it at t = 1.
  shot.transform().SetPosition(PointAt(target->transform().position(), t));
  return t >= 1 ? Step::Arrived : Step::Flying;
}

bool ArcFlight::Lands(engine::Component& shot, const engine::Ref<engine::GameObject>& target, bool& arrived) const {
  // A negative start time means the shot was never launched, so it must not fly. The arrived flag
  // keeps a landed shot from landing twice.
  if (arrived || startTime < 0 || Fly(shot, target) != Step::Arrived) return false;
  arrived = true;
  // The callers still read the shot's position and templates after this, so they rely on the
  // object lasting until their step is over.
  engine::Destroy(&shot.gameObject());
  return true;
}

engine::Vector3 ImpactDirection() {
  engine::Vector3 u;
  do {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    u = engine::Vector3{x, y, 0}.Normalized();
  } while (u.x == 0);
  return u;
}

bool IsCreatureKind(const engine::GameObject& target) {
  for (std::string_view kind : kCreatureKinds) {
    if (target.CompareTag(kind)) return true;
  }
  return false;
}

void GulleHareket::Start() {
  flight_.journeyTime = engine::Random::Range(1.0f, 1.2f);
  if (!hedef) {
    engine::Destroy(&gameObject());
    return;
  }
  flight_.baslangicKonumu = transform().position();
  // From here on Lands moves the shot; until then the start time of -1 holds it back.
  flight_.startTime = time().time();
  if (gulleninsesi) scene().Instantiate(gulleninsesi, &transform());
  const GameManager* gm = GameManager::gm.get();
  if (!npcAtisi && !(gm && gm->tekGulleMod)) MakeDecorativeBalls();
  // A backstop that outlasts the longest flight of 1.2 s. A shot ended by it shows nothing, since
  // Arrive is not run.
  engine::Destroy(&gameObject(), kLifetime);
}

// Some kinds draw their balls from templates of their own, and the
// cannonball takes that kind on.
void GulleHareket::MakeDecorativeBalls() {
  const bool mixed = gulleid == 3;
  // Kinds 4 to 9 become 9 to 14, so kind 6 draws from template 11. The cannonball keeps the new
  // number and hands it to its decorative balls.
  if (gulleid >= 4 && gulleid <= 9) gulleid += 5;
  const engine::Vector3 s = flight_.baslangicKonumu;
  for (int ball = 0; ball < kDecorativeBalls; ++ball) {
    // The integer range leaves out its upper end, so a mixed shot draws from templates 3 to 8,
    // anew for each ball.
    const int d = mixed ? engine::Random::Range(3, 9) : gulleid;
    // A kind without a template gives up on the remaining balls as well.
    if (d < 0 || static_cast<size_t>(d) >= gulleler.size()) return;
    const float a = engine::Random::Range(-7.0f, 7.0f);
    const float b = engine::Random::Range(-6.0f, 6.0f);
    engine::GameObject* made = scene().Instantiate(gulleler[static_cast<size_t>(d)], {s.x - a, s.y - b, s.z});
    auto* decoy = made ? made->GetComponent<SahteGulleUret>() : nullptr;
    if (!decoy) continue;
    decoy->hedef = hedef;
    decoy->gulleid = gulleid;
    decoy->hasar = hasar;
    decoy->filoAdasimi = filoAdasimi;
  }
}

void GulleHareket::Update() {
  if (flight_.Lands(*this, hedef, hedefeCarpti)) Arrive();
}

void GulleHareket::Arrive() {
  // The text comes before the check below, so it appears even for the quiet kind or with effects
  // off.
  HasarTextYarat(hedef, hasar);
  if (gulleid == kQuietProjectile || !EffectsOn()) return;
  const engine::Vector3 u = ImpactDirection();
  // The target is still there, because Lands reports a landing only after Fly has found it. Any
  // damage but zero counts as a hit, healing included.
  ShowImpact(*this, {gemiHasarPatlama, canavarKanPatlamasi, suPatlamasi}, *hedef, u, hasar != 0);
}

const engine::Template& GulleHareket::DamageTextFor(bool kalkan, bool barut, bool kritik) const {
  using Variant = engine::Template GulleHareket::*;
  // By shield, then gunpowder, then critical hit.
  static constexpr Variant kVariants[8] = {
      &GulleHareket::damageTextPrefab,       &GulleHareket::hasartextkritikli,
      &GulleHareket::hasartextbarutlu,       &GulleHareket::hasartextbarutkritikli,
      &GulleHareket::hasartextkalkan,        &GulleHareket::hasartextkalkankritikli,
      &GulleHareket::hasartextkalkanbarutlu, &GulleHareket::hasartextbarutkritikkalkan};
  // The flags form a three-bit index, so the table's order must match: shield with critical hit is
  // 4 + 1 = 5, hasartextkalkankritikli.
  return this->*kVariants[(kalkan ? 4 : 0) + (barut ? 2 : 0) + (kritik ? 1 : 0)];
}

void GulleHareket::HasarTextYarat(engine::Ref<engine::GameObject> hedefimsi, int32_t hasar) {
  if (!hedefimsi) return;
  std::string text = engine::ToText(hasar);
  if (hasar < 0) {
    // Healing shows only over a player ship.
    if (!hedefimsi->CompareTag("oyuncunick")) return;
    // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    text = HealthGainText(-static_cast<int64_t>(hasar));
  } else if (hasar == 0) {
    text = ReadText(scene(), kBlockText);
  }
  const engine::Template& variant = DamageTextFor(kalkanaktiflikdurumu, barutaktiflikdurumu, kritikgelmedurumu);
  engine::GameObject* made = scene().Instantiate(variant, hedefimsi->transform().position());
  if (auto* shown = made ? made->GetComponent<DamageTextSayilarLocal>() : nullptr) shown->hasartext = text;
}

void SahteGulleUret::Start() {
  // Height and duration are drawn for each ball, so that the decorative balls spread out from one
  // another and from the cannonball.
  flight_.yukseklik = engine::Random::Range(12.0f, 18.0f);
  flight_.journeyTime = engine::Random::Range(1.1f, 1.5f);
  if (hedef) {
    flight_.baslangicKonumu = transform().position();
    flight_.startTime = time().time();
  } else {
    engine::Destroy(&gameObject());
  }
  engine::Destroy(&gameObject(), kLifetime);
}

void SahteGulleUret::Update() {
  if (flight_.Lands(*this, hedef, hedefeCarpti)) Arrive();
}

// A fleet tower stands on land: a miss there shows no splash.
void SahteGulleUret::Arrive() {
  if (gulleid == kQuietProjectile || !EffectsOn()) return;
  const engine::Vector3 u = ImpactDirection();
  // A blocked shot is never a hit. A damaging one counts as a hit for draws 0 to 7 out of 0 to 9;
  // the other two draws are treated as a miss and splash, except at a fleet tower.
  const bool hit = hasar != 0 && engine::Random::Range(0, 10) < kImpactChance;
  if (hit || !filoAdasimi) ShowImpact(*this, {gemiHasarPatlama, canavarKanPatlamasi, suPatlamasi}, *hedef, u, hit);
}

}  // namespace game
