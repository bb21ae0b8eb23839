/*
 * Keeps a drop-down's value inside its option list and copies the chosen option into the caption.
 * Adding or clearing options ends in RefreshShownValue.
 */
#include "engine/ui_dropdown.h"

#include "engine/maths.h"

namespace engine {

int Dropdown::Fit(int value) const {
  if (options.empty()) return this->value();
  return Mathf::Clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::RefreshShownValue() {
  OptionData shown;
  // Fitted again because a direct edit of options may have left the value past the end.
  if (!options.empty()) shown = options[static_cast<std::size_t>(Fit(value()))];
  if (captionText) captionText->text = shown.text;
  if (captionImage) {
    captionImage->sprite = shown.image;
    captionImage->SetEnabled(static_cast<bool>(shown.image));
  }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  // Comes before the clear, since Fit on an empty list returns the old value instead of 0.
  SetValueWithoutNotify(0);
  options.clear();
  RefreshShownValue();
}

}  // namespace engine
