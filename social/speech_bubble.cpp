/*
 * Writes the text into the bubble's first child, if that child carries a label, and times the
 * bubble's destruction whether or not it did.
 */
#include "social/speech_bubble.h"

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"

namespace game {

void ShowSpeechBubble(engine::GameObject& bubble, const std::string& text) {
  engine::Transform& at = bubble.transform();
  if (at.childCount() > 0) {
    if (auto* label = at.GetChild(0)->gameObject().GetComponent<engine::Label>()) label->text = text;
  }
  engine::Destroy(&bubble, kSpeechBubbleSeconds);
}

}  // namespace game
