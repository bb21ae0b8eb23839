#pragma once
// A dense copy of a tilemap's walkability, made once per version of the
// tilemap, so that a search reads a flat array where it would otherwise ask
// the sparse tilemap at every step. Each layer of the copy spans the tiles'
// box with two rings of land round it: every neighbour of a cell that a
// search can expand lies inside, at index +-1 and +-width, with no bounds
// test. Sea regions (cells joined by four-neighbour steps on one layer) are
// labelled, so a goal outside the start's region is known unreachable at
// once, and a table of sea counts tells whether a box holds any sea.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/maths.h"
#include "engine/tilemap.h"

namespace game {

using TileCell = engine::Vector3Int;

class SeaSnapshot {
 public:
  // The copy of the tilemap's current tiles; null when it has no tiles or
  // they spread too far for a dense copy (callers then ask the tilemap).
  // The last few copies are kept, one per tilemap version; game thread only.
  static std::shared_ptr<const SeaSnapshot> Of(const engine::Tilemap& tilemap);

  // Cells with more than this many in their box get no dense copy.
  static constexpr int64_t kMaxCells = int64_t(1) << 22;
  // Rings of land round the tiles' box on every layer.
  static constexpr int32_t kBorder = 2;

  // The copy's lowest cell, rings included, and its extent.
  TileCell Origin() const { return {x0_, y0_, z0_}; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  size_t CellCount() const { return walkable_.size(); }

  // Inside the copy, rings included.
  bool Contains(TileCell c) const {
    return int64_t(c.x) - x0_ >= 0 && int64_t(c.x) - x0_ < width_ && int64_t(c.y) - y0_ >= 0 &&
           int64_t(c.y) - y0_ < height_ && int64_t(c.z) - z0_ >= 0 && int64_t(c.z) - z0_ < layers_;
  }
  // Inside the copy with all four neighbours inside too: every cell a search
  // may expand, since every walkable cell is one.
  bool ContainsWithNeighbours(TileCell c) const {
    return int64_t(c.x) - x0_ >= 1 && int64_t(c.x) - x0_ < width_ - 1 && int64_t(c.y) - y0_ >= 1 &&
           int64_t(c.y) - y0_ < height_ - 1 && int64_t(c.z) - z0_ >= 0 && int64_t(c.z) - z0_ < layers_;
  }
  // Only for cells that Contains.
  uint32_t Index(TileCell c) const {
    return uint32_t((int64_t(c.z - z0_) * height_ + (c.y - y0_)) * width_ + (c.x - x0_));
  }
  TileCell CellAt(uint32_t index) const {
    const uint32_t row = index / uint32_t(width_);
    return {x0_ + int32_t(index - row * uint32_t(width_)), y0_ + int32_t(row % uint32_t(height_)),
            z0_ + int32_t(row / uint32_t(height_))};
  }
  // A row number that counts on from layer to layer: index / width.
  uint32_t RowOf(uint32_t index) const;

  const uint8_t* Walkable() const { return walkable_.data(); }
  bool IsWalkable(TileCell c) const { return Contains(c) && walkable_[Index(c)]; }
  // The sea region of a walkable cell, from 1; 0 for land and for cells
  // outside the copy.
  int32_t Region(TileCell c) const { return Contains(c) ? region_[Index(c)] : 0; }

  // Whether FindPath from start can reach goal. Exact: false exactly when
  // the search would end without a route (start == goal included).
  bool CanReach(TileCell start, TileCell goal) const;

  // Whether any sea lies in the cells x in [minX, maxX], y in [minY, maxY]
  // on layer z.
  bool AnySeaIn(int32_t z, int64_t minX, int64_t maxX, int64_t minY, int64_t maxY) const;

  // The searches' records, one word per cell, kept with the copy so that
  // what the tiles give is written once and nothing is cleared between
  // searches; sea_search.cpp makes them on the first search and gives
  // their layout.
  struct SearchRecords {
    std::vector<uint32_t> cells;
    uint32_t generation = 0;
    // The index range of the cells stamped since the last wipe.
    uint32_t stampedLow = UINT32_MAX, stampedHigh = 0;
  };
  SearchRecords& Records() const { return records_; }

  explicit SeaSnapshot(const engine::Tilemap& tilemap);

 private:
  void LabelRegions();
  void CountSea();

  int32_t x0_ = 0, y0_ = 0, z0_ = 0;
  int32_t width_ = 0, height_ = 0, layers_ = 0;
  // index / width by a multiply: exact for every index below 2^32.
  uint64_t rowMagic_ = 0;
  std::vector<uint8_t> walkable_;
  std::vector<int32_t> region_;
  // Per layer, (width + 1) x (height + 1) prefix sums: entry (x, y) counts
  // the sea cells below row y and left of column x.
  std::vector<uint32_t> seaBelowLeft_;
  mutable SearchRecords records_;
};

inline uint32_t SeaSnapshot::RowOf(uint32_t index) const {
  return uint32_t((static_cast<unsigned __int128>(index) * rowMagic_) >> 64);
}

}  // namespace game
