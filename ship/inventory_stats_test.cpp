/*
 * Checks the slot limits and combat stats against tables of expected numbers. The limit tests
 * first vary the deck level alone and then the other bonuses, one at a time and finally together.
 * The stats test compares field by field under a trace with the case's name, so a failure tells
 * both the case and the stat.
 */
#include "ship/inventory_stats.h"

#include <gtest/gtest.h>

#include "ship/bone_deck.h"

namespace game {
namespace {

TEST(SlotLimits, TheDeckFormulaChangesBetweenLevelsEightAndNine) {
  struct Case {
    int deck;
    BoneDeckSlots slots;
  };
  // The slots are in the order cannons, sails, masts. Level 8 gives no sails and level 9 gives
  // two, so these neighbouring rows pin the point where the formula changes.
  const Case cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 3}}, {8, {8, 0, 24}}, {9, {11, 2, 29}}, {16, {32, 16, 64}}};
  for (const Case& c : cases) {
    EXPECT_EQ(KemikGuverteYerleri(c.deck), c.slots) << "deck " << c.deck;
    // Everything but the deck stays 0, so each limit is just its base plus the deck's share.
    const SlotInputs in{.deck = c.deck};
    EXPECT_EQ(CannonLimit(in), 20 + c.slots.cannons) << "deck " << c.deck;
    EXPECT_EQ(SailLimit(in), 3 + c.slots.sails) << "deck " << c.deck;
    EXPECT_EQ(MastLimit(in), 30 + c.slots.masts) << "deck " << c.deck;
  }
}

TEST(SlotLimits, EachBonusAddsItsSlots) {
  struct Case {
    const char* what;
    SlotInputs in;
    int cannons, sails, masts;
  };
  // The last row fills SlotInputs in member order: deck 9, then 1 skill, 2 mojo, 1 booster, 15
  // blessing and 5 elite. That makes 64 cannons, 5 sails and 79 masts.
  const Case cases[] = {
      {"nothing", {}, 20, 3, 30},
      {"three skill slots", {.skillCannons = 3}, 23, 3, 30},
      {"mojo bonus of 4", {.mojoCannons = 4}, 24, 3, 30},
      {"two baron boosters", {.baronBoosters = 2}, 40, 3, 70},
      {"crystal blessing", {.blessingCannons = 15}, 35, 3, 30},
      {"elite ship level 1", {.eliteCannons = 5}, 25, 3, 30},
      {"all at deck 9", {9, 1, 2, 1, 15, 5}, 20 + 11 + 1 + 2 + 10 + 15 + 5, 5, 30 + 29 + 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CannonLimit(c.in), c.cannons) << c.what;
    EXPECT_EQ(SailLimit(c.in), c.sails) << c.what;
    EXPECT_EQ(MastLimit(c.in), c.masts) << c.what;
  }
}

// The intervals are the single-precision results of the terms summed in
// order (silver, bronze, then gold +0 to +5) and divided by the count,
// worked out by hand; 5.13333321 is not (6 + 4.7 + 4.7) / 3 in doubles.
TEST(CombatStats, TheEightStatsOfTheShipsEquipment) {
  struct Case {
    const char* what;
    std::array<int32_t, 8> cannons;
    std::array<int32_t, 2> sails, masts;
    CombatStats stats;
  };
  // Positions left out of an array are 0, and the expected stats follow the member order of
  // CombatStats. For three bronze and seven gold +5, the damage is 90 + 420 = 510, the critical
  // chance (15 + 140) / 10 cut to 15, and the last value 7 * 30 = 210.
  const Case cases[] = {
      {"nothing on the ship", {}, {}, {}, {}},
      {"one bronze and one silver", {1, 1}, {}, {}, {5.5f, 105, 67, 7, 80, 0, 0, 0}},
      {"one bronze and two gold +0", {1, 0, 2}, {}, {}, {5.13333321f, 113, 71, 11, 150, 0, 0, 0}},
      {"gold +0, +1 and +2", {0, 0, 1, 1, 1}, {}, {}, {4.69999981f, 120, 75, 16, 180, 0, 0, 15}},
      {"three bronze and seven gold +5", {3, 0, 0, 0, 0, 0, 0, 7}, {}, {}, {5.08999968f, 114, 72, 15, 510, 0, 0, 210}},
      {"two bronze, a silver, a gold +1", {2, 1, 0, 1}, {}, {}, {5.42500019f, 107, 68, 9, 170, 0, 0, 5}},
      {"sails and masts without cannons", {}, {3, 2}, {1, 2}, {0, 0, 0, 0, 0, 600, 0.700000048f, 0}},
  };
  for (const Case& c : cases) {
    const CombatStats got = ComputeStats(c.cannons, c.sails, c.masts);
    SCOPED_TRACE(c.what);
    // Compared exactly and not within a tolerance, because a different order of adding could
    // change the last digits.
    EXPECT_EQ(got.saldirihizi, c.stats.saldirihizi);
    EXPECT_EQ(got.Menzil, c.stats.Menzil);
    EXPECT_EQ(got.vurusIhtimali, c.stats.vurusIhtimali);
    EXPECT_EQ(got.topKritikHasar, c.stats.topKritikHasar);
    EXPECT_EQ(got.Maxhasar, c.stats.Maxhasar);
    EXPECT_EQ(got.direkbonuscan, c.stats.direkbonuscan);
    EXPECT_EQ(got.yelkenbonushiz, c.stats.yelkenbonushiz);
    EXPECT_EQ(got.pvpHasarOyuncu, c.stats.pvpHasarOyuncu);
  }
}

}  // namespace
}  // namespace game
