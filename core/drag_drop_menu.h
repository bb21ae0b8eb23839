#pragma once
// A panel the player drags around by any point of it.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class DragDropMenu : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
 public:
  // The canvas the panel lives on; set by the scene.
  engine::Ref<engine::Canvas> canvas;

  void Start() override;
  void OnBeginDrag(engine::PointerEventData&) override {}
  // Follows the pointer, in the canvas's own units.
  void OnDrag(engine::PointerEventData& data) override;

 private:
  engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace game
