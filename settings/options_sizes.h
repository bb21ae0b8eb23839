#pragma once
// Applying the size options to objects: the ship sprite, the name plate and
// the minimap, and the two components that size a ship made later.
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

// Each reads its option from the store.
void ApplyShipScale(engine::GameObject& shipSprite);
void ApplyNamePlateSize(engine::GameObject& namePlate);
void ApplyMiniMapSize(engine::GameObject& miniMapObject);

// On a ship template's sprite object: sizes it once at start, then goes.
class GemininBoyutunuAyarla : public engine::Component {
 public:
  void Start() override;
};

// On a ship template's name plate: sizes and places it once, then goes.
class OyuncuAdiBoyutunuAyarla : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
