#pragma once
// A drop-down: a list of options, the index of the chosen one, and the
// caption that shows it. Setting the value to another option notifies, from
// code as from the player.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ref.h"
#include "engine/ui_event.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"

namespace engine {

class Dropdown : public ValueControl<int> {
 public:
  struct OptionData {
    std::string text;
    Sprite image;
  };

  // Edited freely; RefreshShownValue brings the caption in line.
  std::vector<OptionData> options;
  Ref<Label> captionText;
  Ref<Image> captionImage;

  // SetValue clamps to the options; nothing happens without options.
  // Writes the chosen option's text and image into the caption.
  void RefreshShownValue();

  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  // Empties the list and goes back to value 0, without a notification.
  void ClearOptions();

 protected:
  int Fit(int value) const override;
  void Changed() override { RefreshShownValue(); }
};

}  // namespace engine
