// FindPath on 600 x 600 seas of one-unit cells: the search over the dense
// copy of the tilemap that FindPath uses, the search straight over the
// tilemap with the bucket queue, and with the scanned list as the open list.
// Each case first checks that FindPath gives the scanned-list search's route
// and expansion order. Then the snap of a point to the nearest sea cell
// within 500 cells, with FindNearestWalkableCell and the search with a
// sparse visited set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "pathfinding/find_path.h"
#include "pathfinding/scanned_priority_queue.h"

namespace {

using game::TileCell;

constexpr int kSide = 600;
constexpr TileCell kPocket{300, 300, 0};

engine::Tilemap Sea(bool (*open)(int x, int y)) {
  engine::Tilemap m;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (open(x, y)) m.SetTile({x, y, 0});
  return m;
}

const engine::Tilemap& OpenSea() {
  static const engine::Tilemap map = Sea([](int, int) { return true; });
  return map;
}

// The same sea with one cell walled in by a ring of land.
const engine::Tilemap& SeaWithSealedPocket() {
  static const engine::Tilemap map =
      Sea([](int x, int y) { return std::max(std::abs(x - kPocket.x), std::abs(y - kPocket.y)) != 1; });
  return map;
}

// 30 % of the cells land at random, with the corners' 3 x 3 kept clear so
// that both lie in the one large sea region.
const engine::Tilemap& SeaWithRandomLand() {
  static const engine::Tilemap map = [] {
    std::mt19937 rng(16);
    engine::Tilemap m;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const bool corner = (x < 3 || x >= kSide - 3) && (y < 3 || y >= kSide - 3);
        if (rng() % 100 >= 30 || corner) m.SetTile({x, y, 0});
      }
    return m;
  }();
  return map;
}

struct Search {
  const engine::Tilemap& (*map)();
  TileCell start, goal;
};

// (0) a 100-unit leg (80 by 60 cells), (1) corner to corner, (2) a goal
// that cannot be reached, which the old search answered by searching the
// whole sea, (3) corner to corner through random land.
const Search kSearches[] = {
    {OpenSea, {250, 250, 0}, {330, 310, 0}},
    {OpenSea, {0, 0, 0}, {kSide - 1, kSide - 1, 0}},
    {SeaWithSealedPocket, {0, 0, 0}, kPocket},
    {SeaWithRandomLand, {0, 0, 0}, {kSide - 1, kSide - 1, 0}},
};

// The scanned-list search is slow, so its route and expansion order are
// worked out once per case.
struct Expected {
  bool known = false;
  game::WorldRoute route;
  std::vector<TileCell> expanded;
};

const Expected& ScannedResult(int64_t index) {
  static Expected results[std::size(kSearches)];
  Expected& e = results[index];
  if (!e.known) {
    const Search& s = kSearches[index];
    e.route = game::FindPathWith<game::ScannedPriorityQueue<TileCell>>(s.map(), s.start, s.goal, &e.expanded);
    e.known = true;
  }
  return e;
}

void BM_FindPath(benchmark::State& state) {
  const Search& s = kSearches[state.range(0)];
  const engine::Tilemap& map = s.map();
  const Expected& expected = ScannedResult(state.range(0));
  std::vector<TileCell> expanded;
  const game::WorldRoute traced = game::FindPath(map, s.start, s.goal, &expanded);
  if (traced != expected.route || expanded != expected.expanded || game::FindPath(map, s.start, s.goal) != expected.route) {
    state.SkipWithError("FindPath differs from the scanned-list search");
    return;
  }
  for (auto _ : state) {
    auto route = game::FindPath(map, s.start, s.goal);
    benchmark::DoNotOptimize(route);
  }
  state.counters["expanded"] = double(expanded.size());
  state.counters["route"] = double(traced.size());
}

template <class OpenList>
void BM_FindPathOverTilemap(benchmark::State& state) {
  const Search& s = kSearches[state.range(0)];
  const engine::Tilemap& map = s.map();
  for (auto _ : state) {
    auto route = game::FindPathWith<OpenList>(map, s.start, s.goal);
    benchmark::DoNotOptimize(route);
  }
}

void Cases(benchmark::internal::Benchmark* b) {
  b->ArgName("search")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FindPath)->Apply(Cases);
BENCHMARK(BM_FindPathOverTilemap<game::SearchOpenList>)->Apply(Cases);
BENCHMARK(BM_FindPathOverTilemap<game::ScannedPriorityQueue<TileCell>>)->Apply(Cases)->Iterations(1);

// Two strips of sea 1100 cells apart, and a point between them.
const engine::Tilemap& TwoStrips() {
  static const engine::Tilemap map = [] {
    engine::Tilemap m;
    for (int y = 0; y < 1200; ++y)
      for (int x : {0, 1, 1149, 1150}) m.SetTile({x, y, 0});
    return m;
  }();
  return map;
}

// (0) no sea within 500 cells of (600, 600), (1) the nearest sea exactly
// 500 cells off, so the search spans its whole diamond.
const engine::Vector3 kSnapPoints[] = {{600.5f, 600.5f, 0}, {649.5f, 600.5f, 0}};

template <TileCell (*Snap)(const engine::Tilemap&, engine::Vector3, int)>
void BM_Snap500(benchmark::State& state) {
  const engine::Tilemap& map = TwoStrips();
  const engine::Vector3 point = kSnapPoints[state.range(0)];
  const TileCell expected = game::FindNearestWalkableCellSparse(map, point, 500);
  if (Snap(map, point, 500) != expected) {
    state.SkipWithError("the snap differs from the sparse search");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(Snap(map, point, 500));
  state.counters["walkable"] = game::IsWalkable(map, expected);
}

void SnapCases(benchmark::internal::Benchmark* b) {
  b->ArgName("point")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Snap500<game::FindNearestWalkableCell>)->Apply(SnapCases);
BENCHMARK(BM_Snap500<game::FindNearestWalkableCellSparse>)->Apply(SnapCases);

}  // namespace
