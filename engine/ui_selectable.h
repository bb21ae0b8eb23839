#pragma once
// Controls the player can press: the common part of buttons, toggles,
// sliders, input fields and drop-downs, and the button and toggle.
#include "engine/component.h"
#include "engine/ui_event.h"
#include "engine/ui_handlers.h"

namespace engine {

// Pressing a control selects it.
class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
 public:
  bool interactable = true;

  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // Makes this control the selected element of the scene's event system.
  virtual void Select();
  bool isSelected() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnSelect() override {}
  void OnDeselect() override {}
};

// A control that holds one value. Setting it fits it first (clamping,
// rounding) and notifies only when the fitted value differs.
template <class T>
class ValueControl : public Selectable {
 public:
  UIEvent<T> onValueChanged;

  T value() const { return value_; }
  void SetValue(T value) { Set(value, true); }
  void SetValueWithoutNotify(T value) { Set(value, false); }

 protected:
  virtual T Fit(T value) const = 0;
  // After a change is stored, before listeners hear of it.
  virtual void Changed() {}
  // Fits the current value again, as after a change of range.
  void Refit() { Set(value_, true); }

 private:
  void Set(T value, bool notify) {
    const T fitted = Fit(value);
    if (fitted == value_) return;
    value_ = fitted;
    Changed();
    if (notify) onValueChanged.Invoke(value_);
  }

  T value_{};
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Notifies only when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(PointerEventData& data) override;

 private:
  bool isOn_ = true;
};

}  // namespace engine
