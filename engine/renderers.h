#pragma once
// What draws objects of the world, as data: sprites with their colour, flip
// and drawing order, and the animation controller an animator runs.
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/material.h"
#include "engine/maths.h"

namespace engine {

class Renderer : public Component {
 public:
  std::shared_ptr<Material> material;
  std::string sortingLayerName = "Default";
  // Within a layer, a higher order is drawn above.
  int sortingOrder = 0;
};

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
};

class Animator : public Component {
 public:
  RuntimeAnimatorController runtimeAnimatorController;
  float speed = 1;
};

}  // namespace engine
