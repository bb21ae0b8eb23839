/*
 * Each setter stores its new bound or mode first, then refits the current value through Fit, so
 * one call notifies at most once.
 */
#include "engine/ui_slider.h"

#include <cmath>

#include "engine/maths.h"

namespace engine {

// Clamped first, then rounded with halves to even.
float Slider::Fit(float value) const {
  // NaN never equals itself, so a stored NaN would defeat the equality test that keeps repeated
  // sets from notifying.
  if (std::isnan(value)) value = min_;
  const float v = Mathf::Clamp(value, min_, max_);
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::SetMinValue(float min) {
  if (min == min_) return;
  min_ = min;
  Refit();
}

void Slider::SetMaxValue(float max) {
  if (max == max_) return;
  max_ = max;
  Refit();
}

void Slider::SetWholeNumbers(bool whole) {
  if (whole == wholeNumbers_) return;
  wholeNumbers_ = whole;
  Refit();
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return Mathf::Clamp01((value() - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(min_ + (max_ - min_) * Mathf::Clamp01(fraction));
}

}  // namespace engine
