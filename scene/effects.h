#pragma once
// The visual effects' part of the scene: on the ship template the turning
// ring and the foam with its wake, the foam template, the flash sprite that
// effect templates carry, and the fog around the local ship.
#include <string_view>

#include "engine/game_object.h"
#include "scene/builder.h"

namespace game {

class GameManager;

inline constexpr std::string_view kKopukTemplate = "KopukPrefap";

// The ring under "default/myshipunder" must already be on the ship.
void AddEffectsToShip(SceneBuilder& b, engine::GameObject& ship);
engine::GameObject& AddSpriteFlash(SceneBuilder& b, engine::GameObject& parent);
void RegisterEffectTemplates(engine::Scene& scene);
// The fog object "Sis", which becomes the controller's SisObjesi.
void BuildFog(SceneBuilder& b, GameManager& gm);

}  // namespace game
