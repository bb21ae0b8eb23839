/*
 * Links stored options and on-screen controls: StoreToggle writes a toggle's state to the client
 * store and hands it back, while the other functions push a value into a control silently and skip
 * null references.
 */
#include "settings/options_controls.h"

#include "core/client_prefs.h"
#include "engine/number_text.h"
#include "engine/settings_store.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"

namespace game {

bool StoreToggle(const OptionEntry& option, const engine::Toggle& toggle) {
  ClientPrefs().SetInt(option.key, toggle.isOn() ? 1 : 0);
  return toggle.isOn();
}

bool Check(const engine::Ref<engine::Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
  return on;
}

void Choose(const engine::Ref<engine::Dropdown>& dropdown, int value) {
  if (dropdown) dropdown->SetValueWithoutNotify(value);
}

void ShowSlider(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& text, int value) {
  if (!slider) return;
  slider->SetValueWithoutNotify(static_cast<float>(value));
  // The text is read back from the slider, so both agree even where the slider holds something
  // other than value.
  ShowSliderValue(*slider, text);
}

void ShowSliderValue(const engine::Slider& slider, const engine::Ref<engine::Text>& text) {
  if (text) text->text = engine::ToText(slider.value());
}

}  // namespace game
