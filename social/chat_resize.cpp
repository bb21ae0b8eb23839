/*
 * Resizes the chat panel while its handle is dragged. The press stores the pointer position and
 * panel size, and each drag step computes from those two rather than from the previous step, so
 * clamping does not build up an error.
 */
#include "social/chat_resize.h"

#include "core/game_manager.h"
#include "engine/ui_rect_transform.h"
#include "social/chat_controller.h"

namespace game {

void ChatResize::OnPointerDown(engine::PointerEventData& data) {
  if (!chatPanel) return;
  originalMousePosition = chatPanel->ScreenPointToLocalPoint(data.position, data.pressEventCamera()).value_or(
      engine::Vector2{});
  originalSize = chatPanel->sizeDelta();
}

void ChatResize::OnDrag(engine::PointerEventData& data) {
  if (!chatPanel) return;
  const auto local = chatPanel->ScreenPointToLocalPoint(data.position, data.pressEventCamera());
  if (!local) return;
  // A panel 500 wide dragged 400 to the right wants 900 and gets 800 with the default maxSize.
  const engine::Vector2 wanted = originalSize + (*local - originalMousePosition);
  chatPanel->SetSizeDelta({engine::Mathf::Clamp(wanted.x, minSize.x, maxSize.x),
                           engine::Mathf::Clamp(wanted.y, minSize.y, maxSize.y)});
  GameManager* gm = GameManager::gm.get();
  // Comes after the new size is set, because the controller measures itself again.
  if (ChatController* chat = gm ? ChatOf(*gm) : nullptr) chat->ChatinBoyutunuDuzenle();
}

}  // namespace game
