#pragma once
// A slider between a minimum and a maximum. Its value is always within the
// range (and whole when wholeNumbers is set); every change notifies, whether
// the player or code made it, unless made without notify.
#include "engine/ui_selectable.h"

namespace engine {

class Slider : public ValueControl<float> {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing the range or wholeNumbers brings the value back into line,
  // with a notification when that changes it.
  void SetMinValue(float min);
  void SetMaxValue(float max);
  void SetWholeNumbers(bool whole);

  // The value as a fraction of the range; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

 protected:
  float Fit(float value) const override;

 private:
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace engine
