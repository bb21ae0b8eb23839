#pragma once
// A sparse grid of one value per integer cell, stored in square chunks that
// are allocated on first write. Reading a cell never written gives a
// value-initialised T. Nearby cells share a chunk and the chunks last looked
// up are remembered, so a walk over neighbouring cells rarely hashes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/maths.h"

namespace engine {

struct CellHash {
  size_t operator()(Vector3Int c) const noexcept {
    uint64_t h = uint64_t(uint32_t(c.x)) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(uint32_t(c.y)) * 0xC2B2AE3D27D4EB4Full;
    h ^= uint64_t(uint32_t(c.z)) * 0x165667B19E3779F9ull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return size_t(h ^ (h >> 32));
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
    slots_ = std::move(other.slots_);
    chunks_ = std::move(other.chunks_);
    recent_ = other.recent_;
    other.slots_.clear();
    other.chunks_.clear();
    other.recent_ = {};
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
    if (!chunk) chunk = Insert(key);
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

  // The chunk directory is an open-addressed table with linear probing:
  // look-ups stay in a few cache lines where a node-based map would chase
  // pointers.
  struct Slot {
    Vector3Int key;
    Chunk* chunk = nullptr;
  };

  Chunk* Find(Vector3Int key) const {
    const Slot& recent = recent_[RecentIndex(key)];
    if (recent.chunk && recent.key == key) return recent.chunk;
    return FindInTable(key);
  }

  // Chunks looked up lately, one per position in a 4 x 4 tiling of chunk
  // coordinates, so that a chunk and its neighbours never push each other out.
  static size_t RecentIndex(Vector3Int key) { return size_t(key.x & 3) | (size_t(key.y & 3) << 2); }
  void Remember(Vector3Int key, Chunk* chunk) const { recent_[RecentIndex(key)] = {key, chunk}; }

  [[gnu::noinline]] Chunk* FindInTable(Vector3Int key) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t i = CellHash{}(key) & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (!slot.chunk) return nullptr;
      if (slot.key == key) {
        Remember(key, slot.chunk);
        return slot.chunk;
      }
    }
  }

  [[gnu::noinline]] Chunk* Insert(Vector3Int key) {
    if ((chunks_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    chunks_.push_back(std::make_unique<Chunk>());
    Chunk* chunk = chunks_.back().get();
    Place(key, chunk);
    Remember(key, chunk);
    return chunk;
  }

  void Place(Vector3Int key, Chunk* chunk) {
    const size_t mask = slots_.size() - 1;
    size_t i = CellHash{}(key) & mask;
    while (slots_[i].chunk) i = (i + 1) & mask;
    slots_[i] = {key, chunk};
  }

  void Rehash(size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old)
      if (slot.chunk) Place(slot.key, slot.chunk);
  }

  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<Chunk>> chunks_;
  mutable std::array<Slot, 16> recent_{};
};

}  // namespace engine
