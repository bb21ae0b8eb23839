/*
 * Converts points, scale and rotation between an object's local space and the world. A point is
 * scaled, then rotated about z, then moved, and the same is repeated for each parent up to the
 * root. Nothing is cached, so a change to a parent shows at the next read.
 */
#include "engine/transform.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vector3 Rotate(Vector3 p, float degrees) {
  // Returning early keeps unrotated points exact.
  if (degrees == 0) return p;
  const double r = degrees * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(r));
  const float s = static_cast<float>(std::sin(r));
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale cannot be undone; its axis maps to 0 rather than to infinity.
float Unscale(float v, float s) { return s == 0 ? 0 : v / s; }

}  // namespace

Vector3 Transform::ApplyLocal(Vector3 p) const {
  const Vector3 scaled{p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
  return localPosition_ + Rotate(scaled, localEulerZ_);
}

Vector3 Transform::InverseLocal(Vector3 p) const {
  // The steps are undone in reverse order: move, rotation, then scale.
  const Vector3 r = Rotate(p - localPosition_, -localEulerZ_);
  return {Unscale(r.x, localScale_.x), Unscale(r.y, localScale_.y), Unscale(r.z, localScale_.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 p = ApplyLocal(local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The parents are undone first, from the root down, and this transform last.
  return InverseLocal(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vector3 Transform::position() const {
  // The local position is a point in the parent's space, so this object's own scale and rotation
  // play no part.
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Vector3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// The sum is not wrapped to 0..360: 200 under 200 reads as 400.
float Transform::eulerZ() const { return parent_ ? parent_->eulerZ() + localEulerZ_ : localEulerZ_; }

void Transform::SetEulerZ(float degrees) {
  localEulerZ_ = parent_ ? degrees - parent_->eulerZ() : degrees;
}

}  // namespace engine
