#pragma once
// Random numbers as the game draws them, from one seedable source so that
// tests repeat their draws.
#include <cstdint>

namespace engine {

// A xorshift128 generator; small, fast and the same on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint32_t seed);
  uint32_t NextUInt32();
  // An int in [min, maxExclusive), without bias; min when the range is empty.
  int Range(int min, int maxExclusive);
  // A float in [min, max], both ends included.
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value() { return UnitFromBits(NextUInt32()); }
  // Maps 0 to 0 and the largest draw to 1, in 2^24 even steps.
  static float UnitFromBits(uint32_t bits);

 private:
  uint32_t s_[4];
};

// The program's one source. It starts from an unpredictable seed; tests fix
// it with InitState.
class Random {
 public:
  static void InitState(uint32_t seed);
  // An unpredictable seed, from the entropy device and the clock.
  static uint32_t FreshSeed();
  static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static float Value() { return Source().Value(); }

 private:
  static RandomSource& Source();
};

}  // namespace engine
