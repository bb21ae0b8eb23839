// FindPath on a 600 x 600 open sea of one-unit cells, with the heap queue and
// with the scanned list as the open list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "pathfinding/find_path.h"
#include "pathfinding/scanned_priority_queue.h"

namespace {

using game::TileCell;

constexpr int kSide = 600;
constexpr TileCell kPocket{300, 300, 0};

const engine::Tilemap& OpenSea() {
  static const engine::Tilemap map = [] {
    engine::Tilemap m;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) m.SetTile({x, y, 0});
    return m;
  }();
  return map;
}

// The same sea with one cell walled in by a ring of land.
const engine::Tilemap& SeaWithSealedPocket() {
  static const engine::Tilemap map = [] {
    engine::Tilemap m;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        bool ring = std::max(std::abs(x - kPocket.x), std::abs(y - kPocket.y)) == 1;
        if (!ring) m.SetTile({x, y, 0});
      }
    return m;
  }();
  return map;
}

struct Search {
  const engine::Tilemap& (*map)();
  TileCell start, goal;
};

// (a) a 100-unit leg (80 by 60 cells), (b) corner to corner, (c) a goal
// that cannot be reached, so the whole sea is searched.
const Search kSearches[] = {
    {OpenSea, {250, 250, 0}, {330, 310, 0}},
    {OpenSea, {0, 0, 0}, {kSide - 1, kSide - 1, 0}},
    {SeaWithSealedPocket, {0, 0, 0}, kPocket},
};

template <class OpenList>
void BM_FindPath(benchmark::State& state) {
  const Search& s = kSearches[state.range(0)];
  const engine::Tilemap& map = s.map();
  for (auto _ : state) {
    auto route = game::FindPathWith<OpenList>(map, s.start, s.goal);
    benchmark::DoNotOptimize(route);
  }
  std::vector<TileCell> expanded;
  auto route = game::FindPath(map, s.start, s.goal, &expanded);
  state.counters["expanded"] = double(expanded.size());
  state.counters["route"] = double(route.size());
}

void Cases(benchmark::internal::Benchmark* b) {
  b->ArgName("search")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FindPath<game::SearchOpenList>)->Apply(Cases);
BENCHMARK(BM_FindPath<game::ScannedPriorityQueue<TileCell>>)->Apply(Cases)->Iterations(1);

}  // namespace
