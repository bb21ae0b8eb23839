/*
 * Selects a control on press and acts on click, both only while it is interactable; the selection
 * itself is held by the scene's event system.
 */
#include "engine/ui_selectable.h"

#include "engine/scene.h"
#include "engine/ui_event_system.h"

namespace engine {

void Selectable::Select() {
  if (isActiveAndEnabled()) scene().eventSystem().SetSelectedGameObject(&gameObject());
}

bool Selectable::isSelected() const { return scene().eventSystem().currentSelectedGameObject() == &gameObject(); }

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
  if (IsInteractable()) Select();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
  if (IsInteractable()) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before listeners run, so one that sets the same value again returns above.
  isOn_ = on;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
