#pragma once
// Position, rotation about z and scale of an object, relative to its parent,
// and the ordered list of its children.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"

namespace engine {

class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 position() const;
  void SetPosition(Vector3 world);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  // Product of the scales up to the root.
  Vector3 lossyScale() const;

  // Rotation about z in degrees, counter-clockwise.
  float localEulerZ() const { return localEulerZ_; }
  void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }
  float eulerZ() const;
  void SetEulerZ(float degrees);
  // Tilt about x in degrees, leaning the object's drawing towards the camera.
  // The world is flat, so a tilt moves no point and is not inherited: it is
  // kept for what draws the object.
  float localEulerX() const { return localEulerX_; }
  void SetLocalEulerX(float degrees) { localEulerX_ = degrees; }
  // Turn about the vertical axis in degrees, kept for drawing in the same
  // way: at 90 the object stands edge-on to the camera.
  float localEulerY() const { return localEulerY_; }
  void SetLocalEulerY(float degrees) { localEulerY_ = degrees; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  Transform& root();
  // Re-parents under `parent` (null: the scene root), appended as last child.
  // With worldPositionStays the world position, rotation and scale are kept;
  // without, the local values are. A parent inside this subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;

  std::size_t childCount() const { return children_.size(); }
  // Null (and a log line) for an index outside the children.
  Transform* GetChild(std::size_t index) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Child by path "a/b/c" below this one, active or not; null if missing.
  Transform* Find(std::string_view path) const;
  const std::vector<Transform*>& children() const { return children_; }

 private:
  friend class Scene;
  Vector3 ApplyLocal(Vector3 p) const;
  Vector3 InverseLocal(Vector3 p) const;
  void DetachFromParent();

  Vector3 localPosition_;
  Vector3 localScale_{1, 1, 1};
  float localEulerZ_ = 0;
  float localEulerX_ = 0;
  float localEulerY_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
