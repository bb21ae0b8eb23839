/*
 * Keeps the parent links and the ordered child lists in step. A child's parent_ and its entry in
 * that parent's children_ are changed together, and the other methods walk one or the other.
 * SetParent also carries world values over and tells the scene when the move changes whether the
 * object is active.
 */
#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace engine {

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
  // to refuse an object as its own parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Setting the same parent again also keeps the place among the siblings.
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent " + gameObject().name() + " under itself or its own child");
    return;
  }
  // These must be read before detaching, while the old parents still count towards them.
  const bool wasActive = gameObject().activeInHierarchy();
  const Vector3 worldPos = position();
  const Vector3 worldScale = lossyScale();
  const float worldZ = eulerZ();
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  if (worldPositionStays) {
    // SetPosition and SetEulerZ work through parent_, so the new parent must be linked by now.
    SetPosition(worldPos);
    SetEulerZ(worldZ);
    // World scale 1 under a parent of scale 4 becomes local 0.25; a zero parent scale gives 0
    // instead of a division by zero.
    const Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    localScale_ = {ps.x == 0 ? 0 : worldScale.x / ps.x, ps.y == 0 ? 0 : worldScale.y / ps.y,
                   ps.z == 0 ? 0 : worldScale.z / ps.z};
  }
  if (wasActive != gameObject().activeInHierarchy()) scene().RefreshActivation(gameObject());
}

Transform* Transform::GetChild(std::size_t index) const {
  if (index >= children_.size()) {
    Log::Error("Child index " + std::to_string(index) + " is out of range on " + gameObject().name());
    return nullptr;
  }
  return children_[index];
}

std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex()));
  // The limit is taken after the removal. Of three children two remain, so index 3 from
  // SetAsLastSibling becomes 2, the end.
  index = std::min(index, s.size());
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size());
}

// An empty path gives this transform itself. Where siblings share a name the first one is taken,
// with no return to the others if the rest of the path fails below it.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* c : at->children_) {
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    at = next;
  }
  return const_cast<Transform*>(at);
}

}  // namespace engine
