#pragma once
// On the rich-text label of a chat view: a click on a player's line picks
// that player, and the mouse wheel over the label scrolls the view.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace engine {
class GameObject;
class Scrollbar;
}  // namespace engine

namespace game {

class ClickableText : public engine::Component, public engine::IPointerClickHandler, public engine::IScrollHandler {
 public:
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;

  // Shown when a line is picked while the chat input holds text.
  engine::Ref<engine::GameObject> AraMenu;
  // The view's vertical scroll bar: 0 bottom, 1 top.
  engine::Ref<engine::Scrollbar> scrollbar;
};

}  // namespace game
