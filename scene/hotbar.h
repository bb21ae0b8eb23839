#pragma once
// The hotbar's part of the scene: the ten keyboard slots, the four materials
// menus' buttons and entries, the mobile consumable buttons with their
// amounts, the material pictures; on the ship template the range circle.
#include "scene/builder.h"

namespace game {

inline constexpr int kMaterialMenuEntries = 8;

// The ship template's consumables and its hidden range circle "OyuncuMenzil".
void AddHotbarShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene, whose controller and game canvas it fills.
void BuildHotbarScene(SceneBuilder& b);

}  // namespace game
