/*
 * Moves a panel with the pointer: Start caches its RectTransform, and OnDrag adds the pointer's
 * delta to the anchored position.
 */
#include "core/drag_drop_menu.h"

#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"

namespace game {

void DragDropMenu::Start() { rectTransform = GetComponent<engine::RectTransform>(); }

void DragDropMenu::OnDrag(engine::PointerEventData& data) {
  if (!rectTransform || !canvas) return;
  const float scale = canvas->scaleFactor();
  // At a canvas scale of 2, a 10 pixel drag moves the panel 5 units, so it stays under the
  // pointer.
  rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + data.delta / scale);
}

}  // namespace game
