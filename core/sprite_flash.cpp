/*
 * Fades a sprite in and out by a fixed share of opacity per second, then destroys its object.
 */
#include "core/sprite_flash.h"

#include "engine/game_object.h"
#include "engine/renderers.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace game {

void SpriteParlat::SetAlpha(float value) {
  if (spriteRenderer) spriteRenderer->color.a = value;
}

void SpriteParlat::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (!spriteRenderer) {
    engine::Destroy(&gameObject());
    return;
  }
  transform().SetLocalEulerX(40);
  transform().SetEulerZ(45);
  SetAlpha(0);
  // Taken once, so a duration set after the start step changes nothing.
  halfDuration = duration / 2;
}

void SpriteParlat::Update() {
  // Without a sprite, Start returns before setting halfDuration, and the division below would be
  // by 0.
  if (!spriteRenderer) return;
  const float step = time().deltaTime() / halfDuration;
  if (increasing) {
    alpha += step;
    if (alpha >= kPeak) {
      alpha = kPeak;
      increasing = false;
    }
  } else {
    alpha -= step;
    if (alpha <= 0) {
      alpha = 0;
      engine::Destroy(&gameObject());
    }
  }
  SetAlpha(alpha);
}

}  // namespace game
