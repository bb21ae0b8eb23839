/*
 * Computes a UI rectangle from its anchors, pivot and size delta, working up through the parents
 * on each call since no rectangle is cached. Positions are converted to and from the Transform's
 * local position through the anchor reference point. A change of size, anchors or pivot goes
 * through KeepingLayout, which restores the anchored positions it would otherwise shift.
 */
#include "engine/ui_rect_transform.h"

#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/game_object.h"

namespace engine {

namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

void CollectRects(RectTransform& top, std::vector<RectTransform*>& out) {
  out.push_back(&top);
  // A child without a RectTransform ends the descent: rectangles under it have no parent
  // rectangle, so their layout does not depend on this one.
  for (Transform* child : top.transform().children()) {
    if (auto* r = child->gameObject().GetComponent<RectTransform>()) {
      CollectRects(*r, out);
    }
  }
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  Vector2 size = sizeDelta_;
  if (const RectTransform* parent = parentRect()) {
    const Vector2 span = parent->rect().size();
    // A parent 400 wide with anchors 0 and 1 and a size delta of -20 gives 400 - 20 = 380.
    size = size + Vector2{span.x * (anchorMax_.x - anchorMin_.x), span.y * (anchorMax_.y - anchorMin_.y)};
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point of the parent's rectangle that the anchored position counts from.
Vector2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  if (!parent) return {};
  const Rect p = parent->rect();
  // Stretched anchors give a span, and the pivot picks the point in it: anchors 0 and 1 with pivot
  // 0.5 give 0.5, the parent's middle.
  const Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
  return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 local = transform().localPosition();
  return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  SetAnchoredPosition3D({position.x, position.y, transform().localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  const Vector2 ref = AnchorReference();
  transform().SetLocalPosition({ref.x + position.x, ref.y + position.y, position.z});
}

template <class F>
void RectTransform::KeepingLayout(F change) {
  std::vector<RectTransform*> subtree;
  CollectRects(*this, subtree);
  std::vector<Vector2> kept;
  kept.reserve(subtree.size());
  // Read before the change, because anchoredPosition is derived from the current rectangles and
  // would give shifted values afterwards. Only local positions move: if a parent grows from 400 to
  // 600 wide, a badge anchored at its right edge at -10 goes from 190 to 290.
  for (RectTransform* r : subtree) kept.push_back(r->anchoredPosition());
  change();
  for (std::size_t i = 0; i < subtree.size(); ++i) subtree[i]->SetAnchoredPosition(kept[i]);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  KeepingLayout([&] { sizeDelta_ = size; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = parentRect();
  const Vector2 span = parent ? parent->rect().size() : Vector2{};
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // Solves the sum in rect for the delta: size 100 on a 400 span with anchors 0 and 1 gives
    // -300.
    delta.x = size - span.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - span.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  KeepingLayout([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  KeepingLayout([&] { anchorMax_ = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  KeepingLayout([&] { pivot_ = pivot; });
}

// Rectangles lie in planes of constant z and the camera looks along z, so
// the point under the screen point is found by x and y alone.
std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera) const {
  const float z = transform().position().z;
  Vector3 world{screen.x, screen.y, z};
  if (camera) {
    const Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world = {w.x, w.y, z};
  }
  const Vector3 s = transform().lossyScale();
  // A rectangle flattened to zero has no inverse, so there is no local point and
  // ContainsScreenPoint reports a miss.
  if (s.x == 0 || s.y == 0) return std::nullopt;
  const Vector3 local = transform().InverseTransformPoint(world);
  return Vector2{local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
  const auto local = ScreenPointToLocalPoint(screen, camera);
  return local && rect().Contains(*local);
}

}  // namespace engine
