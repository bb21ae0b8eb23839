#include "engine/tilemap.h"

#include <cmath>

namespace engine {

namespace {

int32_t FloorToCell(float offset, float size) {
  if (size == 0) return 0;
  // The division is in single precision so every client snaps alike.
  float v = std::floor(offset / size);
  if (std::isnan(v)) return 0;
  if (v >= float(Tilemap::kCellLimit)) return Tilemap::kCellLimit;
  if (v <= -float(Tilemap::kCellLimit)) return -Tilemap::kCellLimit;
  return int32_t(v);
}

}  // namespace

Tilemap::Tilemap(Vector3 cellSize, Vector3 origin) : cellSize_(cellSize), origin_(origin) {}

void Tilemap::SetTile(Vector3Int cell, bool present) {
  uint64_t bit = uint64_t(1) << (uint32_t(cell.x) & 63u);
  uint64_t& row = rows_.At(RowKey(cell));
  bool had = (row & bit) != 0;
  if (present == had) return;
  row ^= bit;
  tileCount_ += present ? 1 : -1;
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const {
  return {FloorToCell(world.x - origin_.x, cellSize_.x),
          FloorToCell(world.y - origin_.y, cellSize_.y),
          FloorToCell(world.z - origin_.z, cellSize_.z)};
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const {
  return {origin_.x + (float(cell.x) + 0.5f) * cellSize_.x,
          origin_.y + (float(cell.y) + 0.5f) * cellSize_.y,
          origin_.z + float(cell.z) * cellSize_.z};
}

}  // namespace engine
