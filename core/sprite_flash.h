#pragma once
// A short flash: the sprite fades in to half opacity, fades out again and
// its object removes itself.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteParlat : public engine::Component {
 public:
  // Seconds the fade would take up to full opacity and back; as the flash
  // peaks at half opacity, it lasts half as long.
  float duration = 0.5f;

  float alpha = 0;
  bool increasing = true;
  float halfDuration = 0;

  // The sprite's opacity; its colour stays.
  void SetAlpha(float value);

  void Start() override;
  void Update() override;

 private:
  static constexpr float kPeak = 0.5f;

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace game
