/*
 * Converts points between screen pixels and world units for an orthographic view. Both directions
 * go through an offset from the camera's position, scaled by orthographicSize and aspect() and
 * turned by the roll, and must stay inverses: a change to one needs the matching change in the
 * other. Pixel size and aspect are worked out at each call, so a resized screen takes effect at
 * once.
 */
#include "engine/camera.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace {

Vector2 Turn(Vector2 v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

int Camera::pixelWidth() const { return targetWidth_ > 0 ? targetWidth_ : scene().input().screenWidth(); }
int Camera::pixelHeight() const { return targetHeight_ > 0 ? targetHeight_ : scene().input().screenHeight(); }

void Camera::SetTargetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Camera " + name() + ": target size " + std::to_string(width) + "x" + std::to_string(height) +
                 " ignored");
    return;
  }
  targetWidth_ = width;
  targetHeight_ = height;
}

float Camera::aspect() const {
  return aspect_ ? *aspect_ : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float aspect) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too; the
  // former aspect stays.
  if (!(aspect > 0) || !std::isfinite(aspect)) {
    Log::Warning("Camera " + name() + ": aspect must be positive");
    return;
  }
  aspect_ = aspect;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // Pixels become -1..1 from the centre, then world units: at 800 x 600 with size 30, x = 0 gives
  // -1 * 30 * 4/3 = -40.
  const Vector2 view{(screen.x / w * 2 - 1) * orthographicSize * aspect(), (screen.y / h * 2 - 1) * orthographicSize};
  const Vector2 offset = Turn(view, transform().eulerZ());
  const Vector3 p = transform().position();
  return {p.x + offset.x, p.y + offset.y, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 p = transform().position();
  const Vector2 view = Turn({world.x - p.x, world.y - p.y}, -transform().eulerZ());
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {(view.x / (orthographicSize * aspect()) + 1) / 2 * w, (view.y / orthographicSize + 1) / 2 * h,
          world.z - p.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // The caller's z is replaced by the near plane. The roll is about z, so the direction needs no
  // turning.
  return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), {0, 0, 1}};
}

Camera* Camera::Main(const Scene& scene) {
  for (GameObject* o : scene.FindGameObjectsWithTag("MainCamera")) {
    for (Camera* c : o->GetComponents<Camera>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

}  // namespace engine
