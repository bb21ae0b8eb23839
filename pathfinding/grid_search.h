#pragma once
// Grid operations of every ship that finds its own route: walkability, the
// four-neighbour rule, the distance estimate, the A* search and the snap of a
// world point to a walkable cell. Routes are never sent over the network:
// every client computes them from the same destination and tilemap, so every
// order and tie-break here must be the same on all of them. The ship classes
// forward to these with their own tilemap.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/maths.h"
#include "engine/tilemap.h"

namespace game {

using TileCell = engine::Vector3Int;
// World points in sailing order, front first.
using WorldRoute = std::deque<engine::Vector3>;

// A cell is open sea exactly when the tilemap has a tile there.
inline bool IsWalkable(const engine::Tilemap& tilemap, TileCell position) { return tilemap.HasTile(position); }

// (x+1, y), (x-1, y), (x, y+1), (x, y-1), each on the z of current.
std::array<TileCell, 4> GetNeighborsForTile(TileCell current);
// The same four in the same order, less the unwalkable ones.
std::vector<TileCell> GetNeighbors(const engine::Tilemap& tilemap, TileCell current);

// max(|dx|, |dy|); z takes no part. Computed wide so that no pair of cells
// overflows.
inline int Heuristic(TileCell a, TileCell b) {
  int64_t dx = std::llabs(int64_t(a.x) - b.x);
  int64_t dy = std::llabs(int64_t(a.y) - b.y);
  return int(std::min<int64_t>(std::max(dx, dy), INT32_MAX));
}

// The cell centres of the four-neighbour route from start to goal, without
// start and ending with goal; empty when start equals goal or goal cannot be
// reached. expansionOrder, when given, receives each cell as it is dequeued.
WorldRoute FindPath(const engine::Tilemap& tilemap, TileCell start, TileCell goal,
                    std::vector<TileCell>* expansionOrder = nullptr);

// The cell of worldPos when walkable, else the first walkable cell a
// breadth-first search meets within maxRadius cells in x and in y, else the
// (unwalkable) cell of worldPos.
TileCell FindNearestWalkableCell(const engine::Tilemap& tilemap, engine::Vector3 worldPos, int maxRadius);

}  // namespace game
