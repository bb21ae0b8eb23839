#pragma once
// Setting the settings screen's controls from stored values. A control or
// object missing from the scene is passed over. Values are set without
// notifying the controls' handlers, so that applying an option never stores
// it again or runs its handler's extra steps.
#include "settings/options.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

template <class T>
void Show(const engine::Ref<T>& shown, bool on) {
  if (shown) shown->gameObject().SetActive(on);
}
inline void Show(const engine::Ref<engine::GameObject>& shown, bool on) {
  if (shown) shown->SetActive(on);
}

// Stores the toggle's state as 1 or 0 under the option; returns it.
bool StoreToggle(const OptionEntry& option, const engine::Toggle& toggle);
// Sets the toggle; returns `on`, for the flag that follows it.
bool Check(const engine::Ref<engine::Toggle>& toggle, bool on);
void Choose(const engine::Ref<engine::Dropdown>& dropdown, int value);
// The slider at the value and its text showing it.
void ShowSlider(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& text, int value);
// The slider's value as its text shows it.
void ShowSliderValue(const engine::Slider& slider, const engine::Ref<engine::Text>& text);

}  // namespace game
