/*
 * Fills each floating text's label once at start and times its removal, and removes a sound object
 * when nothing is playing on it.
 */
#include "sailing/damage_texts.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

void ShowFloatingText(engine::Component& text, const std::string& shown) {
  engine::Transform& at = text.transform();
  // Without a child or a label the text is skipped, but the object is still removed on time.
  if (at.childCount() > 0) {
    if (auto* label = at.GetChild(0)->gameObject().GetComponent<engine::Label>()) label->text = shown;
  }
  engine::Destroy(&text.gameObject(), kFloatingTextLife);
}

}  // namespace

void DamageTextSayilarLocal::Start() { ShowFloatingText(*this, hasartext); }

void DamageTextSayilar::Start() { ShowFloatingText(*this, hasartext.get()); }

void gullesesolusturveyoket::Update() {
  const auto* sound = GetComponent<engine::AudioSource>();
  if (!sound || !sound->isPlaying()) engine::Destroy(&gameObject());
}

}  // namespace game
