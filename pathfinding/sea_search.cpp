#include "pathfinding/sea_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

// A search's record of a cell, one word, kept in the copy from search to
// search: generation (7 bits), closed (1 bit), the direction of the step
// from the parent (2 bits), cost (22 bits, as a copy has at most 2^22
// cells). A record belongs to the current search only when it carries the
// search's generation, so nothing is cleared between searches; land
// carries a generation no search uses, so one look-up tells it apart too.
constexpr uint32_t kCostMask = (uint32_t(1) << 22) - 1;
constexpr int kDirectionShift = 22;
constexpr uint32_t kClosed = uint32_t(1) << 24;
constexpr int kGenerationShift = 25;
constexpr uint32_t kLandGeneration = 127;
constexpr uint32_t kLand = kLandGeneration << kGenerationShift;
static_assert(SeaSnapshot::kMaxCells <= int64_t(kCostMask) + 1, "every cost fits its bits");

// Begins a search: the generation it stamps its records with. After the
// last one every record of sea is cleared once.
uint32_t BeginSearch(SeaSnapshot::SearchRecords& records) {
  if (records.generation + 1 >= kLandGeneration) {
    for (uint32_t& r : records.cells)
      if (r >> kGenerationShift != kLandGeneration) r = 0;
    records.generation = 0;
  }
  return ++records.generation;
}

// The open list: a first-in first-out bucket per priority, so entries leave
// in ascending (priority, order of enqueueing), as from PriorityQueue.
// Priorities are kept relative to the start's estimate, below which none
// can fall: a step changes the estimate by at most one and adds one to the
// cost. A cell is queued only while neither queued nor closed, so a record
// that is reached but not closed stands for a queued cell.
class OpenBuckets {
 public:
  void Reset() {
    for (size_t i = 0; i < used_; ++i) {
      buckets_[i].items.clear();
      buckets_[i].head = 0;
    }
    used_ = 0;
    lowest_ = SIZE_MAX;
    count_ = 0;
  }
  bool Empty() const { return count_ == 0; }

  void Enqueue(uint32_t cell, size_t priority) {
    if (priority >= buckets_.size()) buckets_.resize(std::max(priority + 1, buckets_.size() * 2));
    buckets_[priority].items.push_back(cell);
    used_ = std::max(used_, priority + 1);
    lowest_ = std::min(lowest_, priority);
    ++count_;
  }

  // The records of a cell and of its neighbours above and below are asked
  // for a few cells before it leaves, as they have mostly left the cache by
  // then.
  uint32_t Dequeue(const uint32_t* records, int64_t width) {
    while (buckets_[lowest_].head == buckets_[lowest_].items.size()) ++lowest_;
    Bucket& b = buckets_[lowest_];
    const uint32_t cell = b.items[b.head++];
    if (b.head + kPrefetchDistance < b.items.size()) {
      const uint32_t* ahead = records + b.items[b.head + kPrefetchDistance];
      __builtin_prefetch(ahead, 1);
      __builtin_prefetch(ahead + width, 1);
      __builtin_prefetch(ahead - width, 1);
    }
    --count_;
    return cell;
  }

 private:
  static constexpr size_t kPrefetchDistance = 12;
  struct Bucket {
    std::vector<uint32_t> items;
    size_t head = 0;
  };
  std::vector<Bucket> buckets_;
  size_t used_ = 0, lowest_ = SIZE_MAX;
  size_t count_ = 0;
};

OpenBuckets& Open() {
  thread_local OpenBuckets open;
  return open;
}

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

WorldRoute FindPathOnSea(const engine::Tilemap& tilemap, const SeaSnapshot& sea, TileCell start, TileCell goal,
                         std::vector<TileCell>* expansionOrder) {
  if (!expansionOrder && !sea.CanReach(start, goal)) return {};
  if (expansionOrder) expansionOrder->push_back(start);
  // Outside the copy's inner part a start has no walkable neighbour, so the
  // search ends with it.
  if (start == goal || !sea.ContainsWithNeighbours(start)) return {};

  SeaSnapshot::SearchRecords& searchRecords = sea.Records(kLand);
  const uint32_t reached = BeginSearch(searchRecords) << kGenerationShift;
  const uint32_t generation = reached >> kGenerationShift;
  uint32_t* records = searchRecords.cells.data();
  OpenBuckets& open = Open();
  open.Reset();
  const int64_t width = sea.Width();
  const int64_t steps[4] = {1, -1, width, -width};

  // Cells are told by their index; the estimate needs a cell's column and
  // its row counted on across layers, so the goal is put in those terms on
  // the start's layer (the estimate takes no account of z).
  const TileCell origin = sea.Origin();
  const int64_t goalColumn = int64_t(goal.x) - origin.x;
  const int64_t goalRow = int64_t(goal.y) - origin.y + int64_t(start.z - origin.z) * sea.Height();
  const uint32_t goalIndex = sea.Contains(goal) ? sea.Index(goal) : UINT32_MAX;
  const int64_t base = Heuristic(start, goal);
  constexpr int64_t kMaxPriority = INT32_MAX;

  // Neighbour `direction` of a cell whose offsets to the goal are (dx, dy).
  auto relax = [&](uint32_t cell, uint32_t newCost, uint32_t direction, int64_t dx, int64_t dy)
                   __attribute__((always_inline)) {
    const auto next = uint32_t(int64_t(cell) + steps[direction]);
    uint32_t& n = records[next];
    const uint32_t of = n >> kGenerationShift;
    const uint32_t written = reached | direction << kDirectionShift | newCost;
    if (of == generation) {
      // Closed cells are skipped; of the others only a strictly smaller
      // cost is taken, and a queued cell keeps its old priority.
      if (!(n & kClosed) && newCost < (n & kCostMask)) n = written;
      return;
    }
    if (of == kLandGeneration) return;
    n = written;
    const int64_t h = std::min(std::max(Magnitude(dx), Magnitude(dy)), kMaxPriority);
    open.Enqueue(next, size_t(std::min(int64_t(newCost) + h, kMaxPriority) - base));
  };
  auto expand = [&](uint32_t cell, uint32_t cost) __attribute__((always_inline)) {
    const int64_t row = sea.RowOf(cell);
    const int64_t dx = int64_t(cell) - row * width - goalColumn, dy = row - goalRow;
    relax(cell, cost + 1, 0, dx + 1, dy);
    relax(cell, cost + 1, 1, dx - 1, dy);
    relax(cell, cost + 1, 2, dx, dy + 1);
    relax(cell, cost + 1, 3, dx, dy - 1);
  };

  const uint32_t startIndex = sea.Index(start);
  // A start on land keeps its land mark: no search may take it for sea.
  if (records[startIndex] != kLand) records[startIndex] = reached | kClosed;
  expand(startIndex, 0);
  while (!open.Empty()) {
    const uint32_t cell = open.Dequeue(records, width);
    if (expansionOrder) expansionOrder->push_back(sea.CellAt(cell));
    if (cell == goalIndex) {
      WorldRoute route;
      for (uint32_t c = cell; c != startIndex;) {
        route.push_front(tilemap.GetCellCenterWorld(sea.CellAt(c)));
        c = uint32_t(int64_t(c) - steps[(records[c] >> kDirectionShift) & 3]);
      }
      return route;
    }
    records[cell] |= kClosed;
    expand(cell, records[cell] & kCostMask);
  }
  return {};
}

TileCell FindNearestWalkableCellOnSea(const engine::Tilemap& tilemap, const SeaSnapshot& sea, engine::Vector3 worldPos,
                                      int maxRadius) {
  const TileCell origin = tilemap.WorldToCell(worldPos);
  if (sea.IsWalkable(origin)) return origin;
  const int64_t r = std::max(maxRadius, -1);
  // No sea in the box: the search could only end where it began.
  if (!sea.AnySeaIn(origin.z, int64_t(origin.x) - r, int64_t(origin.x) + r, int64_t(origin.y) - r,
                    int64_t(origin.y) + r))
    return origin;
  const TileCell seaOrigin = sea.Origin();
  const int64_t width = sea.Width(), height = sea.Height();
  const uint8_t* layer = sea.Walkable() + size_t(int64_t(origin.z) - seaOrigin.z) * size_t(width * height);
  return NearestWalkableInBox(origin, maxRadius, [&](int64_t x, int64_t y) {
    x -= seaOrigin.x;
    y -= seaOrigin.y;
    return x >= 0 && y >= 0 && x < width && y < height && layer[y * width + x];
  });
}

}  // namespace game
