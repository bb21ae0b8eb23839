#pragma once
// A sparse grid of one value per integer cell, stored in square chunks that
// are allocated on first write. Reading a cell never written gives a
// value-initialised T. Nearby cells share a chunk and the chunk last looked up
// is remembered, so a walk over neighbouring cells rarely hashes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/maths.h"

namespace engine {

struct CellHash {
  size_t operator()(Vector3Int c) const noexcept {
    uint64_t h = uint64_t(uint32_t(c.x)) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(uint32_t(c.y)) * 0xC2B2AE3D27D4EB4Full;
    h ^= uint64_t(uint32_t(c.z)) * 0x165667B19E3779F9ull;
    return size_t(h ^ (h >> 31));
  }
};

// Shift sets the chunk side: 2^Shift cells in x and in y, one z layer.
template <class T, int Shift = 5>
class CellGrid {
 public:
  static constexpr int32_t kSide = int32_t(1) << Shift;

  CellGrid() = default;
  CellGrid(const CellGrid&) = delete;
  CellGrid& operator=(const CellGrid&) = delete;
  CellGrid(CellGrid&& other) noexcept { *this = std::move(other); }
  CellGrid& operator=(CellGrid&& other) noexcept {
    if (this == &other) return *this;
    chunks_ = std::move(other.chunks_);
    other.chunks_.clear();
    cached_ = other.cached_;
    cachedKey_ = other.cachedKey_;
    other.cached_ = nullptr;
    return *this;
  }

  const T& Get(Vector3Int cell) const {
    static const T kDefault{};
    const Chunk* chunk = Find(ChunkOf(cell));
    return chunk ? (*chunk)[IndexIn(cell)] : kDefault;
  }

  T& At(Vector3Int cell) {
    Vector3Int key = ChunkOf(cell);
    Chunk* chunk = Find(key);
    if (!chunk) {
      auto& slot = chunks_[key];
      slot = std::make_unique<Chunk>();
      chunk = slot.get();
      cachedKey_ = key;
      cached_ = chunk;
    }
    return (*chunk)[IndexIn(cell)];
  }

  size_t ChunkCount() const { return chunks_.size(); }

 private:
  using Chunk = std::array<T, size_t(kSide) * size_t(kSide)>;

  // Arithmetic shift and mask keep negative cells in their own chunks.
  static Vector3Int ChunkOf(Vector3Int c) { return {c.x >> Shift, c.y >> Shift, c.z}; }
  static size_t IndexIn(Vector3Int c) {
    return size_t(c.x & (kSide - 1)) | (size_t(c.y & (kSide - 1)) << Shift);
  }

  Chunk* Find(Vector3Int key) const {
    if (cached_ && cachedKey_ == key) return cached_;
    auto it = chunks_.find(key);
    if (it == chunks_.end()) return nullptr;
    cachedKey_ = key;
    cached_ = it->second.get();
    return cached_;
  }

  std::unordered_map<Vector3Int, std::unique_ptr<Chunk>, CellHash> chunks_;
  mutable Vector3Int cachedKey_;
  mutable Chunk* cached_ = nullptr;
};

}  // namespace engine
