/*
 * Checks leg building and waypoint planning cell by cell, since a route that differs only in step
 * order is still a different route. Most tests walk a table of cases over a made-up sea, handing
 * each call a pass counter that starts at 0. Legs are compared as cell centres and waypoints as
 * cells, both in order. The guard tests use distances or targets that exhaust the allowed passes,
 * and open a log capture before the call so that the guard's line is caught.
 */
#include "pathfinding/route_planning.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "pathfinding/test_seas.h"

namespace game {
namespace {

using engine::Tilemap;
using engine::Vector3;
using Cells = std::vector<TileCell>;

using testing_seas::Centres;

Tilemap OpenSea(int minX, int maxX, int minY, int maxY, Vector3 cellSize = {1, 1, 1}) {
  return testing_seas::MakeSea(cellSize, {}, minX, maxX, minY, maxY);
}

TEST(BuildIsoZigZagPathTest, StaircaseThenStraight) {
  struct Case {
    const char* what;
    TileCell start, goal;
    Cells leg;
  };
  // Each step goes along the axis with more distance left, and y wins a tie. From (0, 0) to (5,
  // 2), x is taken until (3, 0) leaves 2 and 2; then y, x, y lead to (4, 2), and x finishes. The
  // start itself is never part of the leg, so a start equal to the goal gives an empty one.
  const Case cases[] = {
      {"longer axis first", {0, 0}, {5, 2}, {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 2}, {5, 2}}},
      {"staircase takes y on ties", {0, 0}, {3, 3}, {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}},
      {"steep leg", {0, 0}, {2, 5}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {1, 5}, {2, 5}}},
      {"toward negative x", {0, 0}, {-3, 1}, {{-1, 0}, {-2, 0}, {-2, 1}, {-3, 1}}},
      {"straight along x", {0, 0}, {4, 0}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"straight along -y", {2, 3}, {2, -1}, {{2, 2}, {2, 1}, {2, 0}, {2, -1}}},
      {"start equal to goal", {1, 1}, {1, 1}, {}},
      {"goal on another layer: cells stay on the start's", {0, 0, 0}, {2, 0, 1}, {{1, 0, 0}, {2, 0, 0}}},
  };
  Tilemap map = OpenSea(-10, 10, -10, 10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int passes = 0;
    EXPECT_EQ(BuildIsoZigZagPath(map, c.start, c.goal, passes, 7), Centres(map, c.leg));
  }
}

TEST(BuildIsoZigZagPathTest, LandOnTheWayFallsBackToTheSearch) {
  struct Case {
    const char* what;
    TileCell land;
    TileCell start, goal;
  };
  const Case cases[] = {
      {"land in the staircase", {1, 1}, {0, 0}, {3, 3}},
      {"land in the straight part", {3, 0}, {0, 0}, {5, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each case, as the land set below would otherwise stay for the next one.
    Tilemap map = OpenSea(-10, 10, -10, 10);
    map.SetTile(c.land, false);
    int passes = 0;
    WorldRoute leg = BuildIsoZigZagPath(map, c.start, c.goal, passes, 7);
    EXPECT_EQ(leg, FindPath(map, c.start, c.goal));
    // Two empty routes would also compare equal, so the match above proves a fallback only
    // together with this.
    EXPECT_FALSE(leg.empty());
  }
}

TEST(BuildIsoZigZagPathTest, GuardsStopLongLegsAndLog) {
  Tilemap map = OpenSea(-5, 140, -5, 140);
  {
    engine::LogCapture log;
    int passes = 0;
    WorldRoute leg = BuildIsoZigZagPath(map, {0, 0}, {100, 100}, passes, 7);
    // 100 steps along each axis make 200 cells, so the goal is still reached after the guard.
    // Entry i is the cell after i + 1 steps: 150 steps end at (75, 75), and the tie there takes y,
    // which puts (75, 76) at index 150.
    ASSERT_EQ(leg.size(), 200u);
    EXPECT_EQ(leg[150], map.GetCellCenterWorld({75, 76}));
    // After the guard the straight part alternates x and y.
    EXPECT_EQ(leg[151], map.GetCellCenterWorld({76, 76}));
    EXPECT_EQ(leg[152], map.GetCellCenterWorld({76, 77}));
    EXPECT_EQ(leg.back(), map.GetCellCenterWorld({100, 100}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Yol bulmak icin 150 kez denedi oyuncuid =7");
  }
  {
    engine::LogCapture log;
    int passes = 0;
    WorldRoute leg = BuildIsoZigZagPath(map, {0, 0}, {130, 0}, passes, 42);
    // The guard of the straight part cuts the leg short: it ends at x = 126, four cells before the
    // goal, one cell more than the count logged.
    ASSERT_EQ(leg.size(), 126u);
    EXPECT_EQ(leg.back(), map.GetCellCenterWorld({126, 0}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Yol bulmak icin 125 kez denedi oyuncuid =42");
  }
}

// Cells of 10 world units: a 3500-unit reach is 350 cells.
class PlanWaypointsTest : public ::testing::Test {
 protected:
  // The centre of cell (0, 0) is (5, 5), and that of (350, 0) is exactly 3500 units further along
  // x.
  Tilemap map_ = OpenSea(-20, 400, -20, 60, {10, 10, 1});
  Vector3 Centre(TileCell c) const { return map_.GetCellCenterWorld(c); }
};

TEST_F(PlanWaypointsTest, WaypointsAndAborts) {
  struct Case {
    const char* what;
    Vector3 ship;
    TileCell target;
    bool planned;
    Cells waypoints;
  };
  // Put in the list before each call; it survives only if planning ends before writing anything.
  const TileCell kUnchanged{-99, -99};
  const Case cases[] = {
      {"unwalkable target: nothing written", {5, 5, 0}, {500, 0}, false, {kUnchanged}},
      {"ship on land: nothing written", {-500, 5, 0}, {3, 0}, false, {kUnchanged}},
      {"ship on the target's centre", {35, 5, 0}, {3, 0}, false, {{3, 0}}},
      {"3500 or more away", {5, 5, 0}, {350, 0}, false, {{0, 0}}},
      {"just below 3500", {5.01f, 5, 0}, {350, 0}, true, {}},
      {"inside the target cell, off its centre", {31, 2, 0}, {3, 0}, true, {{3, 0}}},
      {"100 or less in another cell", {5, 5, 0}, {10, 0}, true, {{0, 0}, {10, 0}}},
      {"probe steps of 100", {5, 5, 0}, {30, 0}, true, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}},
      {"each axis clamped alone", {5, 5, 0}, {25, 3}, true, {{0, 0}, {10, 3}, {20, 3}, {25, 3}}},
      {"probing starts at the centre of the ship's cell", {9, 9, 0}, {15, 0}, true, {{0, 0}, {10, 0}, {15, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Cells waypoints{kUnchanged};
    int passes = 0;
    EXPECT_EQ(PlanWaypoints(map_, c.ship, c.target, waypoints, passes, 7), c.planned);
    // An empty list in the table means that only the return value is checked.
    if (!c.waypoints.empty()) {
      EXPECT_EQ(waypoints, c.waypoints);
    }
  }
}

TEST_F(PlanWaypointsTest, ProbesSnapToSeaOrAddNothing) {
  // An island across the line at cell 10: a narrow one moves the waypoint to
  // the first sea the snap meets (the +x shore before the -x one), a wide one
  // gives no waypoint and probing goes on from the land cell's centre.
  struct Case {
    const char* what;
    int islandMin, islandMax;
    Cells waypoints;
  };
  // The first probe lands on cell 10. With land on 9 to 11, sea is two steps away and the snap
  // gives 12, from which the next probe reaches 22. With land on 4 to 16 the nearest sea is seven
  // steps away and is not taken, so the next probe counts from 10 and reaches 20.
  const Case cases[] = {
      {"probe on a small island snaps to its shore", 9, 11, {{0, 0}, {12, 0}, {22, 0}, {30, 0}}},
      {"probe deep inland adds no waypoint", 4, 16, {{0, 0}, {20, 0}, {30, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tilemap map = OpenSea(-20, 60, -20, 20, {10, 10, 1});
    for (int y = -20; y <= 20; ++y)
      for (int x = c.islandMin; x <= c.islandMax; ++x) map.SetTile({x, y, 0}, false);
    Cells waypoints;
    int passes = 0;
    ASSERT_TRUE(PlanWaypoints(map, {5, 5, 0}, {30, 0}, waypoints, passes, 7));
    EXPECT_EQ(waypoints, c.waypoints);
  }
}

TEST_F(PlanWaypointsTest, ProbeGuardEndsProbingAndAppendsTheTarget) {
  // The target lies on another layer: the probe never reaches its centre.
  map_.SetTile({30, 0, 1});
  engine::LogCapture log;
  Cells waypoints;
  int passes = 0;
  ASSERT_TRUE(PlanWaypoints(map_, {5, 5, 0}, {30, 0, 1}, waypoints, passes, 9));
  // The guard lets one pass more through than the 100 it logs.
  EXPECT_EQ(passes, 101);
  // Probes stand still at the target's cell on the ship's layer, a waypoint
  // each time.
  EXPECT_EQ(waypoints[100], (TileCell{30, 0, 0}));
  EXPECT_EQ(waypoints.back(), (TileCell{30, 0, 1}));
  // The start, one waypoint for each of the 101 passes, and the target. Repeated cells are kept:
  // from index 3 to 101 the list holds the same cell.
  EXPECT_EQ(waypoints.size(), 1u + 101u + 1u);
  EXPECT_TRUE(log.Contains("Yol bulmak icin 100 kez denedi oyuncuid =9"));
}

}  // namespace
}  // namespace game
