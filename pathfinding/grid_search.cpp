#include "pathfinding/grid_search.h"

#include <algorithm>
#include <cstdlib>

#include "pathfinding/find_path.h"

namespace game {

bool IsWalkable(const engine::Tilemap& tilemap, TileCell position) { return tilemap.HasTile(position); }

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

int Heuristic(TileCell a, TileCell b) {
  int64_t dx = std::llabs(int64_t(a.x) - b.x);
  int64_t dy = std::llabs(int64_t(a.y) - b.y);
  return int(std::min<int64_t>(std::max(dx, dy), INT32_MAX));
}

WorldRoute FindPath(const engine::Tilemap& tilemap, TileCell start, TileCell goal,
                    std::vector<TileCell>* expansionOrder) {
  return FindPathWith<CellPriorityQueue>(tilemap, start, goal, expansionOrder);
}

namespace grid_detail {

WorldRoute BuildRoute(const engine::Tilemap& tilemap, const engine::CellGrid<SearchNode>& nodes, TileCell goal) {
  WorldRoute route;
  for (TileCell cell = goal;;) {
    const SearchNode& node = nodes.Get(cell);
    if (!node.HasParent()) break;
    route.push_front(tilemap.GetCellCenterWorld(cell));
    cell = Parent(cell, node.ParentDirection());
  }
  return route;
}

}  // namespace grid_detail

TileCell FindNearestWalkableCell(const engine::Tilemap& tilemap, engine::Vector3 worldPos, int maxRadius) {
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
      if (IsWalkable(tilemap, c)) return c;
      queue.push_back(c);
    }
  }
  return origin;
}

}  // namespace game
