/*
 * Clamps and steps scroll values and keeps a scroll view and its bars in step. The view moves its
 * bars without notifying, while a bar's change event sets the view, so an update does not circle
 * back.
 */
#include "engine/ui_scroll.h"

#include <cmath>

namespace engine {

namespace {

// NaN becomes 0; it never equals itself and would defeat the unchanged test in
// SetNormalizedPosition.
float Unit(float v) { return std::isnan(v) ? 0 : Mathf::Clamp01(v); }

}  // namespace

float Scrollbar::Fit(float value) const {
  const float v = Unit(value);
  if (steps_ <= 1) return v;
  const float step = 1.0f / static_cast<float>(steps_ - 1);
  // With 5 steps, step is 0.25 and 0.3 / 0.25 = 1.2 rounds to 1, giving 0.25.
  return Mathf::Round(v / step) * step;
}

void Scrollbar::SetSize(float size) { size_ = Unit(size); }

void Scrollbar::SetNumberOfSteps(int steps) {
  steps_ = steps < 0 ? 0 : steps;
  Refit();
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  const Vector2 fitted{Unit(position.x), Unit(position.y)};
  if (fitted == position_) return;
  position_ = fitted;
  if (horizontalBar_) horizontalBar_->SetValueWithoutNotify(position_.x);
  if (verticalBar_) verticalBar_->SetValueWithoutNotify(position_.y);
  onValueChanged.Invoke(position_);
}

// A bar that is later replaced stops scrolling the view.
void ScrollRect::Link(Ref<Scrollbar> ScrollRect::*slot, Scrollbar* bar, float now, void (ScrollRect::*scroll)(float)) {
  this->*slot = bar;
  // Null just unlinks; the old bar's listener stays but no longer matches the slot.
  if (!bar) return;
  bar->SetValueWithoutNotify(now);
  Ref<ScrollRect> self(this);
  Ref<Scrollbar> linked(bar);
  bar->onValueChanged.AddListener([self, linked, slot, scroll](float v) {
    if (self && (*self).*slot == linked) ((*self).*scroll)(v);
  });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  Link(&ScrollRect::horizontalBar_, bar, position_.x, &ScrollRect::SetHorizontalNormalizedPosition);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  Link(&ScrollRect::verticalBar_, bar, position_.y, &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace engine
