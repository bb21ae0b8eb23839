/*
 * Turns one frame of mouse input into calls on UI handlers. Process first feeds the selected
 * element, then moves the pointer, ray-tests its position and runs Press, Release, Hover and Drag
 * as needed. They share pointer_: Press stores the targets for up, click and drag, Drag may end
 * the press early, and Release sends the closing events and clears those targets. Hover keeps
 * pointerEnter on the element under the pointer.
 */
#include <algorithm>
#include <vector>

#include "engine/input.h"
#include "engine/ui_dispatch.h"
#include "engine/ui_event_system.h"

namespace engine {

namespace {

using ui_dispatch::Execute;
using ui_dispatch::ExecuteHierarchy;
using ui_dispatch::HandlerOf;

// The object itself first, then its parents up to the top; empty for null.
std::vector<GameObject*> Lineage(GameObject* object) {
  std::vector<GameObject*> up;
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) up.push_back(&t->gameObject());
  return up;
}

// The nearest object that both are, or are below; null if none.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  const std::vector<GameObject*> ups = Lineage(b);
  for (GameObject* x : Lineage(a)) {
    if (std::find(ups.begin(), ups.end(), x) != ups.end()) return x;
  }
  return nullptr;
}

}  // namespace

void EventSystem::Process(const Input& input) {
  Execute<IUpdateSelectedHandler>(selected_.get(), [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(input); });
  PointerEventData& p = pointer_;
  const Vector2 position{input.mousePosition().x, input.mousePosition().y};
  p.delta = position - p.position;
  p.position = position;
  const std::vector<UIRaycastResult> hits = RaycastAll(position);
  p.pointerCurrentRaycast = hits.empty() ? UIRaycastResult{} : hits.front();
  // Press before release lets a click that starts and ends in one frame count. With Drag after
  // both, a drag target that was just released gets no OnDrag in that frame.
  if (input.GetMouseButtonDown(0)) Press();
  if (input.GetMouseButtonUp(0)) Release();
  Hover(p.pointerCurrentRaycast.gameObject.get());
  if (p.delta != Vector2{}) Drag();
  p.scrollDelta = input.mouseScrollDelta();
  if (p.scrollDelta != Vector2{}) {
    ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast.gameObject.get(), [&](IScrollHandler& h) { h.OnScroll(p); });
  }
}

void EventSystem::Press() {
  PointerEventData& p = pointer_;
  p.eligibleForClick = true;
  p.dragging = false;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  const Ref<GameObject> over = p.pointerCurrentRaycast.gameObject;
  // The selection stays only when the selected object is the nearest select handler of what was
  // pressed.
  if (HandlerOf<ISelectHandler>(over.get()) != selected_.get()) SetSelectedGameObject(nullptr);
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(over.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  GameObject* click = HandlerOf<IPointerClickHandler>(over.get());
  // Without a pointer-down handler, the click target gets the later pointer-up.
  p.pointerPress = pressed ? pressed : click;
  p.pointerClick = click;
  p.pointerDrag = HandlerOf<IDragHandler>(over.get());
}

void EventSystem::Release() {
  PointerEventData& p = pointer_;
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();
  Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  // Compares the handlers, not the elements hit: pressing a button's label and releasing on its
  // icon is still a click.
  if (p.eligibleForClick && p.pointerClick && p.pointerClick.get() == HandlerOf<IPointerClickHandler>(over)) {
    Execute<IPointerClickHandler>(p.pointerClick.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  }
  const bool dropped = p.pointerDrag && p.dragging;
  if (dropped) ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(p); });
  p.eligibleForClick = false;
  p.pointerPress.reset();
  p.pointerClick.reset();
  // OnEndDrag follows OnDrop; pointerDrag and dragging are still set for both, while the press and
  // click targets are already cleared here.
  if (dropped) Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.dragging = false;
  p.pointerDrag.reset();
}

// Only while the button is held: a release clears the drag target.
void EventSystem::Drag() {
  PointerEventData& p = pointer_;
  if (!p.pointerDrag) return;
  // Squared to compare without a root: at 10 pixels the limit is 100, and a move of (6, 8) gives
  // 36 + 64 = 100 and begins the drag.
  const float threshold = pixelDragThreshold * pixelDragThreshold;
  if (!p.dragging && (p.pressPosition - p.position).SqrMagnitude() >= threshold) {
    Execute<IBeginDragHandler>(p.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
  }
  if (!p.dragging) return;
  // Dragging away from what was pressed ends the press and any click.
  if (p.pointerPress != p.pointerDrag) {
    // Sent once: on later frames pointerPress is null and Execute does nothing.
    Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress.reset();
  }
  Execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

// Exits go to what the pointer left, enters to what it reached, up to the
// first object that both share.
void EventSystem::Hover(GameObject* over) {
  PointerEventData& p = pointer_;
  if (p.pointerEnter.get() == over) return;
  // Held as a Ref because exit handlers run before it is used again.
  const Ref<GameObject> target = over;
  GameObject* common = CommonRoot(p.pointerEnter.get(), over);
  for (GameObject* o : Lineage(p.pointerEnter.get())) {
    if (o == common) break;
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
  }
  // Set between the two rounds: exit handlers still see the old element here, enter handlers the
  // new one.
  p.pointerEnter = target;
  for (GameObject* o : Lineage(target.get())) {
    if (o == common) break;
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
  }
}

}  // namespace engine
