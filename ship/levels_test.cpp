/*
 * Pins the level tables and the components that use them. The plain tests walk each threshold one
 * point below it and exactly at it, which catches both a changed number and a comparison that
 * slips from "at or above" to "above". The scene tests then check that bonuses are rebuilt on each
 * call and that the experience bars receive the right band.
 */
#include "ship/levels.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/ui_slider.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// Every threshold, one point below it and at it: a threshold counts from
// the point it names.
TEST(Levels, PlayerLevelAndItsBandAtEveryThreshold) {
  // A separate copy of the numbers, so that an accidental edit of the table in use fails here
  // instead of changing both sides.
  const int64_t thresholds[] = {10000, 60000, 240000, 650000, 1500000, 4500000, 10000000, 20000000, 40000000};
  EXPECT_EQ(KullaniciLevelHesapla(0), 1);
  for (int level = 2; level <= 10; ++level) {
    // Level 2 starts at the first threshold, hence level - 2: for level 4 this is index 2, 240000.
    const int64_t from = thresholds[level - 2];
    EXPECT_EQ(KullaniciLevelHesapla(from - 1), level - 1) << from;
    EXPECT_EQ(KullaniciLevelHesapla(from), level) << from;
    // One point below a threshold the last one reached is the entry before it, level - 3. Level 2
    // has no earlier entry, so the lower limit is 0.
    EXPECT_EQ(LevelHesaplaAltLimitDondur(from - 1), level == 2 ? 0 : thresholds[level - 3]) << from;
    EXPECT_EQ(LevelHesaplaAltLimitDondur(from), from) << from;
  }
  struct Case {
    int level;
    ExperienceBand band;
  };
  // Levels outside 1 to 10 take the nearest end: -3 behaves like 1 and 11 like 10. Level 10 starts
  // at 0, unlike level 9 before it.
  const Case bands[] = {{-3, {0, 10000}},        {1, {0, 10000}},           {2, {10000, 60000}},
                        {5, {650000, 1500000}},   {9, {20000000, 40000000}}, {10, {0, 40000000}},
                        {11, {0, 40000000}}};
  for (const Case& c : bands) EXPECT_EQ(LevelBandi(c.level), c.band) << "level " << c.level;
  // The maximum moves on exactly at a threshold: 19999999 still aims for 20000000, and 20000000
  // already aims for 40000000. Past the last threshold it stays at 40000000.
  EXPECT_EQ(LevelHesaplaDondur(9999), 10000);
  EXPECT_EQ(LevelHesaplaDondur(19999999), 20000000);
  EXPECT_EQ(LevelHesaplaDondur(20000000), 40000000);
  EXPECT_EQ(LevelHesaplaDondur(90000000), 40000000);
}

TEST(Levels, EliteProfileLevelAtEveryThreshold) {
  const int64_t thresholds[] = {120000,   250000,   500000,   1125000,   1800000,   3500000,   5175000,  6900000,
                                9000000,  14250000, 20250000, 28500000,  37500000,  46500000,  56000000, 66000000,
                                76500000, 92000000, 110000000, 130000000, 200000000, 280000000, 400000000};
  EXPECT_EQ(ElitPuanProfilLeveliniHesapla(0), 1);
  for (int level = 2; level <= 24; ++level) {
    const int64_t from = thresholds[level - 2];
    EXPECT_EQ(ElitPuanProfilLeveliniHesapla(from - 1), level - 1) << from;
    EXPECT_EQ(ElitPuanProfilLeveliniHesapla(from), level) << from;
  }
  // Five billion does not fit in 32 bits, so this also fails if the points are narrowed on the way
  // to the search.
  EXPECT_EQ(ElitPuanProfilLeveliniHesapla(int64_t{5000000000}), 24);
}

TEST(Levels, WarRankAtEveryThreshold) {
  // Begins at 200, the start of rank 1, so rank r is found at index r - 1. The start of rank 0,
  // 100, is checked separately below.
  const int32_t thresholds[] = {
      200,    300,    400,    500,    1000,   1500,   2000,   2500,   3000,   5000,   7000,   9000,   11000,
      13000,  15000,  17000,  19000,  21000,  23000,  25000,  30000,  35000,  40000,  45000,  50000,  55000,
      60000,  65000,  70000,  80000,  90000,  100000, 110000, 120000, 130000, 140000, 150000, 160000, 170000,
      180000, 190000, 200000, 210000, 220000, 230000, 240000, 250000, 260000, 270000, 290000, 310000, 330000,
      350000, 370000, 400000, 430000, 460000, 490000, 520000, 550000, 575000, 600000};
  EXPECT_EQ(SavasPuanLeveliniHesapla(-5), -1);
  EXPECT_EQ(SavasPuanLeveliniHesapla(99), -1);
  EXPECT_EQ(SavasPuanLeveliniHesapla(100), 0);
  for (int rank = 1; rank <= 62; ++rank) {
    const int32_t from = thresholds[rank - 1];
    EXPECT_EQ(SavasPuanLeveliniHesapla(from - 1), rank - 1) << from;
    EXPECT_EQ(SavasPuanLeveliniHesapla(from), rank) << from;
  }
  // Fixed pairs that do not depend on the loop's indexing: 3000 is the tenth threshold, so its
  // rank is 9.
  EXPECT_EQ(SavasPuanLeveliniHesapla(3000), 9);
  EXPECT_EQ(SavasPuanLeveliniHesapla(25000), 20);
  EXPECT_EQ(SavasPuanLeveliniHesapla(260000), 48);
}

TEST(Levels, ShipLevelBonuses) {
  struct Case {
    int32_t id;
    ShipLevelBonus bonus;
  };
  // Ids 0, 28 and -1 have no row and must give an all-zero bonus. Floats are compared exactly,
  // which works because both sides come from the same literals without arithmetic.
  const Case cases[] = {
      {0, {}},
      {1, {0, 5, 10000, 2.5f, 0}},
      {4, {25, 40, 55000, 15.0f, 0}},
      {18, {375, 71, 90000, 17.8f, 0.02f}},
      {21, {450, 80, 97500, 18.4f, 0.04f}},
      {8888, {450, 80, 97500, 18.4f, 0.04f}},
      {27, {600, 98, 112500, 19.6f, 0.09f}},
      {28, {}},
      {9999, {2500, 250000, 500000, 250.0f, 0.06f}},
      {-1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShipLevelBonusOf(c.id), c.bonus) << "ship level " << c.id;
}

// Needs a connected ship because the bonuses read the level from the Player on the same object,
// and the bars live on GameManager's object.
class LevelsSceneTest : public ::testing::Test {
 protected:
  LevelsSceneTest() { EXPECT_TRUE(game.ConnectWithShip()); }
  testkit::GameFixture game;
};

TEST_F(LevelsSceneTest, TheBonusesAreWrittenAfreshOnEveryCallWithTheEventSharesOnTop) {
  Player& ship = *game.gm().MyShip;
  auto& bonuses = *ship.GetComponent<ShipLevelBonuses>();
  ship.hangiElitGemiKullaniyor = 18;
  bonuses.leoBonus = 1;
  bonuses.virgoBonus = 2;  // only 1 is on
  bonuses.ElitPuanLeveliniHesapla(0);
  EXPECT_EQ(bonuses.elitPuanTopYeriBonusu, 71);
  // The expected value is the same single-precision sum in the same order, so exact equality
  // holds. Virgo's 0.05 must be missing, since its flag is 2.
  EXPECT_EQ(bonuses.elitPuanTopYuzdeHasar, 0.02f + 0.07f);
  // Level 0 removes the row's bonuses, but the Leo flag is still 1. Two calls in a row must leave
  // 0.07; adding to the old value would give 0.14.
  ship.hangiElitGemiKullaniyor = 0;
  bonuses.ElitPuanLeveliniHesapla(0);
  bonuses.ElitPuanLeveliniHesapla(0);
  EXPECT_EQ(bonuses.elitPuanTopYeriBonusu, 0);
  EXPECT_EQ(bonuses.elitPuanCanBonus, 0);
  EXPECT_EQ(bonuses.elitPuanTopYuzdeHasar, 0.07f) << "the share does not grow from call to call";
}

TEST_F(LevelsSceneTest, TheExperienceBarsTakeTheirLevelsBand) {
  auto& bars = *game.gm().GetComponent<ExperienceBars>();
  bars.LevelHesapla(10);
  for (auto* bar : {bars.TecrubeSlider.get(), bars.MobilTecrubeSlider.get(), bars.ProfilTecrubePuaniSlider.get()}) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minValue(), 0) << "level 10 fills the bar from 0";
    EXPECT_EQ(bar->maxValue(), 40000000);
  }
  EXPECT_EQ(bars.maxtecrubepuan, 40000000);
  // Moves down from level 10, so the minimum has to rise from 0 to 60000 while the maximum falls
  // to 240000.
  bars.LevelHesapla(3);
  EXPECT_EQ(bars.TecrubeSlider->minValue(), 60000);
  EXPECT_EQ(bars.TecrubeSlider->maxValue(), 240000);
  // The points are past the last threshold, so the profile bar takes the level 10 band while the
  // others stay on level 3.
  bars.LevelHesaplaProfil(45000000);
  EXPECT_EQ(bars.ProfilTecrubePuaniSlider->minValue(), 0);
  EXPECT_EQ(bars.ProfilTecrubePuaniSlider->maxValue(), 40000000);
  EXPECT_EQ(bars.TecrubeSlider->maxValue(), 240000) << "the profile's band is the profile bar's alone";
}

}  // namespace
}  // namespace game
