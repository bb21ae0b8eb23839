#pragma once
// Effects that ride on a ship: the wake that leans with the direction of
// travel, the foam that the wave-effect option removes, and the ring that
// turns and pulses under the local ship.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// Sits two levels below the ship (ship/part/effect), on a particle system.
class ParticleDirectionSetter : public engine::Component {
 public:
  // Start rotations in degrees: angleA while the selector is 0 or above.
  float angleA = 135;
  float angleB = 45;
  // Movement per frame below this keeps the last angle.
  float deadZone = 0.01f;

  float angle = 0;
  float selector = 0;

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Transform> ship;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Vector3 lastPos;
  engine::Vector3 d;
};

// Removes its object at creation while the wave-effect option is off.
class DalgaEfekti : public engine::Component {
 public:
  void Awake() override;
};

class ShipUnderRotate : public engine::Component {
 public:
  // The pulse takes 2 / alphaSpeed seconds.
  float alphaSpeed = 0.5f;
  // Seconds per full turn.
  float duration = 10;

  float elapsedTime = 0;
  // Degrees, applied about z.
  float yRotation = 0;

  void Start() override;
  void Update() override;

 private:
  static constexpr float kTilt = 45;

  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::SpriteRenderer> _spriteRender;
};

}  // namespace game
