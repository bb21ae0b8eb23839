/*
 * Checks the three picture rules of a player ship as plain functions, each against a table of
 * inputs and expected results, with most attention to the boundaries.
 */
#include "core/ship_sprites.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DirectionIndex, FourHeadingsWithZeroComponentsInTheLast) {
  struct Case {
    float dx, dy;
    int index;
  };
  // Negative zero counts as zero and gives 3, while even 1e-7 counts as a direction, since there
  // is no dead zone.
  const Case cases[] = {{1, 1, 0}, {-1, 1, 1}, {1, -1, 2}, {-1, -1, 3}, {0, 0, 3},
                        {0, 1, 3}, {1, 0, 3},  {-0.0f, 5, 3}, {1e-7f, 1e-7f, 0}};
  for (const Case& c : cases) EXPECT_EQ(DirectionIndex(c.dx, c.dy), c.index) << c.dx << "," << c.dy;
}

// 300001 of 1000000 is one point above the limit and not damaged; 0 of 0 is damaged because the
// limit itself is included.
TEST(UsesDamagedSprites, FromThirtyPercentOfMaximumHealthDown) {
  struct Case {
    int can, maksCan;
    bool damaged;
  };
  // 0.3 * 10 is 3.0000000000000004 in double: exactly 30 % counts as damaged.
  const Case cases[] = {{30, 100, true}, {31, 100, false}, {3, 10, true},  {0, 1, true},
                        {1, 1, false},   {300001, 1000000, false}, {-5, 100, true}, {0, 0, true}};
  for (const Case& c : cases) EXPECT_EQ(UsesDamagedSprites(c.can, c.maksCan), c.damaged) << c.can << "/" << c.maksCan;
}

TEST(ModelEffectIndex, OnlyTheModelsWithAnEffect) {
  struct Case {
    int model;
    std::optional<int> effect;
  };
  const Case cases[] = {{16, 0}, {18, 1}, {21, 2}, {22, 3}, {24, 4}, {29, 5}, {41, 6}, {54, 7},
                        {71, 8}, {88, 8}, {0, std::nullopt}, {17, std::nullopt}, {255, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ModelEffectIndex(c.model), c.effect) << c.model;
}

}  // namespace
}  // namespace game
