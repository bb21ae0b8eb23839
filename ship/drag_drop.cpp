/*
 * Carries a material from an icon to a hotbar slot with one floating icon that every DragDrop
 * shares. Beginning a drag shows and places that icon, each move shifts it, and either the end of
 * the drag or the disabling of the dragged icon puts it back. A drop on a slot is handled by
 * ItemSlot, which reads the material from the dragged object; a drop on nothing empties the slot
 * the icon came from. The flags dragging and menuKilitlimi tie these handlers together.
 */
#include "ship/drag_drop.h"

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "sailing/hotbar.h"

namespace game {
namespace {

constexpr float kDraggedAlpha = 0.8f;

}  // namespace

void DragDrop::Start() {
  const GameManager* gm = GameManager::gm.get();
  klon = gm ? gm->tasinabilirMalzemeIcon.get() : nullptr;
  // Without a floating icon the references stay empty; a drag still lights the highlights and can
  // still be dropped.
  if (!klon) return;
  rectTransform = klon->GetComponent<engine::RectTransform>();
  canvasGroup = klon->GetComponent<engine::CanvasGroup>();
  if (rectTransform) firstRectTransformPositon = rectTransform->anchoredPosition();
}

// The result is used as a divisor, so a missing canvas or a scale of zero counts as 1. At a scale
// of 2, a move of 30 pixels shifts the icon by 15 units.
float DragDrop::Scale() const {
  const float scale = canvas ? canvas->scaleFactor() : 1;
  return scale > 0 ? scale : 1;
}

void DragDrop::OnBeginDrag(engine::PointerEventData& data) {
  GameManager* gm = GameManager::gm.get();
  if (!gm) return;
  // Later handlers test this copy, not the live lock, so a drag that has begun is also cleaned up
  // if the menu is locked meanwhile.
  menuKilitlimi = gm->bilgisayarMenuKilit;
  if (menuKilitlimi) return;
  dragging = true;
  HotbarParlamaAlaniAcKapa(*gm, true);
  if (!klon) return;
  klon->SetActive(true);
  if (auto* picture = klon->GetComponent<engine::Image>()) {
    // An itemID outside the list leaves the picture as it was.
    if (itemID >= 0 && static_cast<std::size_t>(itemID) < gm->malzemelerSprite.size()) {
      picture->sprite = gm->malzemelerSprite[static_cast<std::size_t>(itemID)];
    }
  }
  // Starts from where the button went down; OnDrag then adds the moves to it.
  if (rectTransform) rectTransform->SetAnchoredPosition(data.pressPosition / Scale());
  // Rays pass through the floating icon, so that the slot under the
  // pointer is what receives the drop.
  if (canvasGroup) {
    canvasGroup->alpha = kDraggedAlpha;
    canvasGroup->blocksRaycasts = false;
  }
}

void DragDrop::OnDrag(engine::PointerEventData& data) {
  if (menuKilitlimi || !dragging || !rectTransform) return;
  rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + data.delta / Scale());
}

void DragDrop::OnEndDrag(engine::PointerEventData& data) {
  if (menuKilitlimi || !dragging) return;
  PutBack();
  GameManager* gm = GameManager::gm.get();
  // Dropped on empty space: the icon's slot is emptied. A drop on any
  // screen element, a slot included, leaves it to that element.
  if (gm && !data.pointerCurrentRaycast.gameObject && hotbarIDyerlesti != -1) HotbarMenudenCikar(*gm, hotbarIDyerlesti);
  dragging = false;
}

// Runs when the menu closes mid-drag. Clearing dragging makes a later OnEndDrag return at once, so
// the slot is not emptied by the release.
void DragDrop::OnDisable() {
  if (menuKilitlimi || !dragging) return;
  PutBack();
  dragging = false;
}

// The floating icon is shared, so its alpha and its blocking of rays must be restored for the next
// drag, whichever icon starts it.
void DragDrop::PutBack() {
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
  }
  if (rectTransform) rectTransform->SetAnchoredPosition(firstRectTransformPositon);
  if (klon) klon->SetActive(false);
  if (GameManager* gm = GameManager::gm.get()) HotbarParlamaAlaniAcKapa(*gm, false);
}

void ItemSlot::OnDrop(engine::PointerEventData& data) {
  GameManager* gm = GameManager::gm.get();
  // The lock is read at the moment of the drop here, unlike in DragDrop.
  if (!gm || gm->bilgisayarMenuKilit || !data.pointerDrag) return;
  if (const auto* dropped = data.pointerDrag->GetComponent<DragDrop>()) {
    HotbarBasilincaOlacakOlanOLayaDegerAta(*gm, hangiSlot, dropped->itemID);
  }
}

}  // namespace game
