#pragma once
// The quests' part of the scene: the quest window behind its button on the
// game screen, with its left buttons, task and reward rows, info panel and
// the accept and reset confirmations; and the daily quests' tables.
#include <array>

#include "scene/builder.h"

namespace game {

// Our choice of the daily quests' targets by kind and map level 1 to 10:
// sinks, damage to system ships, monster kills, chests, damage to monsters.
inline constexpr std::array<std::array<int, 10>, 5> kDailyQuestTargets = {{
    {10, 15, 20, 25, 30, 35, 40, 45, 50, 60},
    {20000, 40000, 80000, 120000, 160000, 200000, 260000, 320000, 400000, 500000},
    {5, 8, 10, 12, 15, 18, 20, 25, 30, 35},
    {5, 5, 8, 8, 10, 10, 12, 12, 15, 15},
    {20000, 40000, 80000, 120000, 160000, 200000, 260000, 320000, 400000, 500000},
}};
// The rewards by map level, the same for every kind: experience is our
// choice, gold and pearls the localisation's daily-quest reward amounts.
inline constexpr std::array<int, 10> kDailyQuestExperience = {1000, 2000, 4000, 6000, 8000, 11000, 15000, 19000, 24000, 30000};
inline constexpr std::array<int, 10> kDailyQuestGold = {10000, 21000, 55000, 80000, 120000, 175000, 260000, 337500, 420000, 580000};
inline constexpr std::array<int, 10> kDailyQuestPearls = {500, 1000, 2500, 3500, 5000, 7000, 10000, 12500, 15000, 20000};
// The quest window's rows: the pirate exam uses six of each.
inline constexpr int kQuestRows = 6;

void AddQuestShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene, whose controller and canvas it fills.
void BuildQuestScene(SceneBuilder& b);

}  // namespace game
