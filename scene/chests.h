#pragma once
// The chests' part of the scene: one template per chest kind (the model
// holder as child 0 with its alternative models, the box collider, the tag
// "Zemin" on the standard and event chests), the game-wide controller's
// references to them, the ship's parts for their replies, and the cursed
// captain's screen.
#include <string_view>

#include "scene/builder.h"

namespace game {

inline constexpr std::string_view kChestTemplate = "Chest";
inline constexpr std::string_view kEventChestTemplate = "EventChest";
inline constexpr std::string_view kXmasChestTemplate = "XmasEventChest";
inline constexpr std::string_view kFortuneChestTemplate = "FortuneChest";
inline constexpr std::string_view kPirateChestTemplate = "PirateChest";
// Our choice: how many reward kinds the cursed captain pays, and its slots.
inline constexpr int kCursedCaptainRewardKinds = 8;

// Both a client and a server world need them.
void RegisterChestTemplates(engine::Scene& scene);
void AddChestShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene.
void BuildChestScene(SceneBuilder& b);

}  // namespace game
