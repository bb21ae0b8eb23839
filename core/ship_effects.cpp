#include "core/ship_effects.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/effects.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace game {

void ParticleDirectionSetter::Awake() {
  engine::Transform* part = transform().parent();
  ship = part ? part->parent() : nullptr;
  ps = GetComponent<engine::ParticleSystem>();
  if (!ship || !ps) {
    engine::Log::Warning("ParticleDirectionSetter on " + name() + " needs a particle system two levels below a ship");
    return;
  }
  lastPos = ship->position();
  d = lastPos;
}

void ParticleDirectionSetter::LateUpdate() {
  if (!ship || !ps) return;
  const engine::Vector3 now = ship->position();
  d = now - lastPos;
  lastPos = now;
  if (d.SqrMagnitude() < deadZone * deadZone) return;
  // Travel up-right or down-left leans one way, up-left or down-right the
  // other; a straight move counts with its own sign.
  selector = d.x != 0 && d.y != 0 ? d.x * d.y : d.x + d.y;
  angle = selector < 0 ? angleB : angleA;
  ps->main.startRotation = angle * engine::Mathf::Deg2Rad;
}

void DalgaEfekti::Awake() {
  const GameManager* gm = GameManager::gm.get();
  if (gm && !gm->dalgaEfektiModu) engine::Destroy(&gameObject());
}

void ShipUnderRotate::Start() {
  _transform = &transform();
  _spriteRender = GetComponent<engine::SpriteRenderer>();
  _transform->SetLocalEulerX(kTilt);
}

void ShipUnderRotate::Update() {
  elapsedTime += time().deltaTime();
  yRotation = elapsedTime / duration * 360;
  _transform->SetLocalEulerX(kTilt);
  _transform->SetEulerZ(yRotation);
  if (elapsedTime >= duration) elapsedTime = 0;
  if (!_spriteRender) return;
  // A triangle wave on game time, so that every ring pulses in step.
  const float r = std::fmod(time().time() * alphaSpeed, 2.0f);
  _spriteRender->color.a = engine::Mathf::Clamp01(1 - engine::Mathf::Abs(r - 1));
}

}  // namespace game
