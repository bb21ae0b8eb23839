#pragma once
// Scrolling, as data: a scrollbar's value and a scroll view's normalized
// position, each 0 to 1 (0 is the left or bottom end). A scroll view and
// its scrollbars follow each other.
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/ui_event.h"
#include "engine/ui_selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public ValueControl<float> {
 public:
  // Fraction of the track the handle covers, 0 to 1.
  float size() const { return size_; }
  void SetSize(float size);
  // Above 1, the value moves in that many even steps.
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int steps);

 protected:
  float Fit(float value) const override;

 private:
  float size_ = 0.2f;
  int steps_ = 0;
};

class ScrollRect : public Component {
 public:
  UIEvent<Vector2> onValueChanged;
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;

  Vector2 normalizedPosition() const { return position_; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return position_.x; }
  float verticalNormalizedPosition() const { return position_.y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

  // Links a scrollbar both ways: moving it scrolls the view, scrolling the
  // view moves it.
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);
  Scrollbar* horizontalScrollbar() const { return horizontalBar_.get(); }
  Scrollbar* verticalScrollbar() const { return verticalBar_.get(); }

 private:
  void Link(Ref<Scrollbar> ScrollRect::*slot, Scrollbar* bar, float now, void (ScrollRect::*scroll)(float));

  Vector2 position_;
  Ref<Scrollbar> horizontalBar_;
  Ref<Scrollbar> verticalBar_;
};

}  // namespace engine
