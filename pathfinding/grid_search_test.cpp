#include "pathfinding/grid_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "pathfinding/find_path.h"
#include "pathfinding/scanned_priority_queue.h"
#include "pathfinding/sea_snapshot.h"
#include "pathfinding/test_seas.h"

namespace game {
namespace {

using engine::Tilemap;
using engine::Vector3;
using Cells = std::vector<TileCell>;

using testing_seas::Centres;

// Cells of 2 x 2 world units from an offset origin, so that a route of cell
// centres is told apart from a route of cell corners or cell numbers.
Tilemap MakeMap(int minX, int maxX, int minY, int maxY, const std::function<bool(int, int)>& open) {
  return testing_seas::MakeSea({2, 2, 1}, {10, -4, 0}, minX, maxX, minY, maxY, open);
}

Tilemap OpenField() {
  return MakeMap(-20, 20, -20, 20, [](int, int) { return true; });
}

Tilemap OnlyCells(const Cells& cells) {
  Tilemap map({2, 2, 1}, {10, -4, 0});
  for (auto c : cells) map.SetTile(c);
  return map;
}

TEST(GridSearchTest, FindPathRoutesAndExpansionOrders) {
  struct Case {
    const char* what;
    Tilemap map;
    TileCell start, goal;
    Cells route;
    Cells expanded;  // empty: not checked
  };
  Case cases[] = {
      {"diagonal on open sea", OpenField(), {0, 0}, {2, 2},
       {{1, 0}, {1, 1}, {2, 1}, {2, 2}},
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {0, -1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}, {2, 2}}},
      {"x first, then y", OpenField(), {0, 0}, {3, 1}, {{1, 0}, {2, 0}, {3, 0}, {3, 1}}, {}},
      {"detour round a wall takes the +y side",
       MakeMap(-20, 20, -20, 20, [](int x, int y) { return !(x == 1 && y >= -1 && y <= 1); }),
       {0, 0}, {2, 0}, {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}, {}},
      {"start equal to goal", OpenField(), {4, -3}, {4, -3}, {}, {{4, -3}}},
      {"goal outside the start's sea region",
       MakeMap(-2, 2, -2, 2, [](int, int) { return true; }), {0, 0}, {5, 5}, {}, {}},
      {"unwalkable goal inside the sea",
       MakeMap(-3, 3, -3, 3, [](int x, int y) { return !(x == 2 && y == 2); }), {0, 0}, {2, 2}, {}, {}},
      {"goal on another layer", OpenField(), {0, 0, 0}, {1, 0, 1}, {}, {}},
      {"start itself need not be walkable", OnlyCells({{1, 0}, {2, 0}}), {0, 0}, {2, 0},
       {{1, 0}, {2, 0}}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Cells expanded;
    EXPECT_EQ(FindPath(c.map, c.start, c.goal, &expanded), Centres(c.map, c.route));
    if (!c.expanded.empty()) {
      EXPECT_EQ(expanded, c.expanded);
    }
  }
}

TEST(GridSearchTest, UnreachableGoalSearchesTheWholeRegion) {
  Tilemap map = MakeMap(-2, 2, -2, 2, [](int, int) { return true; });
  Cells expanded;
  EXPECT_TRUE(FindPath(map, {0, 0}, {5, 5}, &expanded).empty());
  std::set<std::tuple<int, int>> distinct;
  for (auto c : expanded) distinct.insert({c.x, c.y});
  EXPECT_EQ(expanded.size(), 25u);
  EXPECT_EQ(distinct.size(), 25u);
}

TEST(GridSearchTest, SameInputsGiveTheSameRouteEveryTime) {
  // Walls every fourth column with a gap every fifth row.
  auto sea = [](int x, int y) { return x % 4 != 0 || y % 5 == 0; };
  Tilemap first = MakeMap(-30, 30, -30, 30, sea);
  Tilemap second = MakeMap(-30, 30, -30, 30, sea);
  WorldRoute route = FindPath(first, {0, 0}, {25, -27});
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(FindPath(first, {0, 0}, {25, -27}), route);
  EXPECT_EQ(FindPath(second, {0, 0}, {25, -27}), route);
}

// The search as written in the game's design, with plain containers and the
// scanned open list: the record-per-cell search must match it expansion for
// expansion, including where a queued cell's cost improves.
WorldRoute ReferenceFindPath(const Tilemap& map, TileCell start, TileCell goal, Cells* expanded) {
  using Key = std::tuple<int, int, int>;
  auto key = [](TileCell c) { return Key{c.x, c.y, c.z}; };
  std::set<Key> closed;
  std::map<Key, TileCell> parent;
  std::map<Key, int> cost;
  ScannedPriorityQueue<TileCell> open;
  open.Enqueue(start, 0);
  cost[key(start)] = 0;
  while (open.Count() > 0) {
    TileCell current = *open.Dequeue();
    expanded->push_back(current);
    if (current == goal) {
      WorldRoute route;
      for (TileCell c = current; parent.contains(key(c)); c = parent[key(c)])
        route.push_front(map.GetCellCenterWorld(c));
      return route;
    }
    closed.insert(key(current));
    for (TileCell n : GetNeighbors(map, current)) {
      if (closed.contains(key(n)) || !IsWalkable(map, n)) continue;
      int newCost = cost[key(current)] + 1;
      if (cost.contains(key(n)) && newCost >= cost[key(n)]) continue;
      parent[key(n)] = current;
      cost[key(n)] = newCost;
      if (!open.Contains(n)) open.Enqueue(n, newCost + Heuristic(n, goal));
    }
  }
  return {};
}

// Every search FindPath may run gives the straightforward search's route and
// expansion order: over the dense copy (with and without the expansion order
// asked for, since an unreachable goal then answers without a search), and
// over the tilemap with either open list. Starts and goals fall on land and
// off the map as well; some seas have a second layer.
TEST(GridSearchTest, MatchesTheStraightforwardSearchOnRandomSeas) {
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const uint32_t landPercent = 10 + seed % 35;
    Tilemap map = MakeMap(-12, 11, -12, 11, [&](int, int) { return rng() % 100 >= landPercent; });
    const int layers = seed % 5 == 0 ? 2 : 1;
    for (int y = -12; y < 12 && layers == 2; ++y)
      for (int x = -12; x < 12; ++x)
        if (rng() % 100 >= landPercent) map.SetTile({x, y, 1});
    const auto sea = SeaSnapshot::Of(map);
    ASSERT_NE(sea, nullptr);
    auto cell = [&] { return TileCell{int(rng() % 28) - 14, int(rng() % 28) - 14, int(rng() % layers)}; };
    for (int trial = 0; trial < 6; ++trial) {
      TileCell start = cell(), goal = cell();
      SCOPED_TRACE(::testing::Message() << "from " << start.x << "," << start.y << "," << start.z << " to " << goal.x
                                        << "," << goal.y << "," << goal.z);
      Cells expected, fast, overTilemap, scanned;
      WorldRoute route = ReferenceFindPath(map, start, goal, &expected);
      ASSERT_EQ(FindPath(map, start, goal, &fast), route);
      ASSERT_EQ(fast, expected);
      ASSERT_EQ(FindPath(map, start, goal), route);
      ASSERT_EQ(sea->CanReach(start, goal), !route.empty());
      ASSERT_EQ(FindPathWith<SearchOpenList>(map, start, goal, &overTilemap), route);
      ASSERT_EQ(overTilemap, expected);
      ASSERT_EQ(FindPathWith<ScannedPriorityQueue<TileCell>>(map, start, goal, &scanned), route);
      ASSERT_EQ(scanned, expected);
    }
  }
}

// The dense copy is made per version of the tilemap: a search after a
// change sees the change, walls and new channels alike.
TEST(GridSearchTest, SearchesFollowAChangedTilemap) {
  // Two seas split by a wall at x = 0.
  Tilemap map = MakeMap(-6, 6, -6, 6, [](int x, int) { return x != 0; });
  const TileCell west{-3, 0, 0}, east{3, 0, 0};
  EXPECT_TRUE(FindPath(map, west, east).empty());
  const Vector3 onTheWall = map.GetCellCenterWorld({0, 0, 0});
  EXPECT_EQ(FindNearestWalkableCell(map, onTheWall, 3), (TileCell{1, 0, 0}));

  map.SetTile({0, 4, 0});  // a channel through the wall
  Cells expanded;
  const WorldRoute through = FindPath(map, west, east, &expanded);
  ASSERT_FALSE(through.empty());
  EXPECT_EQ(through, ReferenceFindPath(map, west, east, &expanded));
  EXPECT_EQ(FindPath(map, west, east), through);

  map.SetTile({0, 4, 0}, false);
  map.SetTile({1, 0, 0}, false);
  EXPECT_TRUE(FindPath(map, west, east).empty());
  EXPECT_EQ(FindNearestWalkableCell(map, onTheWall, 3), (TileCell{-1, 0, 0}));
  map.SetTile({0, 0, 0});
  EXPECT_EQ(FindNearestWalkableCell(map, onTheWall, 3), (TileCell{0, 0, 0}));
}

// The copy's records are stamped with a generation per search and wiped
// only when the generations run out, which this many searches of one sea
// pass more than once.
TEST(GridSearchTest, RecordsStayRightOverManySearchesOfOneSea) {
  std::mt19937 rng(99);
  Tilemap map = MakeMap(-8, 8, -8, 8, [&](int, int) { return rng() % 100 >= 30; });
  for (int search = 0; search < 400; ++search) {
    const TileCell start{int(rng() % 17) - 8, int(rng() % 17) - 8, 0}, goal{int(rng() % 17) - 8, int(rng() % 17) - 8, 0};
    Cells expected, fast;
    const WorldRoute route = FindPathWith<SearchOpenList>(map, start, goal, &expected);
    ASSERT_EQ(FindPath(map, start, goal, &fast), route) << "search " << search;
    ASSERT_EQ(fast, expected) << "search " << search;
  }
}

TEST(GridSearchTest, TilesSpreadTooFarAreSearchedOverTheTilemap) {
  Tilemap spread = OnlyCells({{-1000000, 0}, {-999999, 0}, {1000000, 0}});
  EXPECT_EQ(SeaSnapshot::Of(spread), nullptr);
  EXPECT_EQ(FindPath(spread, {-1000000, 0}, {-999999, 0}), Centres(spread, {{-999999, 0}}));
  EXPECT_TRUE(FindPath(spread, {-1000000, 0}, {1000000, 0}).empty());
  EXPECT_EQ(FindNearestWalkableCell(spread, spread.GetCellCenterWorld({999998, 1}), 2), (TileCell{1000000, 0, 0}));
  EXPECT_EQ(SeaSnapshot::Of(Tilemap()), nullptr) << "no tiles, no copy";
}

TEST(GridSearchTest, MatchesTheStraightforwardSearchOnALargeSeaFarFromTheOrigin) {
  std::mt19937 rng(7);
  Tilemap map = MakeMap(-1100, -951, 300, 449, [&](int, int) { return rng() % 100 >= 25; });
  for (int trial = 0; trial < 3; ++trial) {
    TileCell start{-1100 + int(rng() % 150), 300 + int(rng() % 150), 0};
    TileCell goal{-1100 + int(rng() % 150), 300 + int(rng() % 150), 0};
    Cells expected, fast;
    WorldRoute route = ReferenceFindPath(map, start, goal, &expected);
    EXPECT_EQ(FindPath(map, start, goal, &fast), route);
    EXPECT_EQ(fast, expected);
  }
}

TEST(GridSearchTest, CellsAtTheEdgeOfTheIntRange) {
  const TileCell corner{INT32_MAX, INT32_MIN, 0};
  // A step off the range stays where it is.
  EXPECT_EQ(GetNeighborsForTile(corner),
            (std::array<TileCell, 4>{{corner, {INT32_MAX - 1, INT32_MIN, 0}, {INT32_MAX, INT32_MIN + 1, 0}, corner}}));

  Tilemap map = OnlyCells({{INT32_MAX - 2, 0}, {INT32_MAX - 1, 0}, {INT32_MAX, 0}, {INT32_MIN, 0}});
  EXPECT_EQ(FindPath(map, {INT32_MAX - 2, 0}, {INT32_MAX, 0}),
            Centres(map, {{INT32_MAX - 1, 0}, {INT32_MAX, 0}}));
  // No wrap round to the other end of the range.
  EXPECT_TRUE(FindPath(map, {INT32_MAX - 2, 0}, {INT32_MIN, 0}).empty());
}

TEST(GridSearchTest, NeighboursInFixedOrder) {
  EXPECT_EQ(GetNeighborsForTile({3, -4, 2}),
            (std::array<TileCell, 4>{{{4, -4, 2}, {2, -4, 2}, {3, -3, 2}, {3, -5, 2}}}));

  Tilemap map = MakeMap(-5, 5, -5, 5, [](int x, int y) { return !((x == 1 && y == 0) || (x == 0 && y == -1)); });
  EXPECT_EQ(GetNeighbors(map, {0, 0}), (Cells{{-1, 0}, {0, 1}}));
  EXPECT_EQ(GetNeighbors(map, {3, 3}), (Cells{{4, 3}, {2, 3}, {3, 4}, {3, 2}}));
  EXPECT_TRUE(GetNeighbors(map, {0, 0, 1}).empty());
}

TEST(GridSearchTest, HeuristicIsTheLargerAxisDistance) {
  struct Case {
    TileCell a, b;
    int expected;
  };
  const Case cases[] = {
      {{0, 0}, {3, 1}, 3},     {{0, 0}, {-1, -5}, 5}, {{2, 2}, {2, 2}, 0},
      {{0, 0, 0}, {1, 1, 9}, 1},  // z takes no part
      {{INT32_MIN, 0}, {INT32_MAX, 0}, INT32_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(Heuristic(c.a, c.b), c.expected);
}

TEST(GridSearchTest, FindNearestWalkableCell) {
  struct Case {
    const char* what;
    Cells walkable;
    TileCell from;
    int maxRadius;
    TileCell expected;
  };
  const Case cases[] = {
      {"first in neighbour order of the nearest ring", {{1, 1}, {-1, 1}}, {0, 0}, 5, {1, 1}},
      {"fewer steps beat neighbour order", {{0, 1}, {-1, 0}}, {0, 0}, 5, {-1, 0}},
      {"nothing within the radius: the cell itself", {{6, 0}}, {0, 0}, 5, {0, 0}},
      {"a distance equal to the radius is inside", {{6, 0}}, {0, 0}, 6, {6, 0}},
      {"radius in y as well", {{0, -6}}, {0, 0}, 6, {0, -6}},
      {"a walkable cell is its own answer", {{2, 3}, {3, 3}}, {2, 3}, 5, {2, 3}},
      {"box is square, not a diamond", {{4, 4}}, {0, 0}, 4, {4, 4}},
      {"radius 0 looks nowhere else", {{1, 0}}, {0, 0}, 0, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tilemap map = OnlyCells(c.walkable);
    // A point off the centre of its cell: the cell containing it is the origin.
    Vector3 world = map.GetCellCenterWorld(c.from) + Vector3{0.7f, -0.9f, 0};
    EXPECT_EQ(FindNearestWalkableCell(map, world, c.maxRadius), c.expected);
  }
}

// The snap over the dense copy and the one with a flat visited map over the
// tilemap give what the sparse search gives, for points on and off the sea,
// outside the tiles' box and on a layer without tiles.
TEST(GridSearchTest, SnapsMatchTheSparseSearch) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const uint32_t landPercent = 70 + seed % 30;
    Tilemap map = MakeMap(-10, 9, -10, 9, [&](int, int) { return rng() % 100 >= landPercent; });
    // The same tiles with one far away, too spread for a dense copy.
    Tilemap spread = MakeMap(-10, 9, -10, 9, [&](int x, int y) { return map.HasTile({x, y, 0}); });
    spread.SetTile({50000000, 0, 0});
    ASSERT_EQ(SeaSnapshot::Of(spread), nullptr);
    for (int trial = 0; trial < 10; ++trial) {
      const Vector3 point{float(int(rng() % 60) - 30), float(int(rng() % 60) - 30), float(rng() % 3 == 0)};
      const int radius = int(rng() % 12) - 1;
      const TileCell expected = FindNearestWalkableCellSparse(map, point, radius);
      SCOPED_TRACE(::testing::Message() << "from " << point.x << "," << point.y << " within " << radius);
      ASSERT_EQ(FindNearestWalkableCell(map, point, radius), expected);
      ASSERT_EQ(FindNearestWalkableCell(spread, point, radius), expected);
    }
  }
}

}  // namespace
}  // namespace game
