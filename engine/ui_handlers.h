#pragma once
// Pointer and selection events of the UI. A component takes an event by
// deriving from the matching handler interface besides Component; the event
// system sends it to the enabled handlers on the element under the pointer
// or, where the element has none, on the nearest parent that has one.
#include "engine/maths.h"
#include "engine/ref.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class Input;

// One element under a screen point, as the UI ray test reports it.
struct UIRaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  // The camera of the element's canvas; null for a canvas drawn straight
  // onto the screen.
  Ref<Camera> eventCamera;
};

struct PointerEventData {
  // Screen pixels from the bottom-left corner.
  Vector2 position;
  // Movement since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  // The mouse wheel's turn this frame.
  Vector2 scrollDelta;
  UIRaycastResult pointerCurrentRaycast;
  UIRaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerClick;
  bool dragging = false;
  bool eligibleForClick = false;

  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Pressed and released on the same element, with no drag to another one.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Sent to the element under the pointer when a drag ends there.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};

// The wheel turned over the element.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Every frame to the selected element, with that frame's input.
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(const Input& input) = 0;
};

}  // namespace engine
