#pragma once
// The client core's part of the scene: the game-wide controller with its
// logbook, the localisation component, the main camera, the login and game
// canvases with the screens the core fills, and the player ship template.
#include <cstdint>
#include <string_view>

#include "scene/builder.h"

namespace game {

inline constexpr uint64_t kGameManagerSceneId = 1;
inline constexpr std::string_view kPlayerTemplate = "Oyuncu";
// The side of the ship's click and contact box.
inline constexpr float kShipBoxSize = 20;
inline constexpr std::string_view kSpeedEffectTemplate = "HizTasiEfekti";
inline constexpr int kShipModels = 100;

// The templates both a client and a server world need.
void RegisterCoreTemplates(engine::Scene& scene);
// The scene objects of a client world.
void BuildCoreScene(SceneBuilder& b);

}  // namespace game
