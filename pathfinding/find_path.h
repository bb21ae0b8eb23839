#pragma once
// The A* search straight over the tilemap, open to any open list with the
// queue's interface so that the fast queue and the scanned list run the same
// search; FindPath runs it where the tilemap has no dense copy.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "pathfinding/grid_search.h"
#include "pathfinding/priority_queue.h"

namespace game {

namespace grid_detail {

inline constexpr TileCell kNeighborOffsets[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

inline int32_t ClampedStep(int32_t v, int32_t d) {
  return int32_t(std::clamp<int64_t>(int64_t(v) + d, INT32_MIN, INT32_MAX));
}

// At the edge of the int range a step stays where it is, so every cell has
// four defined neighbours and a search never wraps round.
inline TileCell Neighbor(TileCell c, int direction) {
  const TileCell d = kNeighborOffsets[direction];
  return {ClampedStep(c.x, d.x), ClampedStep(c.y, d.y), c.z};
}

inline TileCell Parent(TileCell c, int direction) {
  const TileCell d = kNeighborOffsets[direction];
  return {ClampedStep(c.x, -d.x), ClampedStep(c.y, -d.y), c.z};
}

// The search's cost map, parent map and closed set in one record per cell,
// with the open list's count of queued entries and the cell's walkability
// beside them, so that one look-up answers every question about a cell.
struct SearchNode {
  static constexpr uint8_t kReached = 1, kClosed = 2, kWalkabilityKnown = 4, kWalkable = 8;
  int32_t cost;
  uint8_t state;
  // The direction (plus one) of the step from the parent; 0: no parent. The
  // parent is always the neighbour the cell was reached from.
  uint8_t parent;
  // A cell is queued only while it is not queued, and never once closed, so
  // it stands in the open list at most once.
  uint8_t queued;

  bool Reached() const { return state & kReached; }
  bool Closed() const { return state & kClosed; }
};

// The records of one search. They sit in square chunks, so that cells near
// each other share cache lines, under a dense directory of chunks that grows
// as the search spreads. A search stays on the layer of its start, and only
// the start and sea cells open new chunks, so the directory spans the
// explored part of one sea region; land-only chunks are never allocated.
class SearchWindow {
 public:
  explicit SearchWindow(TileCell start);

  // Null when the cell has no record yet.
  SearchNode* Find(TileCell c) const {
    const int64_t cx = int64_t(c.x >> kShift) - cx0_, cy = int64_t(c.y >> kShift) - cy0_;
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return nullptr;
    Chunk* chunk = directory_[size_t(cy * width_ + cx)];
    return chunk ? &(*chunk)[IndexIn(c)] : nullptr;
  }
  SearchNode& At(TileCell c) {
    if (SearchNode* n = Find(c)) return *n;
    return (*AddChunk(c))[IndexIn(c)];
  }
  const SearchNode& Get(TileCell c) const {
    static const SearchNode kNone{};
    const SearchNode* n = Find(c);
    return n ? *n : kNone;
  }

 private:
  static constexpr int kShift = 4;
  static constexpr int32_t kSide = int32_t(1) << kShift;
  using Chunk = std::array<SearchNode, size_t(kSide) * size_t(kSide)>;

  static size_t IndexIn(TileCell c) { return size_t(c.x & (kSide - 1)) | (size_t(c.y & (kSide - 1)) << kShift); }
  Chunk* AddChunk(TileCell c);

  // The directory's rectangle, in chunk coordinates.
  int64_t cx0_, cy0_, width_ = 1, height_ = 1;
  std::vector<Chunk*> directory_;
  std::vector<std::unique_ptr<Chunk>> chunks_;
};

// The record of a neighbour when it is walkable, else null. Walkability is
// read from the tilemap once per cell; a cell outside the rectangle is
// recorded only when walkable, so land never widens it.
inline SearchNode* WalkableNode(SearchWindow& window, const engine::Tilemap& tilemap, TileCell c) {
  SearchNode* n = window.Find(c);
  if (!n) {
    if (!IsWalkable(tilemap, c)) return nullptr;
    n = &window.At(c);
    n->state |= SearchNode::kWalkabilityKnown | SearchNode::kWalkable;
  } else if (!(n->state & SearchNode::kWalkabilityKnown)) {
    n->state |= uint8_t(SearchNode::kWalkabilityKnown | (IsWalkable(tilemap, c) ? SearchNode::kWalkable : 0));
  }
  return (n->state & SearchNode::kWalkable) ? n : nullptr;
}

// Queued-entry counts kept in the search's own records.
class SearchNodeCounts {
 public:
  explicit SearchNodeCounts(SearchWindow& window) : window_(&window) {}
  void Add(TileCell cell) { ++window_->At(cell).queued; }
  void Remove(TileCell cell) { --window_->At(cell).queued; }
  bool Has(TileCell cell) const { return window_->Get(cell).queued > 0; }
  // Records of queued cells were written long before the cells leave the
  // queue and have mostly left the cache by then.
  void Prefetch(TileCell cell) const { __builtin_prefetch(window_->Find(cell)); }

 private:
  SearchWindow* window_;
};

inline int SaturatingPriority(int32_t cost, int heuristic) {
  int64_t p = int64_t(cost) + heuristic;
  return p > INT32_MAX ? INT32_MAX : int(p);
}

WorldRoute BuildRoute(const engine::Tilemap& tilemap, const SearchWindow& window, TileCell goal);

}  // namespace grid_detail

// The open list FindPath uses.
using SearchOpenList = PriorityQueue<TileCell, grid_detail::SearchNodeCounts>;

// FindPath straight over the tilemap, with the open list given: the search
// FindPath runs when the tilemap's tiles spread too far for a dense copy,
// and the reference the copy's search must match.
template <class OpenList>
WorldRoute FindPathWith(const engine::Tilemap& tilemap, TileCell start, TileCell goal,
                        std::vector<TileCell>* expansionOrder = nullptr) {
  using grid_detail::SearchNode;
  grid_detail::SearchWindow window(start);
  auto open = [&] {
    if constexpr (std::is_constructible_v<OpenList, grid_detail::SearchNodeCounts>)
      return OpenList(grid_detail::SearchNodeCounts(window));
    else
      return OpenList();
  }();
  // start is not tested for walkability.
  open.Enqueue(start, 0);
  window.At(start).cost = 0;
  window.At(start).state |= SearchNode::kReached;
  while (open.Count() > 0) {
    const TileCell current = *open.Dequeue();
    if (expansionOrder) expansionOrder->push_back(current);
    // The goal test is made on dequeue, never on discovery.
    if (current == goal) return grid_detail::BuildRoute(tilemap, window, goal);
    SearchNode& node = window.At(current);
    node.state |= SearchNode::kClosed;
    const int32_t newCost = node.cost + 1;
    // GetNeighbors, inline so that each neighbour's direction is known.
    for (int direction = 0; direction < 4; ++direction) {
      const TileCell next = grid_detail::Neighbor(current, direction);
      SearchNode* n = grid_detail::WalkableNode(window, tilemap, next);
      if (!n) continue;
      // Closed cells are skipped; of the others only a strictly smaller cost
      // is taken.
      if (n->Closed() | (n->Reached() & (newCost >= n->cost))) continue;
      n->cost = newCost;
      n->state |= SearchNode::kReached;
      n->parent = uint8_t(direction + 1);
      // A queued cell keeps its old priority; only cost and parent change.
      if (!open.Contains(next)) open.Enqueue(next, grid_detail::SaturatingPriority(newCost, Heuristic(next, goal)));
    }
  }
  return {};
}

// FindNearestWalkableCell straight over the tilemap with a sparse visited
// set, for any radius.
TileCell FindNearestWalkableCellSparse(const engine::Tilemap& tilemap, engine::Vector3 worldPos, int maxRadius);

}  // namespace game
