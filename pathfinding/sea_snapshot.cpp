#include "pathfinding/sea_snapshot.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {

namespace {

// The copies kept, most recently used first: one for the world and room for
// a few more (tests and tools make many small tilemaps).
constexpr size_t kKept = 4;

bool FitsDense(const engine::Tilemap& tilemap) {
  if (tilemap.TileCount() == 0) return false;
  const engine::Vector3Int lo = tilemap.BoundsMin(), hi = tilemap.BoundsMax();
  const int64_t minX = int64_t(lo.x) - SeaSnapshot::kBorder, maxX = int64_t(hi.x) + SeaSnapshot::kBorder;
  const int64_t minY = int64_t(lo.y) - SeaSnapshot::kBorder, maxY = int64_t(hi.y) + SeaSnapshot::kBorder;
  constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min(), kIntMax = std::numeric_limits<int32_t>::max();
  // Cells at the edge of the int range have clamped neighbours, which the
  // flat layout cannot express.
  if (minX < kIntMin || minY < kIntMin || maxX > kIntMax || maxY > kIntMax) return false;
  const int64_t width = maxX - minX + 1, height = maxY - minY + 1, layers = int64_t(hi.z) - lo.z + 1;
  if (width > SeaSnapshot::kMaxCells || height > SeaSnapshot::kMaxCells || layers > SeaSnapshot::kMaxCells)
    return false;
  return width * height <= SeaSnapshot::kMaxCells && width * height * layers <= SeaSnapshot::kMaxCells;
}

}  // namespace

std::shared_ptr<const SeaSnapshot> SeaSnapshot::Of(const engine::Tilemap& tilemap) {
  struct Kept {
    uint64_t version = 0;
    std::shared_ptr<const SeaSnapshot> snapshot;
  };
  thread_local std::array<Kept, kKept> kept;
  const uint64_t version = tilemap.Version();
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i].version != version || !kept[i].snapshot) continue;
    std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1);
    return kept[0].snapshot;
  }
  if (!FitsDense(tilemap)) return nullptr;
  std::rotate(kept.begin(), kept.end() - 1, kept.end());
  kept[0] = {version, std::make_shared<const SeaSnapshot>(tilemap)};
  return kept[0].snapshot;
}

SeaSnapshot::SeaSnapshot(const engine::Tilemap& tilemap) {
  const engine::Vector3Int lo = tilemap.BoundsMin(), hi = tilemap.BoundsMax();
  x0_ = lo.x - kBorder;
  y0_ = lo.y - kBorder;
  z0_ = lo.z;
  width_ = hi.x - lo.x + 1 + 2 * kBorder;
  height_ = hi.y - lo.y + 1 + 2 * kBorder;
  layers_ = hi.z - lo.z + 1;
  rowMagic_ = ~uint64_t(0) / uint64_t(width_) + 1;
  walkable_.assign(size_t(width_) * size_t(height_) * size_t(layers_), 0);
  size_t i = 0;
  for (int32_t z = 0; z < layers_; ++z)
    for (int32_t y = 0; y < height_; ++y)
      for (int32_t x = 0; x < width_; ++x, ++i) {
        const bool ring = x < kBorder || y < kBorder || x >= width_ - kBorder || y >= height_ - kBorder;
        walkable_[i] = !ring && tilemap.HasTile({x0_ + x, y0_ + y, z0_ + z});
      }
  LabelRegions();
  CountSea();
}

// A flood fill from each unlabelled sea cell in index order; the land rings
// stop it at every layer's edge.
void SeaSnapshot::LabelRegions() {
  region_.assign(walkable_.size(), 0);
  const int64_t steps[4] = {1, -1, width_, -int64_t(width_)};
  std::vector<uint32_t> stack;
  int32_t label = 0;
  for (uint32_t first = 0; first < walkable_.size(); ++first) {
    if (!walkable_[first] || region_[first]) continue;
    region_[first] = ++label;
    stack.push_back(first);
    while (!stack.empty()) {
      const uint32_t cell = stack.back();
      stack.pop_back();
      for (int64_t step : steps) {
        const auto next = uint32_t(int64_t(cell) + step);
        if (!walkable_[next] || region_[next]) continue;
        region_[next] = label;
        stack.push_back(next);
      }
    }
  }
}

void SeaSnapshot::CountSea() {
  const size_t stride = size_t(width_) + 1, perLayer = stride * (size_t(height_) + 1);
  seaBelowLeft_.assign(perLayer * size_t(layers_), 0);
  for (int32_t z = 0; z < layers_; ++z) {
    uint32_t* sums = &seaBelowLeft_[size_t(z) * perLayer];
    const uint8_t* cells = &walkable_[size_t(z) * size_t(width_) * size_t(height_)];
    for (int32_t y = 0; y < height_; ++y) {
      uint32_t inRow = 0;
      for (int32_t x = 0; x < width_; ++x) {
        inRow += cells[size_t(y) * size_t(width_) + size_t(x)];
        sums[size_t(y + 1) * stride + size_t(x + 1)] = sums[size_t(y) * stride + size_t(x + 1)] + inRow;
      }
    }
  }
}

bool SeaSnapshot::AnySeaIn(int32_t z, int64_t minX, int64_t maxX, int64_t minY, int64_t maxY) const {
  if (int64_t(z) - z0_ < 0 || int64_t(z) - z0_ >= layers_) return false;
  const int64_t x1 = std::max<int64_t>(minX - x0_, 0), x2 = std::min<int64_t>(maxX - x0_ + 1, width_);
  const int64_t y1 = std::max<int64_t>(minY - y0_, 0), y2 = std::min<int64_t>(maxY - y0_ + 1, height_);
  if (x1 >= x2 || y1 >= y2) return false;
  const size_t stride = size_t(width_) + 1;
  const uint32_t* sums = &seaBelowLeft_[size_t(z - z0_) * stride * (size_t(height_) + 1)];
  auto at = [&](int64_t x, int64_t y) { return sums[size_t(y) * stride + size_t(x)]; };
  return at(x2, y2) - at(x1, y2) - at(x2, y1) + at(x1, y1) > 0;
}

bool SeaSnapshot::CanReach(TileCell start, TileCell goal) const {
  // Only walkable cells are ever queued, and the start only leaves its
  // layer's box through walkable neighbours.
  if (start == goal || start.z != goal.z) return false;
  const int32_t target = Region(goal);
  if (target == 0) return false;
  if (Region(start) == target) return true;
  // A start on land reaches the regions of its walkable neighbours; one in
  // the outer ring or outside the copy has none.
  if (!ContainsWithNeighbours(start)) return false;
  for (TileCell d : {TileCell{1, 0, 0}, TileCell{-1, 0, 0}, TileCell{0, 1, 0}, TileCell{0, -1, 0}})
    if (Region({start.x + d.x, start.y + d.y, start.z}) == target) return true;
  return false;
}

}  // namespace game
