#pragma once
// The drag handle that resizes the chat window, within its smallest and
// largest size.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace engine {
class RectTransform;
}

namespace game {

class ChatResize : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;

  engine::Ref<engine::RectTransform> chatPanel;
  engine::Vector2 minSize{400, 300};
  engine::Vector2 maxSize{800, 800};
  engine::Vector2 originalMousePosition;
  engine::Vector2 originalSize;
};

}  // namespace game
