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
// Our choice of the pirate exam's targets by level 1 to 9: three standard
// ships to sink, a monster to kill, chests, damage to an admiral.
inline constexpr std::array<std::array<int, 6>, 9> kExamTargets = {{
    {10, 10, 10, 5, 3, 5000},
    {15, 15, 15, 7, 4, 10000},
    {20, 20, 20, 9, 5, 15000},
    {25, 25, 25, 11, 6, 20000},
    {30, 30, 30, 13, 7, 30000},
    {35, 35, 35, 15, 8, 40000},
    {40, 40, 40, 17, 9, 50000},
    {45, 45, 45, 19, 10, 60000},
    {50, 50, 50, 21, 12, 80000},
}};
// Our choice of the exam's rewards by level: experience, gold, pearls,
// flame and firework cannonballs, silver cannons.
inline constexpr std::array<std::array<int, 6>, 9> kExamRewards = {{
    {1000, 10000, 500, 100, 50, 1},
    {2000, 20000, 1000, 200, 100, 1},
    {4000, 40000, 1500, 300, 150, 1},
    {6000, 60000, 2000, 400, 200, 2},
    {8000, 80000, 2500, 500, 250, 2},
    {11000, 110000, 3000, 600, 300, 2},
    {15000, 150000, 4000, 800, 400, 3},
    {19000, 190000, 5000, 1000, 500, 3},
    {24000, 240000, 6000, 1200, 600, 4},
}};
// The side menu's quest panel lines: six exam tasks and the daily quest.
inline constexpr int kSideMenuLines = 7;
// The quest window's rows: the pirate exam uses six of each.
inline constexpr int kQuestRows = 6;

void AddQuestShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene, whose controller and canvas it fills.
void BuildQuestScene(SceneBuilder& b);

}  // namespace game
