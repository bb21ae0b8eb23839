#include "engine/random.h"

#include <chrono>
#include <random>

namespace engine {

RandomSource::RandomSource(uint32_t seed) {
  // Spreads one word over the state; the multiplier is the usual one for
  // seeding a generator from a single value. The state is never all zero.
  s_[0] = seed;
  for (int i = 1; i < 4; ++i) s_[i] = s_[i - 1] * 1812433253u + 1u;
}

uint32_t RandomSource::NextUInt32() {
  uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-and-shift maps a draw onto the span; redrawing the few values
  // below the threshold removes the bias.
  uint64_t m = uint64_t{NextUInt32()} * span;
  uint32_t threshold = (0u - span) % span;
  while (static_cast<uint32_t>(m) < threshold) m = uint64_t{NextUInt32()} * span;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float RandomSource::UnitFromBits(uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }

float RandomSource::Range(float min, float max) {
  float lo = min < max ? min : max, hi = min < max ? max : min;
  float v = min + (max - min) * Value();
  // The sum can round just past an end.
  return v < lo ? lo : v > hi ? hi : v;
}

uint32_t Random::FreshSeed() {
  uint32_t seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    seed ^= std::random_device{}();
  } catch (...) {
    // No entropy device: the clock alone seeds.
  }
  return seed;
}

RandomSource& Random::Source() {
  static RandomSource source(FreshSeed());
  return source;
}

void Random::InitState(uint32_t seed) { Source() = RandomSource(seed); }

}  // namespace engine
