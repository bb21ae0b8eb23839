/*
 * Checks the variant table, the choice of waypoints, the cases that give no plan and the argument
 * order of the search. The seas are built in memory with cells of 10 units, so the centre of cell
 * n lies at 10n + 5 and the distances can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/tilemap.h"
#include "npc/npc_route.h"
#include "pathfinding/test_seas.h"

namespace game {
namespace {

// Open sea of 200 by 200 cells of 10 units, with a wall at x = 10 that has a
// gap at y = 0.
engine::Tilemap Sea() {
  // The predicate answers true for open water.
  return testing_seas::MakeSea({10, 10, 0}, {0, 0, 0}, 0, 199, 0, 199, [](int x, int y) { return x != 10 || y == 0; });
}

TEST(NpcRouteVariants, BotsPlanOnEveryClientAndBossesOnTheServer) {
  int bots = 0, bosses = 0;
  for (const NpcRouteVariant& v : NpcRouteVariants()) {
    if (v.everyClient) {
      ++bots;
      EXPECT_EQ(v.spacing, 75) << v.wireClass;
      EXPECT_TRUE(v.activeAndEnabledTest) << v.wireClass;
    } else {
      ++bosses;
      EXPECT_EQ(v.spacing, 70) << v.wireClass;
    }
  }
  EXPECT_EQ(bots, 7);
  EXPECT_EQ(bosses, 8);
  EXPECT_EQ(NpcRouteVariantOf("EventBotKontrol").legWait, 0.5f);
  EXPECT_EQ(NpcRouteVariantOf("BotKontrol").legWait, 1.0f);
}

// From (5, 5) to the centre of cell (40, 0), 400 units away: five probes 75
// apart until within 75 of it, then the target.
TEST(NpcRoutePlanning, WaypointsEveryStepSnappedAndTheTargetLast) {
  const engine::Tilemap sea = Sea();
  const auto waypoints = PlanNpcWaypoints(sea, {5, 5, 0}, {40, 0, 0}, NpcRouteVariantOf("BotKontrol"));
  // Start, five probes and target make seven.
  ASSERT_EQ(waypoints.size(), 7u);
  EXPECT_EQ(waypoints.front(), (TileCell{0, 0, 0}));
  // The first probe is at x = 80, the lower edge of cell 8; the second, at 155, falls in cell 15.
  // Both lie in row 0, which runs through the gap.
  EXPECT_EQ(waypoints[1], (TileCell{8, 0, 0}));
  EXPECT_EQ(waypoints[2], (TileCell{15, 0, 0}));
  EXPECT_EQ(waypoints.back(), (TileCell{40, 0, 0}));
}

TEST(NpcRoutePlanning, NoRouteToLandFromLandTooFarOrToTheOwnSpot) {
  const engine::Tilemap sea = Sea();
  const NpcRouteVariant& bot = NpcRouteVariantOf("BotKontrol");
  EXPECT_TRUE(PlanNpcWaypoints(sea, {5, 5, 0}, {10, 5, 0}, bot).empty()) << "target on the wall";
  EXPECT_TRUE(PlanNpcWaypoints(sea, {105, 55, 0}, {0, 0, 0}, bot).empty()) << "start on the wall";
  EXPECT_TRUE(PlanNpcWaypoints(sea, {5, 5, 0}, {0, 0, 0}, bot).empty()) << "distance 0";
  const engine::Tilemap wide = testing_seas::MakeSea({10, 10, 0}, {0, 0, 0}, 0, 399, 0, 0);
  // The centre of cell 350 is at 3505, exactly 3500 from the start, and the limit is exclusive.
  // Cell 349 is 3490 away and passes.
  EXPECT_TRUE(PlanNpcWaypoints(wide, {5, 5, 0}, {350, 0, 0}, bot).empty()) << "3500 units is too far";
  EXPECT_FALSE(PlanNpcWaypoints(wide, {5, 5, 0}, {349, 0, 0}, bot).empty());
}

TEST(NpcRoutePlanning, TheSearchTakesTheGoalFirst) {
  const engine::Tilemap sea = Sea();
  const WorldRoute route = FindPathGoalFirst(sea, {12, 3, 0}, {8, 3, 0});
  ASSERT_FALSE(route.empty());
  // With the arguments swapped the route would end at cell 8.
  EXPECT_EQ(route.back(), sea.GetCellCenterWorld({12, 3, 0}));
  // Four columns across, three rows down to the gap and three back up: one point per step, the
  // start cell not counted.
  EXPECT_EQ(route.size(), 4u + 3u + 3u) << "around the wall through its gap";
}

}  // namespace
}  // namespace game
