#pragma once
// The shots on screen: local objects made from templates by the broadcast
// handlers, each flying a timed arc toward its target's current position and
// destroying itself within a few seconds. Nothing here collides: a shot has
// arrived when its time is up, and then shows what the server decided.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/templates.h"

namespace engine {
class GameObject;
}

namespace game {

// The arc every projectile flies: from its launch point to the target's
// position now, lifted by `yukseklik` at its middle, always at z 0.
struct ArcFlight {
  float startTime = -1;
  float journeyTime = 1;
  float yukseklik = 15;
  engine::Vector3 baslangicKonumu;

  enum class Step { TargetGone, Flying, Arrived };

  // Share of the flight flown at `now`, in [0, 1].
  float Progress(float now) const;
  engine::Vector3 PointAt(engine::Vector3 target, float t) const;
  // Puts the shot on its arc now; a shot whose target is gone is destroyed.
  Step Fly(engine::Component& shot, const engine::Ref<engine::GameObject>& target) const;
  // Flies one step; true once, in the step the shot lands, which sets
  // `arrived` and destroys the shot.
  bool Lands(engine::Component& shot, const engine::Ref<engine::GameObject>& target, bool& arrived) const;
};

// A random direction in the sea's plane for an impact effect: never one
// along the y axis alone.
engine::Vector3 ImpactDirection();
// The impact on a ship, or on a creature when the target's kind is one.
bool IsCreatureKind(const engine::GameObject& target);

// One cannonball.
class GulleHareket : public engine::Component {
 public:
  static constexpr float kLifetime = 4;
  static constexpr float kEffectTime = 1;
  static constexpr int kDecorativeBalls = 3;

  void Start() override;
  void Update() override;

  // Shows the cannonball's floating text at `hedefimsi`.
  void HasarTextYarat(engine::Ref<engine::GameObject> hedefimsi, int32_t hasar);
  // The floating-text variant of a shot's three flags.
  const engine::Template& DamageTextFor(bool kalkan, bool barut, bool kritik) const;

  // Filled by the creating handler before the start step.
  engine::Ref<engine::GameObject> hedef;
  int32_t hasar = 0;
  int32_t gulleid = 0;
  bool barutaktiflikdurumu = false;
  bool kritikgelmedurumu = false;
  bool kalkanaktiflikdurumu = false;
  bool filoAdasimi = false;
  bool npcAtisi = false;

  // Set on the template.
  engine::Template gulleninsesi;
  engine::Template damageTextPrefab, hasartextbarutlu, hasartextkalkan, hasartextkalkanbarutlu, hasartextkritikli,
      hasartextbarutkritikli, hasartextkalkankritikli, hasartextbarutkritikkalkan;
  engine::Template gemiHasarPatlama, canavarKanPatlamasi, suPatlamasi;
  // Decorative ball templates by index.
  std::vector<engine::Template> gulleler;

  // The flight reached its end.
  bool hedefeCarpti = false;
  const ArcFlight& flight() const { return flight_; }

 private:
  void MakeDecorativeBalls();
  void Arrive();

  ArcFlight flight_;
};

// A decorative cannonball flying beside a player's cannonball.
class SahteGulleUret : public engine::Component {
 public:
  static constexpr float kLifetime = 4;
  // Share of damaging balls that show an impact, out of ten.
  static constexpr int kImpactChance = 8;

  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> hedef;
  int32_t gulleid = 0;
  int32_t hasar = 1;
  bool filoAdasimi = false;
  bool hedefeCarpti = false;
  engine::Template gemiHasarPatlama, canavarKanPatlamasi, suPatlamasi;

 private:
  void Arrive();

  ArcFlight flight_;
};

// The rocket and Elmo's fire: higher and slower arcs, stepped with physics.
class RoketKontrolYeni : public engine::Component {
 public:
  static constexpr float kJourneyTime = 1.7f;
  static constexpr float kHeight = 25;
  static constexpr float kExplosionTime = 2;

  RoketKontrolYeni() { flight_ = {-1, kJourneyTime, kHeight, {}}; }
  void Start() override;
  void FixedUpdate() override;

  // Shows the rocket's damage at `hedefimsi`, every value as its number.
  void HasarTextYarat(engine::Ref<engine::GameObject> hedefimsi, int32_t hasar);

  engine::Ref<engine::GameObject> hedef;
  engine::Template HasarText;
  engine::Template roketPatlamaEfekti;
  int32_t hasar = 0;
  bool roketHasarVerdimi = false;

 private:
  ArcFlight flight_;
};

class ElmosFireKontrol : public engine::Component {
 public:
  ElmosFireKontrol() { flight_ = {-1, RoketKontrolYeni::kJourneyTime, RoketKontrolYeni::kHeight, {}}; }
  void Start() override;
  void FixedUpdate() override;

  engine::Ref<engine::GameObject> hedef;
  engine::Template roketPatlamaEfekti;
  bool roketHasarVerdimi = false;

 private:
  ArcFlight flight_;
};

}  // namespace game
