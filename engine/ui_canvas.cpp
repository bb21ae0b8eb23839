/*
 * Finds which canvas an object belongs to, which camera maps it to the screen, and fits a root
 * overlay canvas to the screen. Nested canvases defer to the topmost one for their camera. Awake
 * registers the canvas with the event system and fits it; a new scale factor fits it again.
 */
#include "engine/ui_canvas.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"

namespace engine {

Canvas* CanvasOf(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

void Canvas::SetScaleFactor(float factor) {
  // The negated test also refuses NaN, and isfinite refuses infinity; FitScreen divides by this
  // factor.
  if (!(factor > 0) || !std::isfinite(factor)) {
    Log::Warning("Canvas " + name() + ": scale factor must be positive");
    return;
  }
  scaleFactor_ = factor;
  FitScreen();
}

bool Canvas::isRootCanvas() const {
  Transform* parent = transform().parent();
  // The search starts at the parent, since from this object it would find this canvas.
  return !parent || !CanvasOf(parent->gameObject());
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    // There is no early exit: the last canvas met on the way up is the topmost.
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

Camera* Canvas::eventCamera() {
  Canvas& root = rootCanvas();
  switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root.worldCamera.get();
    case RenderMode::WorldSpace:
      return root.worldCamera ? root.worldCamera.get() : Camera::Main(scene());
  }
  return nullptr;
}

void Canvas::FitScreen() {
  if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Input& input = scene().input();
  const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
  // At factor 2 a 1920 pixel wide screen gives a size of 960, which the local scale of 2 brings
  // back to 1920.
  const Vector2 size{w / scaleFactor_, h / scaleFactor_};
  if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
  if (rect->pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
  // With the pivot in the middle, half the screen size puts the lower left corner at (0, 0).
  transform().SetLocalPosition({w / 2, h / 2, 0});
  transform().SetLocalScale({scaleFactor_, scaleFactor_, 1});
  transform().SetLocalEulerZ(0);
}

void Canvas::Awake() {
  scene().eventSystem().Register(*this);
  FitScreen();
}

}  // namespace engine
