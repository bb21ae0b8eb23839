/*
 * Casts a ray at a scene's box colliders by walking the object tree and testing each box as a
 * range on x, y and z. Both public casts share this path: the direction is made unit length, then
 * hits gather in one vector. Raycast picks the smallest distance from that list.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

namespace {

// Slab test: the distance at which the ray enters the box, if it does from
// outside and within maxDistance.
std::optional<float> Entry(const Ray& ray, Vector3 lo, Vector3 hi, float maxDistance) {
  float enter = -Physics::kInfinity, leave = Physics::kInfinity;
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // Dividing by a zero component would give infinities, or NaN for an origin on a face, so a
    // parallel axis is judged by the origin alone.
    if (d[i] == 0) {
      if (o[i] < l[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float t0 = (l[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  // A negative entry means the ray starts inside the box or past it.
  if (enter > leave || enter < 0 || enter > maxDistance) return std::nullopt;
  return enter;
}

void Collect(const GameObject& object, const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) {
  // Returning here skips the children too, so an inactive parent hides its whole subtree.
  if (!object.activeSelf()) return;
  for (BoxCollider* box : object.GetComponents<BoxCollider>()) {
    if (!box->isActiveAndEnabled()) continue;
    if (auto t = Entry(ray, box->WorldMin(), box->WorldMax(), maxDistance)) {
      hits.push_back({box, *t, ray.GetPoint(*t)});
    }
  }
  for (const Transform* child : object.transform().children()) Collect(child->gameObject(), ray, maxDistance, hits);
}

Ray Normalised(Ray ray) {
  // Entry's result is a distance only for a unit direction: with {2, 0, 0}, a box 45 away would
  // come out at 22.5.
  ray.direction = ray.direction.Normalized();
  return ray;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  const Ray r = Normalised(ray);
  if (r.direction == Vector3{}) return hits;
  for (const GameObject* root : scene.RootObjects()) Collect(*root, r, maxDistance, hits);
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits = RaycastAll(scene, ray, maxDistance);
  // min_element returns the first of equal elements, which settles ties by scene order.
  auto nearest = std::min_element(hits.begin(), hits.end(),
                                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  if (nearest == hits.end()) return std::nullopt;
  return *nearest;
}

}  // namespace engine
