#pragma once
// The combat notices' part of the scene: the attacker panel on the game
// canvas, the kill effect template, and the notices on the ship template.
#include <string_view>

#include "scene/builder.h"

namespace game {

inline constexpr std::string_view kKillEffectTemplate = "DusmanGemiOldurmeEfekt";

void AddCombatNoticeShipParts(SceneBuilder& b, engine::GameObject& ship);
void BuildCombatNoticesScene(SceneBuilder& b);

}  // namespace game
