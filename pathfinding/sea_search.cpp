#include "pathfinding/sea_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace game {

namespace {

// A search's record of a cell, one word, kept in the copy from search to
// search: generation (4 bits), which neighbours are sea (4 bits, one per
// direction), the direction of the step from the parent (2 bits), cost (22
// bits, as a copy has at most 2^22 cells). A record belongs to the current
// search only when it carries the search's generation, so nothing is
// cleared between searches. A cell's cost is set to 0 when it is closed:
// no step can improve on that, so closed needs no bit of its own. Land is
// never looked at, as no sea cell counts it among its sea neighbours.
constexpr uint32_t kCostMask = (uint32_t(1) << 22) - 1;
constexpr int kDirectionShift = 22;
constexpr int kSeaAroundShift = 24;
constexpr uint32_t kSeaAroundMask = uint32_t(15) << kSeaAroundShift;
constexpr int kGenerationShift = 28;
constexpr uint32_t kLastGeneration = 15;
static_assert(SeaSnapshot::kMaxCells <= int64_t(kCostMask) + 1, "every cost fits its bits");

// Begins a search: the generation it stamps its records with. The first
// search writes each cell's sea neighbours; after the last generation the
// records stamped since the last wipe are wiped back to them.
uint32_t BeginSearch(const SeaSnapshot& sea) {
  SeaSnapshot::SearchRecords& records = sea.Records();
  if (records.cells.empty()) {
    const uint8_t* walkable = sea.Walkable();
    const int64_t width = sea.Width(), height = sea.Height();
    const int64_t steps[4] = {1, -1, width, -width};
    records.cells.assign(sea.CellCount(), 0);
    for (size_t c = 0; c < sea.CellCount(); ++c) {
      const int64_t x = int64_t(c) % width, y = int64_t(c) / width % height;
      if (x < 1 || y < 1 || x >= width - 1 || y >= height - 1) continue;
      uint32_t around = 0;
      for (int d = 0; d < 4; ++d) around |= uint32_t(walkable[size_t(int64_t(c) + steps[d])]) << d;
      records.cells[c] = around << kSeaAroundShift;
    }
  }
  if (records.generation == kLastGeneration) {
    for (uint32_t c = records.stampedLow; c <= records.stampedHigh && c < records.cells.size(); ++c)
      records.cells[c] &= kSeaAroundMask;
    records.generation = 0;
    records.stampedLow = UINT32_MAX;
    records.stampedHigh = 0;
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

  const uint32_t generation = BeginSearch(sea);
  const uint32_t reached = generation << kGenerationShift;
  SeaSnapshot::SearchRecords& searchRecords = sea.Records();
  uint32_t* records = searchRecords.cells.data();
  // Cells are stamped at the start and when found; the range is kept
  // whichever way the search ends.
  uint32_t stampedLow = sea.Index(start), stampedHigh = stampedLow;
  struct KeepRange {
    SeaSnapshot::SearchRecords& records;
    const uint32_t &low, &high;
    ~KeepRange() {
      records.stampedLow = std::min(records.stampedLow, low);
      records.stampedHigh = std::max(records.stampedHigh, high);
    }
  } keepRange{searchRecords, stampedLow, stampedHigh};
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

  // Sea neighbour `direction` of a cell whose offsets to the goal are
  // (dx, dy). A cell of this search takes only a strictly smaller cost (a
  // closed one, at cost 0, none), and a queued cell keeps its old priority;
  // any other is new and queued.
  auto relax = [&](uint32_t cell, uint32_t newCost, uint32_t direction, int64_t dx, int64_t dy)
                   __attribute__((always_inline)) {
    const auto next = uint32_t(int64_t(cell) + steps[direction]);
    uint32_t& n = records[next];
    const uint32_t written = (n & kSeaAroundMask) | reached | direction << kDirectionShift | newCost;
    if ((n >> kGenerationShift) == generation) {
      if (newCost < (n & kCostMask)) n = written;
      return;
    }
    n = written;
    stampedLow = std::min(stampedLow, next);
    stampedHigh = std::max(stampedHigh, next);
    const int64_t h = std::min(std::max(Magnitude(dx), Magnitude(dy)), kMaxPriority);
    open.Enqueue(next, size_t(std::min(int64_t(newCost) + h, kMaxPriority) - base));
  };
  // The sea neighbours in `directions`, in neighbour order.
  auto expand = [&](uint32_t cell, uint32_t cost, uint32_t directions) __attribute__((always_inline)) {
    static constexpr int64_t kStepX[4] = {1, -1, 0, 0}, kStepY[4] = {0, 0, 1, -1};
    const int64_t row = sea.RowOf(cell);
    const int64_t dx = int64_t(cell) - row * width - goalColumn, dy = row - goalRow;
    for (; directions; directions &= directions - 1) {
      const auto direction = uint32_t(__builtin_ctz(directions));
      relax(cell, cost + 1, direction, dx + kStepX[direction], dy + kStepY[direction]);
    }
  };

  const uint32_t startIndex = sea.Index(start);
  // The start is closed from the outset; on land it is never looked at.
  uint32_t& startRecord = records[startIndex];
  startRecord = (startRecord & kSeaAroundMask) | reached;
  expand(startIndex, 0, (startRecord >> kSeaAroundShift) & 15);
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
    uint32_t& record = records[cell];
    const uint32_t cost = record & kCostMask;
    record &= ~kCostMask;
    // The parent is closed, so the step back to it is never looked at.
    const uint32_t back = ((record >> kDirectionShift) & 3) ^ 1;
    expand(cell, cost, (record >> kSeaAroundShift) & 15 & ~(1u << back));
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
