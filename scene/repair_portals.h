#pragma once
// Death, repair and map change in the scene: on the ship template the
// health bar's fill, the fire and repair effects and the map-change part;
// on the game canvas the HUD health bar, the death screen, the repair and
// map-change buttons and the teleport panel; the portal zones of the world
// maps and the explosion template.
#include <string_view>

#include "scene/builder.h"

namespace game {

inline constexpr std::string_view kExplosionTemplate = "PatlamaAnimasyonu";

void RegisterRepairTemplates(engine::Scene& scene);
void AddRepairShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the combat scene, whose local "+N" text the repair ticks use.
void BuildRepairAndPortalScene(SceneBuilder& b);

}  // namespace game
