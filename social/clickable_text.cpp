/*
 * Turns a click on a chat label into the picked player, whose link text goes to GameManager and
 * whose link id goes to the chat screen, and turns wheel movement into steps of the scroll bar.
 */
#include "social/clickable_text.h"

#include <vector>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/rich_text.h"
#include "engine/text_generator.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_scroll.h"
#include "social/chat_controller.h"
#include "social/chat_screen.h"

namespace game {

void ClickableText::OnPointerClick(engine::PointerEventData& data) {
  const auto* label = GetComponent<engine::Label>();
  GameManager* gm = GameManager::gm.get();
  if (!label || !gm) return;
  const int index = engine::FindIntersectingLink(*label, data.position, data.pressEventCamera());
  if (index < 0) return;
  const std::vector<engine::TextLink> links = engine::Links(label->text);
  const engine::TextLink& link = links[static_cast<std::size_t>(index)];
  const ChatController* chat = ChatOf(*gm);
  if (AraMenu && chat && !engine::FieldText(chat->inputField).empty()) AraMenu->SetActive(true);
  gm->bakilanMesaj = link.text;
  if (ChatScreen* screen = ChatScreen::Of(*gm)) screen->ProfilIdyeDegerAta(link.id);
}

void ClickableText::OnScroll(engine::PointerEventData& data) {
  if (!scrollbar) return;
  const float now = scrollbar->value();
  if (data.scrollDelta.y < 0) {
    // The last step lands on the end itself: 0.5 goes to 0.4, but anything up to 0.11 goes
    // straight to 0, so no small remainder is left by the rounding of repeated steps.
    scrollbar->SetValue(now > 0.11f ? now - 0.1f : 0);
  } else {
    scrollbar->SetValue(now < 0.89f ? now + 0.1f : 1);
  }
}

}  // namespace game
