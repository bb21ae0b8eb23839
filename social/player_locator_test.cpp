/*
 * Checks the locator from the typed id to the request, from the server's result to both layouts,
 * and from the location text to the ship's course. The coordinate conversion is checked by a table
 * alone, while the other tests run a game with a server whose handlers record what reaches it.
 * Results are delivered as replies, then the buttons are pressed and the records read. Reading a
 * record also empties it, so each expectation covers just the steps since the one before.
 */
#include "social/player_locator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "account/sign_in_requests.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "sailing/click_to_move.h"
#include "sailing/map_layout.h"
#include "social/social_fixture.h"

namespace game {
namespace {

// On map 1, x is 50 times the column less 10, so column 01 gives 40 and column 50 gives 2490. Rows
// fall by 50 from AA at 2445 to BW at 45; BY at 5 and BZ at 50 stand outside that step. The same
// column 01, row BW on map 6 gives 6040, 6045, which shows an origin of 6000, 6000.
TEST(LocatorTarget, TheCoordinateAndTheMapGiveTheWorldPoint) {
  struct Case {
    const char* shows;
    std::string column, row;
    int map;
    std::optional<LocatorPoint> point;
  } cases[] = {
      {"row BW, column 01 on map 6", "01", "BW", 6, LocatorPoint{6040, 6045}},
      {"row AA, column 50 on map 1", "50", "AA", 1, LocatorPoint{2490, 2445}},
      {"row AZ, column 00", "00", "AZ", 1, LocatorPoint{-10, 1195}},
      {"row BA", "10", "BA", 1, LocatorPoint{490, 1145}},
      {"row BY, the bottom", "10", "BY", 1, LocatorPoint{490, 5}},
      {"row BZ, which the typed entry does not know", "10", "BZ", 1, LocatorPoint{490, 50}},
      {"letters in any case", "10", "bw", 1, LocatorPoint{490, 45}},
      {"the first raid map adds its own origin", "01", "BW", kRaidPveMap, LocatorPoint{24040, 45}},
      {"the second raid map too", "01", "BW", kRaidPvpMap, LocatorPoint{30040, 45}},
      {"the team map adds none", "01", "BW", kTeamMap, LocatorPoint{40, 45}},
      {"a row the map does not have", "10", "BX", 1, std::nullopt},
      {"a column past the last", "51", "AA", 1, std::nullopt},
      {"a column that is no number", "x1", "AA", 1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LocatorTarget(c.column, c.row, c.map), c.point) << c.shows;
}

class LocatorTest : public testing::SocialFixture {
 protected:
  LocatorTest() {
    game.server().Answer<&ClickToMove::sunucugemigezdir>(
        [this](net::NetworkConnection&, ClickToMove&, engine::Vector3Int cell) { sailedTo.push_back(cell); });
    game.server().Answer<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(
        [this](net::NetworkConnection&, SignInRequests&) { heard.push_back("wallet"); });
  }
  PlayerLocator& locator() { return *PlayerLocator::Of(gm()); }
  void Result(bool online, const std::string& where, int32_t map) {
    Reply<&SocialCalls::CasusNeredeBulDonenVeri>(online, where, map);
  }
  bool GoToShown(std::size_t layout) { return locator().casusKonumaGitButon[layout]->activeSelf(); }
  std::string Where(std::size_t layout) { return locator().casusNeredeText[layout]->text; }
  // What the ship is sent to when told to sail to a world point itself.
  std::vector<engine::Vector3Int> SailedToPoint(int x, int y) {
    gm().MyShip->GetComponent<ClickToMove>()->KonumaGitOyunda(x, y);
    game.RunFrames(3);
    // The exchange hands the cells over and leaves the record empty, so a later sail is not mixed
    // with this one.
    return std::exchange(sailedTo, {});
  }
  std::vector<engine::Vector3Int> SailedByGoTo() {
    Press("Casus/CasusGit");
    return std::exchange(sailedTo, {});
  }
  void SetOwnMap(uint8_t map) {
    // The map is set on the server's ship; the frames let it reach the client's ship, which the
    // locator compares with the result's map.
    game.OnServer(*gm().MyShip)->harita.Set(map);
    game.RunFrames(3);
  }

  std::vector<engine::Vector3Int> sailedTo;
};

// The coordinate "07 / BW" sits 15 characters before the text's end.
constexpr const char* kOnOwnMap = "bob 2/1 07 / BW, online";

// Each layout refuses its own ids and no others: 1 is refused by the first and sent by the second,
// while 2 is sent by the first and refused by the second. Text that is no number counts as -1 and
// stops at the same check as 0.
TEST_F(LocatorTest, OnlyAnIdAboveZeroThatNoLayoutProtectsIsLookedFor) {
  Press("CasusButon");
  const std::pair<std::string, bool> first[] = {{"abc", false}, {"0", false}, {"-5", false},
                                                {"1", false},   {"2", true},  {"1002", true}};
  for (const auto& [typed, sent] : first) {
    Type("Casus/CasusId", typed);
    Press("Casus/CasusAra");
    EXPECT_EQ(Heard(), sent ? std::vector<std::string>{"locate " + typed} : std::vector<std::string>{}) << typed;
  }
  const std::pair<std::string, bool> second[] = {{"1", true}, {"2", false}, {"3", false}, {"1002", true}};
  for (const auto& [typed, sent] : second) {
    Type("CasusMobil/CasusId2", typed);
    locator().CasusNeredeBul2();
    EXPECT_EQ(Heard(), sent ? std::vector<std::string>{"locate " + typed} : std::vector<std::string>{}) << typed;
  }
}

TEST_F(LocatorTest, TheGoToButtonShowsOnlyForTheOwnMapAndNeverOnTheTeamMap) {
  struct Case {
    const char* shows;
    uint8_t ownMap;
    int32_t theirMap;
    bool goTo;
  } cases[] = {
      {"the own map", testing::kOwnMap, testing::kOwnMap, true},
      {"another map", testing::kOwnMap, testing::kOwnMap + 1, false},
      {"both on the team map", kTeamMap, kTeamMap, false},
  };
  for (const Case& c : cases) {
    SetOwnMap(c.ownMap);
    // The text is the same in all three cases, so the maps alone decide whether the button shows.
    Result(true, kOnOwnMap, c.theirMap);
    for (std::size_t layout : {0u, 1u}) {
      EXPECT_EQ(Where(layout), kOnOwnMap) << c.shows;
      EXPECT_EQ(GoToShown(layout), c.goTo) << c.shows;
    }
  }
  EXPECT_EQ(Heard(), std::vector<std::string>(3, "wallet")) << "every online result asks for the wallet";
  // The map given is the own one, so it is the offline flag that hides the buttons and replaces
  // the text.
  Result(false, "", testing::kOwnMap);
  for (std::size_t layout : {0u, 1u}) {
    EXPECT_EQ(Where(layout), Text(196));
    EXPECT_FALSE(GoToShown(layout));
  }
  EXPECT_TRUE(Heard().empty());
}

TEST_F(LocatorTest, TheGoToSailsToTheCoordinateOfTheLastLongEnoughText) {
  // The button's visibility depends on the ship's harita, but the origin added to the coordinate
  // comes from HaritaKac, so this has to name the same map.
  gm().HaritaKac = testing::kOwnMap;
  Press("CasusButon");
  Result(true, kOnOwnMap, testing::kOwnMap);
  const LocatorPoint expected = *LocatorTarget("07", "BW", testing::kOwnMap);
  // Sailing straight to the point gives the cell to expect, so the test needs no copy of how
  // ClickToMove turns a point into a cell.
  const std::vector<engine::Vector3Int> direct = SailedToPoint(expected.x, expected.y);
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_EQ(SailedByGoTo(), direct);

  // 14 characters: shown, but the coordinate before it is not this player's.
  Result(true, "12 / AA, onlin", testing::kOwnMap);
  EXPECT_EQ(Where(0), "12 / AA, onlin");
  // The earlier letters stay in place; what stops the ship is casusKonumOkundu, which the short
  // text has turned off.
  EXPECT_EQ(locator().casusHarf, "BW");
  EXPECT_TRUE(SailedByGoTo().empty());

  Result(true, "bob 2/1 07 / BX, online", testing::kOwnMap);
  EXPECT_TRUE(SailedByGoTo().empty()) << "a row the map does not have";

  // A good result comes first, which leaves the ship's map as the one reason not to sail: 101 lies
  // above the last map the go-to accepts, 98.
  Result(true, kOnOwnMap, testing::kOwnMap);
  SetOwnMap(101);
  EXPECT_TRUE(SailedByGoTo().empty()) << "in a bonus room";
}

}  // namespace
}  // namespace game
