#pragma once
// The UI's event system, one per scene: the UI ray test, the selected
// element (a focused input field is selected) and the pointer events. At the
// start of each frame it takes the mouse from Input: a press on an element
// selects it (or clears the selection), then pointer down, up, click, drag
// and drop go to the handlers (ui_handlers.h) of the elements involved. Only
// the left button drives pointer events.
#include <vector>

#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Input;

class EventSystem {
 public:
  // Distance in pixels the pointer must move from the press before a drag
  // begins.
  float pixelDragThreshold = 10;

  // Every raycast-target graphic under the screen point, topmost first:
  // enabled graphics on active objects whose canvases are all enabled and
  // whose nearest canvas has an enabled GraphicRaycaster. Overlay canvases
  // come above camera and world canvases, then a higher sorting order, then
  // what is drawn later (later siblings, children over parents).
  std::vector<UIRaycastResult> RaycastAll(Vector2 screenPoint);

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old element, then selects the new one. Refused (logged)
  // from inside a select or deselect handler.
  void SetSelectedGameObject(GameObject* selected);

  // The pointer as of this frame.
  const PointerEventData& pointer() const { return pointer_; }

  // Graphics and canvases announce themselves once, at creation.
  void Register(Graphic& graphic);
  void Register(Canvas& canvas);

 private:
  friend class Scene;
  void Process(const Input& input);
  void FitCanvases();
  void Press();
  void Release();
  void Drag();
  void Hover(GameObject* over);

  std::vector<Ref<Graphic>> graphics_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  PointerEventData pointer_;
};

}  // namespace engine
