/*
 * Stores tiles as bits, 64 cells of a row to a word, and converts between world points and cells.
 * SetTile is where the bits, the count, the version and the bounding box change together, so
 * whatever is cached against a version can trust it. A move carries all of that state across and
 * resets the source's count, version and box flag.
 */
#include "engine/tilemap.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {

int32_t FloorToCell(float offset, float size) {
  if (size == 0) return 0;
  // The division is in single precision so every client snaps alike.
  float v = std::floor(offset / size);
  // NaN fails both comparisons below, so it must be caught before the cast, which is undefined for
  // NaN and for values outside the int range.
  if (std::isnan(v)) return 0;
  if (v >= float(Tilemap::kCellLimit)) return Tilemap::kCellLimit;
  if (v <= -float(Tilemap::kCellLimit)) return -Tilemap::kCellLimit;
  return int32_t(v);
}

}  // namespace

Tilemap::Tilemap(Vector3 cellSize, Vector3 origin) : cellSize_(cellSize), origin_(origin) {}

Tilemap::Tilemap(Tilemap&& other) noexcept { *this = std::move(other); }

Tilemap& Tilemap::operator=(Tilemap&& other) noexcept {
  if (this == &other) return *this;
  cellSize_ = other.cellSize_;
  origin_ = other.origin_;
  rows_ = std::move(other.rows_);
  tileCount_ = std::exchange(other.tileCount_, 0);
  // The source gets a fresh number, so results cached for its old tiles cannot match it.
  version_ = std::exchange(other.version_, NewVersion());
  boundsMin_ = other.boundsMin_;
  boundsMax_ = other.boundsMax_;
  hasBounds_ = std::exchange(other.hasBounds_, false);
  return *this;
}

uint64_t Tilemap::NewVersion() {
  static std::atomic<uint64_t> next{1};
  // Relaxed order is enough: the numbers need only be unique, not order other memory.
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Tilemap::SetTile(Vector3Int cell, bool present) {
  // Cell x = -1 gives bit 63 here and word -1 in RowKey, so negative cells pack like positive
  // ones.
  uint64_t bit = uint64_t(1) << (uint32_t(cell.x) & 63u);
  uint64_t& row = rows_.At(RowKey(cell));
  bool had = (row & bit) != 0;
  if (present == had) return;
  row ^= bit;
  tileCount_ += present ? 1 : -1;
  version_ = NewVersion();
  if (!present) return;
  if (!hasBounds_) {
    boundsMin_ = boundsMax_ = cell;
    hasBounds_ = true;
    return;
  }
  boundsMin_ = {std::min(boundsMin_.x, cell.x), std::min(boundsMin_.y, cell.y), std::min(boundsMin_.z, cell.z)};
  boundsMax_ = {std::max(boundsMax_.x, cell.x), std::max(boundsMax_.y, cell.y), std::max(boundsMax_.z, cell.z)};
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
