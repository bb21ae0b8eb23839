#pragma once
// The orthographic camera. It looks along +z from its position, turned about
// z by its transform's rotation; a screen point is in pixels from the
// bottom-left corner, its z the distance in front of the camera.
#include <optional>

#include "engine/component.h"
#include "engine/maths.h"

namespace engine {

struct Ray {
  Vector3 origin;
  // Of length 1.
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool renderPostProcessing = false;

  // The screen of the scene, unless the camera draws into a target of its
  // own size.
  int pixelWidth() const;
  int pixelHeight() const;
  void SetTargetSize(int width, int height);
  void ClearTargetSize() { targetWidth_ = targetHeight_ = 0; }

  // Width over height of the pixel size, unless set.
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect() { aspect_.reset(); }

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // From the near plane, straight into the view.
  Ray ScreenPointToRay(Vector3 screen) const;

  // The first enabled camera on an active object tagged "MainCamera"; null
  // when there is none.
  static Camera* Main(const Scene& scene);

 private:
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  std::optional<float> aspect_;
};

}  // namespace engine
