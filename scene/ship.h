#pragma once
// The ship and progression part of the scene: the inventory screen with its
// sections, stats panel and transfer dialog, the active-items panel, the
// experience bars, the equipment and material pictures, the floating icon
// of hotbar drags; and the parts every ship template carries for them.
#include "scene/builder.h"

namespace game {

inline constexpr int kActiveItemRows = 10;
inline constexpr int kMaterialPictures = 17;

// The ship template's inventory, level-bonus and active-items parts.
void AddShipFeatureParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene, whose controller and game canvas it fills.
void BuildShipScene(SceneBuilder& b);

}  // namespace game
