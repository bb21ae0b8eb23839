#pragma once
// FindPath and FindNearestWalkableCell over a dense copy of the tilemap,
// which they use whenever the tilemap has one. Both give exactly what the
// searches straight over the tilemap give: route, expansion order and
// snapped cell alike.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/tilemap.h"
#include "pathfinding/grid_search.h"
#include "pathfinding/sea_snapshot.h"

namespace game {

// A goal the search cannot reach answers empty without a search, unless the
// caller asks for the expansion order, which only the search itself gives.
WorldRoute FindPathOnSea(const engine::Tilemap& tilemap, const SeaSnapshot& sea, TileCell start, TileCell goal,
                         std::vector<TileCell>* expansionOrder = nullptr);

// A visited bit per cell of the snap's box: 2 MiB at this radius. Larger
// radii take the sparse visited set.
inline constexpr int kMaxFlatSnapRadius = 2048;

// For maxRadius up to kMaxFlatSnapRadius. A box with no sea answers at
// once from the copy's sea counts.
TileCell FindNearestWalkableCellOnSea(const engine::Tilemap& tilemap, const SeaSnapshot& sea, engine::Vector3 worldPos,
                                      int maxRadius);

// The breadth-first part of FindNearestWalkableCell for an unwalkable
// origin and maxRadius up to kMaxFlatSnapRadius, with its visited set a
// flat bitmap over the box; walkable(x, y) tells a cell on origin's layer.
template <class Walkable>
TileCell NearestWalkableInBox(TileCell origin, int maxRadius, const Walkable& walkable) {
  const int64_t r = std::max(maxRadius, -1);
  // The box, cut to the int range: past its edge a step stays where it is,
  // on a cell already visited.
  constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min(), kIntMax = std::numeric_limits<int32_t>::max();
  const int64_t minX = std::max(int64_t(origin.x) - r, kIntMin), maxX = std::min(int64_t(origin.x) + r, kIntMax);
  const int64_t minY = std::max(int64_t(origin.y) - r, kIntMin), maxY = std::min(int64_t(origin.y) + r, kIntMax);
  if (minX > maxX || minY > maxY) return origin;
  const int64_t side = maxX - minX + 1, rows = maxY - minY + 1;
  std::vector<uint64_t> visited(size_t((side * rows + 63) / 64), 0);
  auto firstVisit = [&](int64_t bit) {
    uint64_t& word = visited[size_t(bit >> 6)];
    const uint64_t mask = uint64_t(1) << (bit & 63);
    if (word & mask) return false;
    word |= mask;
    return true;
  };
  // Box-relative (x, y) packed in one word, in queue order.
  std::vector<uint64_t> queue;
  const int64_t ox = int64_t(origin.x) - minX, oy = int64_t(origin.y) - minY;
  firstVisit(oy * side + ox);
  queue.push_back(uint64_t(oy) << 32 | uint64_t(ox));
  for (size_t head = 0; head < queue.size(); ++head) {
    const int64_t x = int64_t(queue[head] & 0xFFFFFFFFu), y = int64_t(queue[head] >> 32);
    const int64_t nx[4] = {x + 1, x - 1, x, x};
    const int64_t ny[4] = {y, y, y + 1, y - 1};
    for (int i = 0; i < 4; ++i) {
      // A cell outside the box is never queued, whether marked or not.
      if (nx[i] < 0 || ny[i] < 0 || nx[i] >= side || ny[i] >= rows) continue;
      if (!firstVisit(ny[i] * side + nx[i])) continue;
      if (walkable(minX + nx[i], minY + ny[i])) return TileCell{int32_t(minX + nx[i]), int32_t(minY + ny[i]), origin.z};
      queue.push_back(uint64_t(ny[i]) << 32 | uint64_t(nx[i]));
    }
  }
  return origin;
}

}  // namespace game
