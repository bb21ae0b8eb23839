#pragma once
// A rectangular tile grid in the world's x, y plane. A cell either has a tile
// or not; the game reads a tile as open sea. Cell (0, 0, 0) has its lower
// corner at the origin; a cell's centre lies half a cell inside in x and y and
// on the cell's own layer in z.
#include <cstdint>

#include "engine/cell_grid.h"
#include "engine/maths.h"

namespace engine {

class Tilemap {
 public:
  // World-to-cell saturates at this magnitude, so that a cell of any world
  // point, even an absurd one, still has neighbours within the int range.
  static constexpr int32_t kCellLimit = int32_t(1) << 30;

  // Cells of one world unit, origin at the world origin.
  Tilemap() = default;
  // A zero z size puts every world point on layer 0.
  Tilemap(Vector3 cellSize, Vector3 origin);
  // A moved-from tilemap is left empty, with a version of its own.
  Tilemap(Tilemap&& other) noexcept;
  Tilemap& operator=(Tilemap&& other) noexcept;

  Vector3 CellSize() const { return cellSize_; }
  Vector3 Origin() const { return origin_; }

  void SetTile(Vector3Int cell, bool present = true);
  bool HasTile(Vector3Int cell) const {
    return (rows_.Get(RowKey(cell)) >> (uint32_t(cell.x) & 63u)) & 1u;
  }
  int64_t TileCount() const { return tileCount_; }
  // Changes with every change of the tiles. No two tilemaps, and no two
  // states of one, ever share a value, so whatever was worked out from the
  // tiles under one version still holds while the version is the same.
  uint64_t Version() const { return version_; }
  // A box holding every tile set since the tilemap was made (it does not
  // shrink when tiles are cleared); meaningless while TileCount() is 0.
  Vector3Int BoundsMin() const { return boundsMin_; }
  Vector3Int BoundsMax() const { return boundsMax_; }

  // NaN coordinates give cell 0 on their axis.
  Vector3Int WorldToCell(Vector3 world) const;
  Vector3 GetCellCenterWorld(Vector3Int cell) const;

 private:
  // One bit per tile: each stored value holds 64 cells of one row.
  static Vector3Int RowKey(Vector3Int cell) { return {cell.x >> 6, cell.y, cell.z}; }

  Vector3 cellSize_{1, 1, 1};
  Vector3 origin_{};
  CellGrid<uint64_t> rows_;
  int64_t tileCount_ = 0;
  uint64_t version_ = NewVersion();
  Vector3Int boundsMin_{}, boundsMax_{};
  bool hasBounds_ = false;

  static uint64_t NewVersion();
};

}  // namespace engine
