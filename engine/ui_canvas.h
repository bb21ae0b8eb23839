#pragma once
// A canvas holds UI elements. Drawn straight onto the screen (overlay), its
// world units are screen pixels and a root canvas covers the whole screen;
// drawn by a camera or placed in the world, its points reach the screen
// through that camera. Only canvases with an enabled GraphicRaycaster on
// their object take part in the UI ray test.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Camera mode and world mode; a world canvas without one uses the main
  // camera, a camera-mode canvas without one acts as an overlay.
  Ref<Camera> worldCamera;
  // Of root canvases: a higher order is drawn above.
  int sortingOrder = 0;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  // The topmost canvas above this one, or this one.
  Canvas& rootCanvas();
  // The camera that maps this canvas to the screen; null for an overlay.
  Camera* eventCamera();

  // A root overlay canvas takes the size of the screen.
  void FitScreen();
  void Awake() override;

 private:
  float scaleFactor_ = 1;
};

class GraphicRaycaster : public Component {};

// Settings shared by a UI element and everything below it: the opacity
// they are drawn with and whether the UI ray test finds them.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
};

// The canvas an object belongs to: the nearest on it or above it.
Canvas* CanvasOf(GameObject& object);

}  // namespace engine
