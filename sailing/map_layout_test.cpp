/*
 * Checks the layout arithmetic against tables of hand-worked values, without a scene or a ship.
 * The cases favour the edges of each range of map numbers and the fallbacks beyond them. The two
 * roam point tests instead draw many random points and check the bounds that each must keep, after
 * seeding the generator so that a failure can be repeated.
 */
#include "sailing/map_layout.h"

#include <gtest/gtest.h>

#include "engine/random.h"

namespace game {
namespace {

TEST(MapLayout, CentreOfEveryKindOfMap) {
  struct Case {
    int map;
    engine::Vector3 centre;
  };
  // Map 20 has column 19 % 4 = 3 and row 19 / 4 = 4, so its centre is (18000 + 1245, 24000 +
  // 1245). Maps 21 and 101 have no centre of their own and get map 1's.
  const Case cases[] = {
      {1, {1245, 1245, 0}},       {4, {19245, 1245, 0}},      {5, {1245, 7245, 0}},
      {20, {19245, 25245, 0}},    {51, {25245, 1245, 0}},     {52, {31245, 1245, 0}},
      {53, {37245, 1245, 0}},     {21, {1245, 1245, 0}},      {101, {1245, 1245, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(HaritaOrtaNoktasiDondur(c.map), c.centre) << "map " << c.map;
}

TEST(MapLayout, LevelAndLabel) {
  struct Case {
    int map;
    int level;
    std::string label;
  };
  // Two maps share a level: 19 and 20 both give 10, as (20 + 1) / 2 drops its half. The special
  // maps have names but still count as level 1.
  const Case cases[] = {
      {1, 1, "1/1"},  {2, 1, "1/2"},   {3, 2, "2/1"},          {19, 10, "10/1"},     {20, 10, "10/2"},
      {0, 1, "1/1"},  {21, 1, "1/1"},  {51, 1, "Raid PVE"},    {52, 1, "Raid PVP"},  {53, 1, "S&B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetHarita(c.map), c.level) << "map " << c.map;
    EXPECT_EQ(GetMapCoordinate(std::to_string(c.map)), c.label) << "map " << c.map;
  }
  EXPECT_EQ(GetMapCoordinate("01"), "1/1") << "only the plain decimal text is a map";
  EXPECT_EQ(GetMapCoordinate(""), "1/1");
}

TEST(MapLayout, BonusRoomsOnTheirGrid) {
  EXPECT_EQ(BonusRoomCentre(101), (engine::Vector2{24500, 6500}));
  // Room 107 is the seventh and last of the first column; 108 starts the next one.
  EXPECT_EQ(BonusRoomCentre(107), (engine::Vector2{24500, 18500}));
  EXPECT_EQ(BonusRoomCentre(108), (engine::Vector2{26500, 6500}));
  EXPECT_EQ(BonusRoomCentre(110), (engine::Vector2{26500, 10500}));
  EXPECT_EQ(BonusRoomCentre(156), (engine::Vector2{38500, 18500}));
  EXPECT_EQ(BonusRoomCentre(157), (engine::Vector2{24500, 6500}));
  EXPECT_EQ(BonusRoomCentre(255), (engine::Vector2{24500, 6500}));
}

TEST(MapLayout, WhichWorldMapHoldsAPoint) {
  struct Case {
    int x, y, map;
  };
  // The points sit on both sides of the sea's edges: x = 2490 is inside and 2491 outside, y = 5
  // inside and 4 outside. The last one, x = 24000, is past the fourth column, where the raid maps
  // begin.
  const Case cases[] = {
      {0, 5, 1},          {2490, 2495, 1},   {2491, 100, 0},    {100, 4, 0},      {100, 2496, 0},
      {6000, 6005, 6},    {8490, 8495, 6},   {12000, 5, 3},     {18000, 5, 4},    {20490, 26495, 20},
      {20491, 26495, 0},  {100, 26496, 0},   {-1, 100, 0},      {24000, 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HangiHaritaDondur(c.x, c.y), c.map) << c.x << ", " << c.y;
}

// The island box is inclusive on both ends; a point is redrawn only when it
// lies inside on both axes.
TEST(MapLayout, RoamPointsStayOffTheFleetIslandButNotOffItsRows) {
  struct Box {
    int map, x, y, w;
  };
  // The first and last maps of each island width, 688 and 698, written out here so that a slip in
  // the table shows.
  const Box boxes[] = {{5, 450, 6268, 688}, {12, 19098, 12313, 688}, {13, 1756, 19722, 698}, {20, 19139, 24361, 698}};
  engine::Random::InitState(7);
  for (const Box& b : boxes) {
    const engine::Vector2 origin = WorldMapOrigin(b.map);
    // Counts points level with the island on x but clear of it on y. A redraw that rejected a
    // match on either axis alone would leave this at 0.
    int sharedColumn = 0;
    for (int draw = 0; draw < 2000; ++draw) {
      const engine::Vector3 p = FiloAdasiDisindaSpawnKonumDondur(b.map);
      ASSERT_GE(p.x, origin.x + 200);
      ASSERT_LT(p.x, origin.x + 2300);
      ASSERT_GE(p.y, origin.y + 200);
      ASSERT_LT(p.y, origin.y + 2300);
      const bool inX = p.x >= b.x && p.x <= b.x + b.w, inY = p.y >= b.y && p.y <= b.y + b.w;
      ASSERT_FALSE(inX && inY) << "map " << b.map << " point " << p.x << ", " << p.y;
      sharedColumn += inX ? 1 : 0;
    }
    EXPECT_GT(sharedColumn, 0) << "map " << b.map;
  }
}

TEST(MapLayout, RoamPointsOfTheSpecialAndOtherMaps) {
  struct Case {
    int map;
    int x0, y0;
  };
  // Map 25 follows the world formula beyond the fifth row: 24 % 4 = 0 and 24 / 4 = 6 give (0,
  // 36000).
  const Case cases[] = {{51, 24000, 0}, {52, 30000, 0}, {53, 36000, 0}, {1, 0, 0}, {3, 12000, 0}, {25, 0, 36000}};
  engine::Random::InitState(11);
  for (const Case& c : cases) {
    for (int draw = 0; draw < 200; ++draw) {
      const engine::Vector3 p = FiloAdasiDisindaSpawnKonumDondur(c.map);
      ASSERT_GE(p.x, c.x0 + 200) << "map " << c.map;
      ASSERT_LT(p.x, c.x0 + 2300) << "map " << c.map;
      ASSERT_GE(p.y, c.y0 + 200) << "map " << c.map;
      ASSERT_LT(p.y, c.y0 + 2300) << "map " << c.map;
      ASSERT_EQ(p.x, static_cast<float>(static_cast<int>(p.x))) << "draws are whole numbers";
    }
  }
}

}  // namespace
}  // namespace game
