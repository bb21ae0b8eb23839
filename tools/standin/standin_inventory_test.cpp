/*
 * Checks the equipment's transfer rules by asking Movable first and then comparing both counts
 * after Move.
 */
#include "tools/standin/standin_inventory.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// EquipmentItemIds: 0 bronze cannon, 2 bronze sail, 4 bronze mast.
TEST(StandinEquipment, MovesNoMoreThanTheSideHoldsOrTheShipHasRoomFor) {
  struct Case {
    const char* what;
    int32_t id, direction, amount;
    int32_t movable, depotAfter, shipAfter;
  };
  const Case cases[] = {
      {"a bronze cannon onto the ship", 0, 0, 1, 5, 4, 3},
      {"more cannons than the depot holds", 0, 0, 9, 5, 0, 7},
      {"cannons into the depot", 0, 1, 2, 2, 7, 0},
      {"nothing", 0, 0, 0, 5, 5, 2},
      {"a negative amount", 0, 1, -3, 2, 5, 2},
      {"sails onto a ship with two of three slots free", 2, 0, 5, 1, 0, 2},
      {"an unknown kind", 12, 0, 1, 0, 5, 2},
      {"an unknown direction", 0, 2, 1, 0, 5, 2},
  };
  for (const Case& c : cases) {
    // A fresh start set for each case, so no case depends on the one before: 5 bronze cannons in
    // the depot and 2 aboard.
    Equipment e;
    EXPECT_EQ(e.Movable(c.id, c.direction), c.movable) << c.what;
    e.Move(c.id, c.direction, c.amount);
    // Only id 2 is checked on the sails; the other cases read the bronze cannons, which an unknown
    // kind must leave at 5 and 2.
    if (c.id == 2) {
      EXPECT_EQ(e.yelkenDepo[0], c.depotAfter) << c.what;
      EXPECT_EQ(e.yelkenGemi[0], c.shipAfter) << c.what;
    } else {
      EXPECT_EQ(e.topDepo[0], c.depotAfter) << c.what;
      EXPECT_EQ(e.topGemi[0], c.shipAfter) << c.what;
    }
  }
  Equipment full;
  // Two kinds fill the 20 slots together, 18 + 2, which shows that the limit counts the whole
  // section.
  full.topGemi = {18, 2, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(full.Movable(0, 0), 0) << "a ship with 20 of 20 cannons takes none";
}

}  // namespace
}  // namespace standin
