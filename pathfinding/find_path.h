#pragma once
// The A* search behind FindPath, open to any open list with the queue's
// interface so that the fast queue and the scanned list run the same search.
#include <cstdint>
#include <vector>

#include "engine/cell_grid.h"
#include "pathfinding/grid_search.h"
#include "pathfinding/priority_queue.h"

namespace game {

namespace grid_detail {

inline constexpr TileCell kNeighborOffsets[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

// Wraps instead of overflowing, so that a cell at the edge of the int range
// still has defined (if useless) neighbours.
inline TileCell Neighbor(TileCell c, int direction) {
  const TileCell d = kNeighborOffsets[direction];
  return {int32_t(uint32_t(c.x) + uint32_t(d.x)), int32_t(uint32_t(c.y) + uint32_t(d.y)), c.z};
}

inline TileCell Parent(TileCell c, int direction) {
  const TileCell d = kNeighborOffsets[direction];
  return {int32_t(uint32_t(c.x) - uint32_t(d.x)), int32_t(uint32_t(c.y) - uint32_t(d.y)), c.z};
}

// The search's cost map, parent map and closed set in one record per cell.
// The parent is always the neighbour the cell was reached from, so it is
// kept as that step's direction.
struct SearchNode {
  static constexpr uint8_t kHasCost = 1, kClosed = 2, kParentShift = 2;
  int32_t cost;
  uint8_t flags;
  bool HasCost() const { return flags & kHasCost; }
  bool Closed() const { return flags & kClosed; }
  bool HasParent() const { return flags >> kParentShift; }
  int ParentDirection() const { return (flags >> kParentShift) - 1; }
};

class CellCounts {
 public:
  void Add(TileCell cell) { ++counts_.At(cell); }
  void Remove(TileCell cell) { --counts_.At(cell); }
  bool Has(TileCell cell) const { return counts_.Get(cell) > 0; }

 private:
  engine::CellGrid<int32_t> counts_;
};

inline int SaturatingPriority(int32_t cost, int heuristic) {
  int64_t p = int64_t(cost) + heuristic;
  return p > INT32_MAX ? INT32_MAX : int(p);
}

WorldRoute BuildRoute(const engine::Tilemap& tilemap, const engine::CellGrid<SearchNode>& nodes, TileCell goal);

}  // namespace grid_detail

using CellPriorityQueue = PriorityQueue<TileCell, grid_detail::CellCounts>;

template <class OpenList>
WorldRoute FindPathWith(const engine::Tilemap& tilemap, TileCell start, TileCell goal,
                        std::vector<TileCell>* expansionOrder = nullptr) {
  using grid_detail::SearchNode;
  engine::CellGrid<SearchNode> nodes;
  OpenList open;
  // start is not tested for walkability.
  open.Enqueue(start, 0);
  nodes.At(start) = {0, SearchNode::kHasCost};
  while (open.Count() > 0) {
    const TileCell current = *open.Dequeue();
    if (expansionOrder) expansionOrder->push_back(current);
    // The goal test is made on dequeue, never on discovery.
    if (current == goal) return grid_detail::BuildRoute(tilemap, nodes, goal);
    SearchNode& node = nodes.At(current);
    node.flags |= SearchNode::kClosed;
    const int32_t newCost = node.cost + 1;
    // GetNeighbors, inline so that each neighbour's direction is known.
    for (int direction = 0; direction < 4; ++direction) {
      const TileCell next = grid_detail::Neighbor(current, direction);
      if (!IsWalkable(tilemap, next)) continue;
      SearchNode& n = nodes.At(next);
      if (n.Closed()) continue;
      // Only a strictly smaller cost is taken.
      if (n.HasCost() && newCost >= n.cost) continue;
      n.cost = newCost;
      n.flags = uint8_t(SearchNode::kHasCost | ((direction + 1) << SearchNode::kParentShift));
      // A queued cell keeps its old priority; only cost and parent change.
      if (!open.Contains(next)) open.Enqueue(next, grid_detail::SaturatingPriority(newCost, Heuristic(next, goal)));
    }
  }
  return {};
}

}  // namespace game
