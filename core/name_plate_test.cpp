/*
 * Checks the plate and id-line texts character by character from tables of cases, with no scene or
 * fixture, because both functions depend on their arguments alone.
 */
#include "core/name_plate.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(NamePlateText, EveryFormOfThePlate) {
  struct Case {
    const char* what;
    NamePlateFacts ship;
    std::string plate;
  };
  // The facts are filled by position: name, fleet tag, fleet rank, war rank, id, map, team, id
  // shown. A new field in the middle of NamePlateFacts would shift these values. The rank "0" is a
  // real sprite; only "-1" means none.
  const Case cases[] = {
      {"name only", {"Kaptan", "", "-1", "-1", 7, 1, false, false}, "Kaptan"},
      {"name with id", {"Kaptan", "", "-1", "-1", 7, 1, false, true}, "Kaptan\n<size=80%>ID:7</size>"},
      {"fleet tag", {"Kaptan", "ABC", "-1", "-1", 7, 1, false, false}, "<color=yellow>[ABC]</color> Kaptan"},
      {"fleet rank without war rank",
       {"Kaptan", "", "3", "-1", 7, 1, false, false},
       "<sprite=3> Kaptan <sprite name=savas-1>"},
      {"war rank without fleet rank",
       {"Kaptan", "", "-1", "12", 7, 1, false, false},
       "<sprite=16> Kaptan <sprite name=savas12>"},
      {"both ranks, tag and id",
       {"Kaptan", "ABC", "0", "5", 42, 2, false, true},
       "<sprite=0> <color=yellow>[ABC]</color> Kaptan <sprite name=savas5>\n<size=80%>ID:42</size>"},
      {"team map blue hides the rest", {"Kaptan", "ABC", "3", "5", 42, 53, true, true}, "<color=blue>BLUE</color>"},
      {"team map red", {"Kaptan", "ABC", "3", "5", 42, 53, false, true}, "<color=red>RED</color>"},
      {"initial ranks are sprite 0", {"Kaptan", "", "0", "0", 0, 0, false, false}, "<sprite=0> Kaptan <sprite name=savas0>"},
  };
  for (const Case& c : cases) EXPECT_EQ(NamePlateText(c.ship), c.plate) << c.what;
}

TEST(IdLineText, BoneDeckAndWarBadge) {
  struct Case {
    int boneDeck;
    int flags;
    std::string line;
  };
  // A level of -1 counts as no bone deck, just like 0. The flags 6 = 2 * 3 and 9 = 3 * 3 both
  // carry 3, while 2 does not.
  const Case cases[] = {
      {0, 1, ""},
      {0, 2, ""},
      {4, 1, "<sprite name=kemik4>"},
      {0, 3, "<sprite name=savas63>"},
      {0, 6, "<sprite name=savas63>"},
      {2, 3, "<sprite name=kemik2>\n\n<sprite name=savas63>"},
      {-1, 9, "<sprite name=savas63>"},
  };
  for (const Case& c : cases) EXPECT_EQ(IdLineText(c.boneDeck, c.flags), c.line) << c.boneDeck << "/" << c.flags;
}

}  // namespace
}  // namespace game
