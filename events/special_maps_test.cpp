/*
 * Tests the special maps from both ends: the button actions are called and the requests reaching
 * the server are recorded, and the server's replies are sent and the client's state is read
 * afterwards. The fixture's handlers append a word to `sent` for each request they answer, so a
 * row compares content and order together. Most cases are tables run on one connected ship, so
 * each row first resets what the row before it left. The last tests cover plain functions, the
 * wave line and the bonus room positions, and need no connection.
 */
#include "events/special_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "events/bonus_rooms.h"
#include "sailing/camera_control.h"
#include "sailing/map_change.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

using Kind = ShipSpecialMaps::Kind;

class SpecialMapsTest : public SailingTest {
 protected:
  // Far from the 1245, 1245 start, so an arrival cannot be mistaken for a ship that stayed put.
  static constexpr engine::Vector3 kLanding{24812, 6731, 0};

  // These handlers only record; none of them replies, so a ship moves only when a test sends the
  // reply itself.
  SpecialMapsTest() {
    game_.server().Answer<&ShipMapChange::HaritaTeleportKontrol>(
        [this](net::NetworkConnection&, ShipMapChange&, int32_t map) { sent.push_back("countdown " + std::to_string(map)); });
    game_.server().Answer<&ShipSpecialMaps::BonusHaritaGeriDon>(
        [this](net::NetworkConnection&, ShipSpecialMaps&) { sent.push_back("bonus return"); });
    game_.server().Answer<&ShipSpecialMaps::SkullAndBonesHaritasiGeriDon>(
        [this](net::NetworkConnection&, ShipSpecialMaps&) { sent.push_back("team return"); });
    game_.server().Answer<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(
        [this](net::NetworkConnection&, SignInRequests&) { sent.push_back("wallet"); });
  }

  Player& On(int map) {
    Player& ship = Connect({1245, 1245, 0}, map);
    return ship;
  }
  // The server's copy of the ship, on which tests set the map and from which they send replies.
  Player& Server(Player& ship) { return *game_.OnServer(ship); }
  // The ship, connected once, now on `map`, with nothing sent yet.
  void MoveTo(int map) {
    // The first row connects the ship; later rows only change its map.
    if (!ship_) ship_ = &On(map);
    // The map is set on the server's copy and needs the frames to reach the client. `sent` is
    // cleared last, so that requests made while connecting do not count.
    Server(*ship_).harita.Set(static_cast<uint8_t>(map));
    game_.RunFrames(2);
    sent.clear();
  }
  std::string Logbook() { return gm().GetComponent<game::Logbook>()->SonOlaylarText->text; }
  void ClearLogbook() { gm().GetComponent<game::Logbook>()->SonOlaylarText->text.clear(); }
  engine::Text& Counter() { return *MapChangeScreens::Of(gm())->AmiralSayacText; }

  // The raid reply carries 37 and the team reply 5, so a counter line shows which value was used.
  // In the bonus reply only the wave and ship count vary, since the client ignores the other three
  // numbers.
  void Reply(Player& ship, Kind kind, int32_t status, int32_t dalga = 0, int32_t gemi = 0) {
    switch (kind) {
      case Kind::Raid:
        game_.server().Reply<&ShipSpecialMaps::RaidHaritaIsinlandiVeriDonus>(Server(ship), status, kLanding, int32_t{37});
        break;
      case Kind::Team:
        game_.server().Reply<&ShipSpecialMaps::SkullAndBonesHaritaIsinlandiVeriDonus>(Server(ship), status, kLanding,
                                                                                       int32_t{5});
        break;
      case Kind::Bonus:
        game_.server().Reply<&ShipSpecialMaps::BonusHaritaIsinlandiVeriDonus>(
            Server(ship), status, kLanding, int32_t{4}, uint8_t{104}, int32_t{1}, dalga, gemi);
        break;
    }
    // The reply has to reach the client before its effects can be checked.
    game_.RunFrames(2);
  }

  std::vector<std::string> sent;
  // Connected once; the table's rows move it between maps.
  Player* ship_ = nullptr;
};

TEST_F(SpecialMapsTest, TheRefusalsOfTheThreeTeleportRepliesByStatus) {
  // An empty string means that nothing may be written. Status 1 is left out because it is the
  // success; 9, -1 and INT_MAX lie outside the table's rows 0 to 8 and must be refused silently.
  const struct Case {
    int status;
    const char* raid;
    const char* team;
    const char* bonus;
  } cases[] = {
      {0, "You can't go to the safe map during battle", "You can't go to the safe map during battle",
       "You can't go to the safe map during battle"},
      {2, "The raid map is not active!", "'Skull and Bones' map is not active!", "Not enough pieces of map"},
      {3, "", "", "All bonus maps are full, wait for them to empty..."},
      {4, "You can enter the Raid PVE map every 10 minutes!", "You can enter this map every 1 minute!", ""},
      {5, "", "", ""},
      {6, "You don't have enough pearl!", "", ""},
      {7, "", "You can only teleport on the safe map!", ""},
      {8, "You have to Full Health to teleport this map!", "You have to Full Health to teleport this map!", ""},
      {9, "", "", ""},
      {-1, "", "", ""},
      {INT_MAX, "", "", ""},
  };
  Player& ship = On(3);
  const engine::Vector3 before = ship.transform().position();
  for (const Case& c : cases) {
    for (const auto& [kind, text] : {std::pair{Kind::Raid, c.raid}, {Kind::Team, c.team}, {Kind::Bonus, c.bonus}}) {
      SCOPED_TRACE("status " + std::to_string(c.status) + " of kind " + std::to_string(static_cast<int>(kind)));
      ClearLogbook();
      // A marker that must survive: Teleported would blank or overwrite it for any kind.
      Counter().text = "unchanged";
      Reply(ship, kind, c.status);
      // The empty case needs its own check, because searching for an empty string succeeds in any
      // logbook.
      if (*text) {
        EXPECT_NE(Logbook().find(text), std::string::npos) << Logbook();
      } else {
        EXPECT_EQ(Logbook(), "");
      }
      EXPECT_EQ(ship.transform().position(), before);
      EXPECT_EQ(Counter().text, "unchanged");
    }
  }
  EXPECT_TRUE(sent.empty()) << "a refusal asks for nothing";
}

// Arrival in free-scroll mode with the death screen open: the ship is
// placed, the camera taken back, and the counter line left as the last step
// that writes it says.
TEST_F(SpecialMapsTest, ASuccessfulTeleportByKind) {
  // The expected lines show which write came last: Raid fills the line after the blanking, Team
  // stays blank although its reply carries 5, and Bonus turns wave index 2 into 3 and 7 ships into
  // 7 % 5 = 2.
  const struct Case {
    Kind kind;
    const char* counter;
    bool wallet;
  } cases[] = {
      {Kind::Raid, "37 / 200", true},
      {Kind::Team, "", false},
      {Kind::Bonus, "3.Wave (2 / 5) ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Player& ship = ship_ ? *ship_ : On(3);
    ship_ = &ship;
    sent.clear();
    // Each row begins with the opposite of what it expects: a leftover route, a movement ban, a
    // loose camera, free scrolling and an open death screen. Without this the second row would
    // pass on the results of the first.
    ship.transform().SetPosition({1245, 1245, 0});
    ship.path = {{1300, 1245, 0}};
    ship.HareketEtmekYasak = true;
    KameraKontrol& camera = *CameraControlOf(gm());
    // With neither target nor parent the camera follows nothing, so the checks below prove that
    // the reply attached it again.
    camera.ResetTarget();
    camera.transform().SetParent(nullptr, true);
    gm().EkranKaydirmali = true;
    engine::SetActive(gm().olumEkranObje, true);
    Counter().text = "old";

    // Status 1 with wave index 2 and 7 ships; the raid and team replies do not carry the last two.
    Reply(ship, c.kind, 1, 2, 7);
    EXPECT_EQ(ship.transform().position(), kLanding);
    EXPECT_EQ(ship.gidilecekkonum, kLanding);
    EXPECT_TRUE(ship.path.empty()) << "the route is stopped";
    EXPECT_EQ(camera.targetFollow.get(), &ship.transform());
    EXPECT_EQ(camera.transform().parent(), &ship.transform());
    EXPECT_FALSE(gm().EkranKaydirmali);
    EXPECT_FALSE(gm().olumEkranObje->activeSelf());
    EXPECT_EQ(Counter().text, c.counter);
    EXPECT_EQ(sent, c.wallet ? std::vector<std::string>{"wallet"} : std::vector<std::string>{});
    // The ban from the countdown is lifted 5 s after the reply.
    game_.RunFor(4.9);
    EXPECT_TRUE(ship.HareketEtmekYasak);
    // The two checks fall on either side of the 5 s, so a ban lifted too early fails as surely as
    // one that stays.
    game_.RunFor(0.2);
    EXPECT_FALSE(ship.HareketEtmekYasak);
  }
}

// The word for a wave is a parameter, so the line can be tested without a scene or its texts.
TEST(BonusWaveLine, CountsTheWaveFromOneAndTheShipsOutOfFive) {
  const struct Case {
    const char* what;
    int dalga, gemi;
    const char* line;
  } cases[] = {
      {"wave 3 with 7 sunk", 2, 7, "3.Wave (2 / 5) "},
      {"the tenth wave is one ship whatever the count", 9, 3, "10.Wave (0 / 1) "},
      {"no count yet", 0, -1, "1.Wave (0 / 5) "},
      {"ten sunk is a full round", 0, 10, "1.Wave (0 / 5) "},
      {"a negative count keeps its sign", 1, -3, "2.Wave (-3 / 5) "},
      {"a wave past ten", 12, 4, "13.Wave (4 / 5) "},
  };
  for (const Case& c : cases) EXPECT_EQ(BonusDalgaSatiri(c.dalga, c.gemi, "Wave"), c.line) << c.what;
}

TEST_F(SpecialMapsTest, EntryButtonsWorkOnlyFromTheWorldMapsAndTheRaidAskFirstIfItIsOpen) {
  // `sent` and `raidClosedText` vary separately: on map 53 with the raid closed the text appears
  // though nothing is sent, while on 51 with the raid open there is neither. Map 99 is the last
  // number that passes the world map test.
  const struct Case {
    int map;
    bool raidOpen;
    std::vector<std::string> sent;
    bool raidClosedText;
  } cases[] = {
      {3, false, {"countdown 53", "countdown 101"}, true},
      {3, true, {"countdown 52", "countdown 53", "countdown 101"}, false},
      {53, false, {}, true},
      {51, true, {}, false},
      {52, true, {}, false},
      {104, true, {}, false},
      {99, true, {"countdown 52", "countdown 53", "countdown 101"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    MoveTo(c.map);
    ClearLogbook();
    // Set directly, so the row does not depend on a RaidKontrol reply.
    SpecialMapScreens::Of(gm())->raidMapAcikmi = c.raidOpen;
    RaidHaritayaGit(gm(), 52);
    SkullAndBonesHaritayaGit(gm());
    BonusHaritayaGit(gm(), 101);
    game_.RunFrames(2);
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(Logbook().find("The raid map is not active!") != std::string::npos, c.raidClosedText) << Logbook();
    // Cancels the teleport these presses began, so that it does not run on into the next row.
    HaritaTeleportCancel(gm());
  }
}

TEST_F(SpecialMapsTest, LeavingAndTheRaidClosingBroadcastByMap) {
  // `leave` lists what the two return actions send, in order. The first depends on the map: a
  // countdown from 51 and 52, the bonus return from 101 to 199, nothing from 200 or 3. The second
  // sends its request from every map here.
  const struct Case {
    int map;
    std::vector<std::string> leave;
    std::vector<std::string> broadcast;
  } cases[] = {
      {52, {"countdown 0", "team return"}, {"countdown 1"}},
      {51, {"countdown 0", "team return"}, {"countdown 1"}},
      {101, {"bonus return", "team return"}, {}},
      {199, {"bonus return", "team return"}, {}},
      {200, {"team return"}, {}},
      {3, {"team return"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    MoveTo(c.map);
    RaidHaritadanDon(gm(), 0);
    SkullAndBonesHaritadanDon(gm());
    game_.RunFrames(2);
    EXPECT_EQ(sent, c.leave);
    HaritaTeleportCancel(gm());
    // Cleared between the halves, so `broadcast` holds only what the closing call causes.
    sent.clear();
    // Called directly on the component, so this checks the map test and not the delivery of the
    // broadcast.
    SpecialMapScreens::Of(gm())->RaidHaritadanOyunculariAt();
    game_.RunFrames(2);
    EXPECT_EQ(sent, c.broadcast);
    HaritaTeleportCancel(gm());
  }
}

TEST_F(SpecialMapsTest, TheRaidOpenCheckSetsTheFlagAndThePieceCounters) {
  Player& ship = On(3);
  int asked = 0;
  game_.server().Answer<&ShipSpecialMaps::RaidHaritaAcikmiKontrol>(
      [&](net::NetworkConnection&, ShipSpecialMaps&) { ++asked; });
  RaidKontrol(gm());
  game_.RunFrames(2);
  EXPECT_EQ(asked, 1);
  // Open comes first and closed second: the flag starts false, so only a change back from true
  // proves that a reply can close the raid.
  for (bool open : {true, false}) {
    game_.server().Reply<&ShipSpecialMaps::RaidHaritaAcikmiKontrolDonus>(Server(ship), open, std::string("12"),
                                                                         std::string("x7"));
    game_.RunFrames(2);
    EXPECT_EQ(SpecialMapScreens::Of(gm())->raidMapAcikmi, open);
    EXPECT_EQ(SpecialMapScreens::Of(gm())->bizdekiVirgoBonusMapSayisiText->text, "12 / 40");
    EXPECT_EQ(SpecialMapScreens::Of(gm())->bizdekiLeoBonusMapSayisiText->text, "x7 / 60") << "shown as received";
  }
}

TEST(BonusRooms, TheGridOfRoomCentres) {
  // Rooms climb in columns of seven, 2000 apart: room 7 is at 6505 + 6 * 2000 = 18505, room 8
  // starts the next column at x 26510, and room 56 ends the eighth at 38510. Rooms 57 and 200 get
  // room 1's centre, while 0 and -1 continue below it at 4505 and 2505.
  const struct Case {
    int room;
    float x, y;
  } cases[] = {
      {1, 24510, 6505},  {7, 24510, 18505}, {8, 26510, 6505},  {14, 26510, 18505},
      {56, 38510, 18505}, {57, 24510, 6505}, {200, 24510, 6505}, {0, 24510, 4505}, {-1, 24510, 2505},
  };
  for (const Case& c : cases) {
    const engine::Vector2 centre = BonusOdaMerkezi(c.room);
    EXPECT_EQ(centre.x, c.x) << c.room;
    EXPECT_EQ(centre.y, c.y) << c.room;
  }
}

TEST(BonusRooms, APointIsDrawnWithinThreeHundredOfTheCentreTheTopEndLeftOut) {
  // A fixed seed repeats the same draws on every run, so reaching both ends does not vary between
  // runs.
  engine::Random::InitState(7);
  for (int room : {1, 56, 60}) {
    const engine::Vector2 c = BonusOdaMerkezi(room);
    // The limits start inverted, so the first draw replaces all four.
    float loX = 1e9f, hiX = -1e9f, loY = 1e9f, hiY = -1e9f;
    // Each axis has 600 whole values; if they are drawn evenly, 20000 draws leave almost no chance
    // of missing an end.
    for (int draw = 0; draw < 20000; ++draw) {
      const engine::Vector3 p = BonusHaritaKonumDondur(room);
      ASSERT_EQ(p.z, 0);
      // The cast drops any fraction, so equality holds only for a whole number.
      ASSERT_EQ(p.x, static_cast<float>(static_cast<int>(p.x))) << "whole units";
      loX = std::min(loX, p.x), hiX = std::max(hiX, p.x), loY = std::min(loY, p.y), hiY = std::max(hiY, p.y);
    }
    // Equality, not just a bound, proves that the ends are reached: for room 1, x runs from 24210
    // to 24809, and 24810 is never drawn.
    EXPECT_EQ(loX, c.x - 300) << room;
    EXPECT_EQ(hiX, c.x + 299) << room;
    EXPECT_EQ(loY, c.y - 300) << room;
    EXPECT_EQ(hiY, c.y + 299) << room;
  }
}

}  // namespace
}  // namespace game
