#pragma once
// The season's part of the scene: the season window behind its button on the
// game screen, with its quest tab (thirty quest buttons with caption and
// lock, the detail area) and its progress tab (the level, the end dates and
// thirty reward rows with a lock and a free and a pass claim button each);
// and the season quests' targets.
#include <array>

#include "scene/builder.h"

namespace game {

// Our choice of the amount that completes each season quest, by quest
// number: counts of wins, uses, sinks and chests, sums of points, health,
// damage, gold and pearls.
inline constexpr std::array<int, 30> kSeasonQuestTargets = {
    3,       5000,    500000,  10,      1000000, 500000,  1000000, 50,   2000000, 50000,
    50,      200,     5000000, 1000000, 1000000, 500000,  200000,  20,   5000,    100,
    1000000, 100,     50,      5000,    100,     1000000, 200,     300,  100,     50,
};
// Our choice of the end-date labels' day: 31, which the month's length
// brings to its last day.
inline constexpr int kSeasonEndDay = 31;

void AddSeasonShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene, whose controller and canvas it fills.
void BuildSeasonScene(SceneBuilder& b);

}  // namespace game
