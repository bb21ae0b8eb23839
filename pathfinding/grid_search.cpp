/*
 * Routes ships over a tilemap and snaps world points to walkable cells. Both jobs prefer the dense
 * SeaSnapshot of the tilemap and fall back to searching the tilemap itself when there is none.
 * Either way the result must be identical, because clients compute routes separately. The fallback
 * route search keeps its records in a SearchWindow, from whose parent directions BuildRoute
 * recovers the path.
 */
#include "pathfinding/grid_search.h"

#include <algorithm>
#include <cstdlib>

#include "engine/cell_grid.h"
#include "pathfinding/find_path.h"
#include "pathfinding/sea_search.h"
#include "pathfinding/sea_snapshot.h"

namespace game {

std::array<TileCell, 4> GetNeighborsForTile(TileCell current) {
  return {grid_detail::Neighbor(current, 0), grid_detail::Neighbor(current, 1),
          grid_detail::Neighbor(current, 2), grid_detail::Neighbor(current, 3)};
}

std::vector<TileCell> GetNeighbors(const engine::Tilemap& tilemap, TileCell current) {
  std::vector<TileCell> result;
  for (TileCell n : GetNeighborsForTile(current))
    if (IsWalkable(tilemap, n)) result.push_back(n);
  return result;
}

WorldRoute FindPath(const engine::Tilemap& tilemap, TileCell start, TileCell goal,
                    std::vector<TileCell>* expansionOrder) {
  if (auto sea = SeaSnapshot::Of(tilemap)) return FindPathOnSea(tilemap, *sea, start, goal, expansionOrder);
  return FindPathWith<SearchOpenList>(tilemap, start, goal, expansionOrder);
}

namespace grid_detail {

// The shift rounds down for negative cells too, so cell -1 falls in chunk -1, not chunk 0. The
// single slot stays null until a record is first asked for.
SearchWindow::SearchWindow(TileCell start)
    : cx0_(start.x >> kShift), cy0_(start.y >> kShift), directory_(1, nullptr) {}

// The directory at least doubles toward a chunk outside it, so that copying
// it stays a small share of the search.
SearchWindow::Chunk* SearchWindow::AddChunk(TileCell c) {
  const int64_t cx = c.x >> kShift, cy = c.y >> kShift;
  auto extend = [](int64_t v, int64_t& origin, int64_t& size) {
    // Growth goes toward v and keeps the opposite edge fixed. From origin 0 and size 2, v = 2
    // gives 0..3, while v = -1 gives origin 1 - 4 + 1 = -2, covering -2..1.
    if (v >= origin && v < origin + size) return;
    const int64_t lo = std::min(origin, v), hi = std::max(origin + size - 1, v);
    const int64_t newSize = std::max(size * 2, hi - lo + 1);
    origin = v < origin ? hi - newSize + 1 : lo;
    size = newSize;
  };
  // Worked out in locals because the copy below still needs the old origin and width to place each
  // chunk.
  int64_t x0 = cx0_, y0 = cy0_, width = width_, height = height_;
  extend(cx, x0, width);
  extend(cy, y0, height);
  if (width != width_ || height != height_) {
    std::vector<Chunk*> directory(size_t(width * height), nullptr);
    for (int64_t y = 0; y < height_; ++y)
      for (int64_t x = 0; x < width_; ++x)
        directory[size_t((y + cy0_ - y0) * width + (x + cx0_ - x0))] = directory_[size_t(y * width_ + x)];
    cx0_ = x0;
    cy0_ = y0;
    width_ = width;
    height_ = height;
    directory_ = std::move(directory);
  }
  // make_unique zeroes the records, so new cells start unreached and without a parent. Each chunk
  // has its own allocation, so pointers to records survive later growth.
  chunks_.push_back(std::make_unique<Chunk>());
  Chunk* chunk = chunks_.back().get();
  directory_[size_t((cy - cy0_) * width_ + (cx - cx0_))] = chunk;
  return chunk;
}

// Walks back from goal until a cell without a parent. That is the start, which is closed before
// its neighbours are expanded and so never gains one.
WorldRoute BuildRoute(const engine::Tilemap& tilemap, const SearchWindow& window, TileCell goal) {
  WorldRoute route;
  for (TileCell cell = goal;;) {
    const SearchNode& node = window.Get(cell);
    if (node.parent == 0) break;
    route.push_front(tilemap.GetCellCenterWorld(cell));
    cell = Parent(cell, node.parent - 1);
  }
  return route;
}

}  // namespace grid_detail

TileCell FindNearestWalkableCell(const engine::Tilemap& tilemap, engine::Vector3 worldPos, int maxRadius) {
  if (maxRadius > kMaxFlatSnapRadius) return FindNearestWalkableCellSparse(tilemap, worldPos, maxRadius);
  if (auto sea = SeaSnapshot::Of(tilemap)) return FindNearestWalkableCellOnSea(tilemap, *sea, worldPos, maxRadius);
  const TileCell origin = tilemap.WorldToCell(worldPos);
  if (IsWalkable(tilemap, origin)) return origin;
  return NearestWalkableInBox(origin, maxRadius, [&](int64_t x, int64_t y) {
    return IsWalkable(tilemap, {int32_t(x), int32_t(y), origin.z});
  });
}

TileCell FindNearestWalkableCellSparse(const engine::Tilemap& tilemap, engine::Vector3 worldPos, int maxRadius) {
  const TileCell origin = tilemap.WorldToCell(worldPos);
  if (IsWalkable(tilemap, origin)) return origin;
  std::deque<TileCell> queue{origin};
  engine::CellGrid<uint8_t> visited;
  visited.At(origin) = 1;
  while (!queue.empty()) {
    const TileCell cell = queue.front();
    queue.pop_front();
    for (TileCell c : GetNeighborsForTile(cell)) {
      // Marked before the radius test, so a cell outside the box is never
      // looked at again.
      uint8_t& seen = visited.At(c);
      if (seen) continue;
      seen = 1;
      if (std::llabs(int64_t(c.x) - origin.x) > maxRadius || std::llabs(int64_t(c.y) - origin.y) > maxRadius) continue;
      // Tested on discovery, so neighbour order breaks ties: with (1,1) and (-1,1) open around
      // (0,0), expanding (1,0) first returns (1,1).
      if (IsWalkable(tilemap, c)) return c;
      queue.push_back(c);
    }
  }
  // This cell is unwalkable, so callers cannot take the result as sea without testing it.
  return origin;
}

}  // namespace game
