/*
 * Checks that draws repeat for a seed and that integer and float ranges keep their bounds. The
 * first test goes through the shared source by way of InitState; the others use a local
 * RandomSource with a fixed seed, so their loops see the same values on each run and do not depend
 * on test order.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedGivesTheSameDraws) {
  auto draws = [](uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    // Integer and float draws alternate because both advance the same state.
    for (int i = 0; i < 20; ++i) {
      out.push_back(static_cast<float>(Random::Range(100, 999)));
      out.push_back(Random::Range(1.0f, 1.2f));
    }
    return out;
  };
  EXPECT_EQ(draws(1234), draws(1234));
  EXPECT_NE(draws(1234), draws(1235));
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
  RandomSource source(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = source.Range(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 9);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  // A span of 1 leaves a single possible result, whatever is drawn.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(source.Range(-5, -4), -5);
}

TEST(Random, IntRangeEdges) {
  RandomSource source(9);
  EXPECT_EQ(source.Range(5, 5), 5) << "empty range gives min";
  EXPECT_EQ(source.Range(5, 2), 5);
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    // The span is 2^32 - 1, too large for an int, so this exercises the 64-bit arithmetic in
    // Range.
    int v = source.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeIsClosed) {
  EXPECT_EQ(RandomSource::UnitFromBits(0), 0.0f);
  EXPECT_EQ(RandomSource::UnitFromBits(0xFFFFFFFFu), 1.0f);
  // The low 8 bits are dropped: 0x80000000 >> 8 is 8388608.
  EXPECT_EQ(RandomSource::UnitFromBits(0x80000000u), 8388608.0f / 16777215.0f);

  RandomSource source(11);
  // Both start outside the drawn range, on the wrong side, so the first draw replaces them.
  float lo = 2, hi = -2;
  for (int i = 0; i < 5000; ++i) {
    float v = source.Range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 0.99f);
  // Bounds given in reverse still limit the result to the interval between them.
  float reversed = source.Range(6.0f, 2.0f);
  EXPECT_GE(reversed, 2.0f);
  EXPECT_LE(reversed, 6.0f);
}

}  // namespace
}  // namespace engine
