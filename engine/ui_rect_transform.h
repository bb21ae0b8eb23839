#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle. The
// position itself lives in the Transform: the anchored position is the local
// position measured from the anchor point in the parent's rectangle. When a
// rectangle changes size, the elements below it keep their anchored
// positions, as laid-out UI does.
#include <optional>

#include "engine/component.h"
#include "engine/maths.h"

namespace engine {

class Camera;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 size() const { return {width, height}; }
  // Edges included.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 position);

  // The size beyond what the anchors span of the parent; with both anchors
  // at one point it is the size.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  // Gives the rectangle this size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Fractions of the parent's rectangle, (0, 0) its bottom-left corner.
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  // The point of the rectangle at its position, as fractions of its size.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);

  // In local space, around the pivot.
  Rect rect() const;

  // The point of the rectangle's plane under a screen point, in local space.
  // `camera` is the canvas's event camera, null for a canvas drawn straight
  // onto the screen.
  std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screen, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

  // The rectangle of the parent object, null when it has none.
  RectTransform* parentRect() const;

 private:
  Vector2 AnchorReference() const;
  // Runs `change` on this rectangle while every rectangle of the subtree
  // keeps its anchored position.
  template <class F>
  void KeepingLayout(F change);

  Vector2 sizeDelta_{100, 100};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
