#pragma once
// Ray casts against the box colliders of a scene. Colliders that are
// disabled or on inactive objects are not hit, triggers are; a ray that
// starts inside a box does not hit that box.
#include <limits>
#include <optional>
#include <vector>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/ref.h"

namespace engine {

class Scene;

struct RaycastHit {
  Ref<BoxCollider> collider;
  // Along the ray from its origin to the point where it enters the box.
  float distance = 0;
  Vector3 point;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Every hit within maxDistance, one per collider, in scene order (root
  // objects in creation order, each subtree depth-first); callers that want
  // them by distance sort them.
  static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray, float maxDistance = kInfinity);
  // The nearest hit; of hits at the same distance, the first in scene order.
  static std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance = kInfinity);
};

}  // namespace engine
