/*
 * Checks how the client leaves one map for another: stopping the ship, showing the button in a
 * portal zone, sending requests and applying replies. The SailingTest cases sail a real route,
 * while MapChangeTest lays a zone around the ship or scripts the server, then runs frames so that
 * trigger events and messages arrive. The handlers given to Answer record requests and send
 * nothing back, so the tests send the replies themselves. The last two tests need no running game:
 * one steps the countdown rule as a plain function, the other holds the portal table against the
 * sea and the map lookup.
 */
#include "sailing/map_change.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/logbook.h"
#include "engine/collider.h"
#include "engine/ui_graphics.h"
#include "pathfinding/player_route.h"
#include "sailing/camera_control.h"
#include "sailing/combat_test_world.h"
#include "sailing/map_layout.h"
#include "sailing/portals.h"
#include "scene/sailing.h"

namespace game {
namespace {

// The route routine lays a new leg every half second; if it ran on after a
// map change, the ship would set off again from where it stopped.
TEST_F(SailingTest, AMapChangeStopsTheShipAndItsPlanning) {
  Player& ship = Connect({1245, 1245, 0});
  // The goal is set on the server's copy of the ship, 1000 units east, so it reaches the client as
  // a synced value and the way is far too long to finish during the test.
  game_.OnServer(ship)->gidileceksonkonum.Set(gm().tilemap->GetCellCenterWorld(CellOf({2245, 1245, 0})));
  // Less than the half second between legs, so the ship is under way on its first leg when it is
  // stopped.
  game_.RunFor(0.3);
  ASSERT_TRUE(ship.isMoving);
  ASSERT_FALSE(ship.path.empty());

  HaritaDegistirLocal(ship);
  // Taken after the stop, so any later drift, however small, fails the exact comparison at the
  // end.
  const engine::Vector3 stoppedAt = ship.transform().position();
  EXPECT_FALSE(ship.isMoving);
  EXPECT_FALSE(ship.GetComponent<PlayerRoute>()->currentPathfinding);
  // Long enough for about four more rounds of the route routine, had it gone on running.
  game_.RunFor(2.0);
  EXPECT_TRUE(ship.path.empty());
  EXPECT_TRUE(ship.waypointList.empty());
  EXPECT_FALSE(ship.isMoving);
  EXPECT_EQ(ship.transform().position(), stoppedAt);
}

// The zones lie over the sea; a click inside one must still reach the sea,
// or no ship could be sailed into a portal.
TEST_F(SailingTest, AClickInsideAPortalZoneSailsTheShipIntoIt) {
  const PortalZone* east = PortalAt(1, {2390, 1250, 0});
  ASSERT_NE(east, nullptr);
  sail = true;
  // Starts 200 units west of the zone's centre, so the ship has to sail in and the button cannot
  // come from the starting place.
  Connect({east->centre.x - 200, east->centre.y, 0});
  ClickAt(east->centre);
  game_.RunFrames(2);
  // One click gives exactly one request, and it names the cell under the zone's centre.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], CellOf(east->centre));
  game_.RunFor(3);
  EXPECT_TRUE(MapChangeScreens::Of(gm())->HaritaDegisButon->activeSelf());
}

// Adds a movable trigger zone and short access to the map screens and the logbook text. Zone needs
// the ship, so Meet has to come first.
class MapChangeTest : public CombatTest {
 protected:
  MapChangeScreens& maps() { return *MapChangeScreens::Of(gm()); }
  bool ButtonShown() { return maps().HaritaDegisButon->activeSelf(); }
  // A trigger zone with the tag, where the local ship lies.
  engine::GameObject& Zone(const std::string& tag) {
    engine::GameObject* zone = game_.scene().CreateObject("Zone");
    zone->SetTag(tag);
    zone->transform().SetPosition(ship->transform().position());
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    // The box reaches 30 units from the ship to each side, so the ship lies inside it from the
    // next frame on.
    trigger->size = {60, 60, 1};
    trigger->isTrigger = true;
    return *zone;
  }
  std::string Logbook() { return gm().GetComponent<game::Logbook>()->SonOlaylarText->text; }
};

// The near misses differ in one capital letter, name a pair of maps without a portal, or carry
// another tag altogether, so neither a loose comparison nor a test of the prefix alone would pass.
TEST_F(MapChangeTest, OnlyTheTwentyTwoPortalTagsShowTheButtonCaseSensitively) {
  const struct Case {
    const char* tag;
    bool shows;
  } cases[] = {
      {"harita17to1", true}, {"Harita17to1", false}, {"isinlanmaYeri", true}, {"isinlanmaYeri4", true},
      {"IsinlanmaYeri", false}, {"harita4to20", true}, {"harita6to7", false}, {"zemin", false},
  };
  Meet();
  for (const Case& c : cases) {
    engine::GameObject& zone = Zone(c.tag);
    game_.RunFrames(2);
    EXPECT_EQ(ButtonShown(), c.shows) << c.tag;
    // The zone is moved away before it is destroyed, so the ship leaves it as it would by sailing
    // out. This also hides the button again for the next case.
    zone.transform().SetPosition({0, 0, 0});
    game_.RunFrames(2);
    EXPECT_FALSE(ButtonShown()) << "leaving " << c.tag;
    engine::Destroy(&zone);
    game_.RunFrames(1);
  }
  int tags = 0;
  // Adds one for each listed tag that IsPortalTag accepts, tying the list and the lookup to the
  // same 22 tags.
  for (std::string_view tag : kPortalTags) tags += IsPortalTag(tag);
  EXPECT_EQ(tags, 22);
}

TEST_F(MapChangeTest, AnotherShipInAZoneShowsNothing) {
  Meet();
  engine::GameObject& zone = Zone("harita1to4");
  // Moved before any frame runs, so the local ship, where Zone first puts it, does not set it off.
  zone.transform().SetPosition(other->transform().position() + engine::Vector3{40, 0, 0});
  game_.RunFrames(2);
  EXPECT_FALSE(ButtonShown());
}

TEST_F(MapChangeTest, TheMapJumpKeyOutsideAZoneSendsNothingAndKeepsTheRoute) {
  Meet();
  int asked = 0;
  game_.server().Answer<&ShipMapChange::HaritaDegistir>([&](net::NetworkConnection&, ShipMapChange&) { ++asked; });
  // A single point stands for a route under way; whether it survives the key press shows if the
  // client treated the press as a map change.
  ship->path = {{1300, 1245, 0}};
  game_.input().PressKey(gm().haritaatlakeykod);
  game_.RunFrames(1);
  game_.input().ReleaseKey(gm().haritaatlakeykod);
  game_.RunFrames(2);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(ship->path.size(), 1u);

  // The same key is pressed again, now inside a zone: this time one request goes out and the route
  // is gone.
  Zone("harita1to17");
  game_.RunFrames(2);
  game_.input().PressKey(gm().haritaatlakeykod);
  game_.RunFrames(1);
  game_.input().ReleaseKey(gm().haritaatlakeykod);
  game_.RunFrames(2);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(ship->path.empty()) << "the route is cleared before the request";
}

TEST_F(MapChangeTest, ThePortalReplyByItsValue) {
  // The fractions lie off whole coordinates, so rounding the landing to a cell or an integer would
  // show. Both are exact in a float, which makes the equality check fair.
  const engine::Vector3 landing{7250.5f, 1311.25f, 0};
  const struct Case {
    const char* what;
    int value;
    bool moves;
    // Null means that the logbook must stay empty.
    const char* logbook;
  } cases[] = {
      {"0: in battle", 0, false, "during battle"},
      {"2: level too low", 2, false, "level is not enough"},
      {"1: moved", 1, true, nullptr},
      {"any other: nothing", 7, false, nullptr},
  };
  Meet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case that moves the ship comes before the last one, so each case starts again from the
    // same place.
    ship->transform().SetPosition(kShipAt);
    // The player had moved the camera away from the ship.
    KameraKontrol& camera = *gm().maincamera->gameObject().GetComponent<KameraKontrol>();
    camera.ResetTarget();
    camera.transform().SetParent(nullptr, true);
    // A leftover countdown text: the move must clear it, and the other replies must leave it
    // alone.
    maps().AmiralSayacText->text = "3/10";
    const engine::Vector3 before = ship->transform().position();
    gm().GetComponent<game::Logbook>()->SonOlaylarText->text.clear();
    game_.server().Reply<&ShipMapChange::IsinlandiVeriDonus>(*game_.OnServer(*ship), int32_t{c.value}, landing);
    game_.RunFrames(1);
    if (c.moves) {
      EXPECT_EQ(ship->transform().position(), landing) << "exactly on the point";
      EXPECT_EQ(ship->gidilecekkonum, landing);
      EXPECT_EQ(camera.targetFollow.get(), &ship->transform());
      EXPECT_EQ(camera.transform().parent(), &ship->transform());
      EXPECT_EQ(maps().AmiralSayacText->text, "");
      EXPECT_TRUE(ship->HareketEtmekYasak);
      // One frame and 4.9 s stay under the 5 s lock; the further 0.2 s passes it.
      game_.RunFor(4.9);
      EXPECT_TRUE(ship->HareketEtmekYasak);
      game_.RunFor(0.2);
      EXPECT_FALSE(ship->HareketEtmekYasak) << "lifted 5 s later";
    } else {
      EXPECT_EQ(ship->transform().position(), before);
      EXPECT_EQ(maps().AmiralSayacText->text, "3/10");
      EXPECT_FALSE(ship->HareketEtmekYasak);
    }
    if (c.logbook) {
      EXPECT_NE(Logbook().find(c.logbook), std::string::npos) << Logbook();
    } else {
      EXPECT_EQ(Logbook(), "");
    }
  }
}

// The map number alone decides which request follows. 51 and 103 lie just outside the special
// numbers and 7 is far from them, so none of the three may send anything.
TEST_F(MapChangeTest, TheTeleportNowReplySendsTheSpecialMapRequestOfItsMap) {
  Meet();
  std::vector<std::string> sent;
  game_.server().Answer<&ShipMapChange::BaskinHaritasiGeriDon>(
      [&](net::NetworkConnection&, ShipMapChange&, int32_t n) { sent.push_back("BaskinHaritasiGeriDon " + std::to_string(n)); });
  game_.server().Answer<&ShipMapChange::RaidHaritaHaritaDegistir>(
      [&](net::NetworkConnection&, ShipMapChange&, int32_t n) { sent.push_back("RaidHaritaHaritaDegistir " + std::to_string(n)); });
  game_.server().Answer<&ShipMapChange::SkullAndBonesHaritaHaritaDegistir>(
      [&](net::NetworkConnection&, ShipMapChange&) { sent.push_back("SkullAndBonesHaritaHaritaDegistir"); });
  game_.server().Answer<&ShipMapChange::BonusHaritaHaritaDegistir>(
      [&](net::NetworkConnection&, ShipMapChange&, int32_t n) { sent.push_back("BonusHaritaHaritaDegistir " + std::to_string(n)); });
  const struct Case {
    int map;
    const char* request;
  } cases[] = {
      {0, "BaskinHaritasiGeriDon 0"},        {52, "RaidHaritaHaritaDegistir 52"},
      {53, "SkullAndBonesHaritaHaritaDegistir"}, {101, "BonusHaritaHaritaDegistir 101"},
      {102, "BonusHaritaHaritaDegistir 102"}, {51, nullptr}, {103, nullptr}, {7, nullptr},
  };
  for (const Case& c : cases) {
    sent.clear();
    game_.server().Reply<&ShipMapChange::HaritaTeleportEtDonus>(*game_.OnServer(*ship), int32_t{c.map});
    // Leaves time for the reply to come down and for the request it sets off to go back up.
    game_.RunFrames(3);
    if (c.request) {
      EXPECT_EQ(sent, std::vector<std::string>{c.request}) << c.map;
    } else {
      EXPECT_TRUE(sent.empty()) << c.map;
    }
  }
}

TEST_F(MapChangeTest, TheCountdownTeleportOnTheClient) {
  Meet();
  std::vector<int> asked;
  int cancels = 0;
  game_.server().Answer<&ShipMapChange::HaritaTeleportKontrol>(
      [&](net::NetworkConnection&, ShipMapChange&, int32_t map) { asked.push_back(map); });
  game_.server().Answer<&ShipMapChange::HaritaTeleportIptalKontrol>(
      [&](net::NetworkConnection&, ShipMapChange&) { ++cancels; });
  ship->path = {{1300, 1245, 0}};
  // The request, the dropped route, the movement lock and the panel all come from this call,
  // before the server has answered.
  HaritaTeleportGiris(gm(), 53);
  game_.RunFrames(2);
  EXPECT_EQ(asked, std::vector<int>{53});
  EXPECT_TRUE(ship->path.empty());
  EXPECT_TRUE(ship->HareketEtmekYasak);
  EXPECT_TRUE(maps().teleportArayuz->activeSelf());

  Player& onServer = *game_.OnServer(*ship);
  game_.server().Reply<&ShipMapChange::HaritaTeleportSayacDonus>(onServer, int32_t{12});
  game_.RunFrames(1);
  EXPECT_EQ(maps().haritaTeleportSayacText->text, "12");
  // A cancel from the server is answered by one cancel request from the client, which also frees
  // the ship and closes the panel.
  game_.server().Reply<&ShipMapChange::HaritaTeleportIptalDonus>(onServer);
  game_.RunFrames(2);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(ship->HareketEtmekYasak);
  EXPECT_FALSE(maps().teleportArayuz->activeSelf());
}

// While counting, a hit less than 2 s back cancels and leaves the count as it was. When the count
// reaches 0 the time is judged again: 9 s cancels, 12 s just closes, and 15 s teleports if signed
// in.
TEST(TeleportCountdownRule, EachSecondByTheTimeSinceTheLastHit) {
  const struct Case {
    const char* what;
    int count;
    float since;
    bool signedIn;
    TeleportStep step;
    int countAfter;
  } cases[] = {
      {"quiet: counts down", 15, 100, true, TeleportStep::Count, 14},
      {"hit 1 s back: cancelled, the count kept", 14, 1, true, TeleportStep::Cancel, 14},
      {"hit exactly 2 s back counts on", 14, 2, true, TeleportStep::Count, 13},
      {"the end, quiet 15 s: teleport", 1, 15, true, TeleportStep::Teleport, 0},
      {"the end, hit 9 s back: cancelled", 1, 9, true, TeleportStep::Cancel, 0},
      {"the end, hit 12 s back: only closes", 1, 12, true, TeleportStep::Close, 0},
      {"the end, not signed in: only closes", 1, 100, false, TeleportStep::Close, 0},
  };
  for (const Case& c : cases) {
    // A copy, because the step function changes the count through its reference and the cases are
    // const.
    int count = c.count;
    EXPECT_EQ(TeleportCountdownStep(count, c.since, c.signedIn), c.step) << c.what;
    EXPECT_EQ(count, c.countAfter) << c.what;
  }
}

TEST(PortalZones, EveryZoneAndLandingLiesOnTheSeaAndTheWayBackLeadsHome) {
  const auto sea = BuildWorldSea();
  std::vector<std::string> used;
  ASSERT_EQ(PortalZones().size(), 80u);
  // Taken by reference, because the address is compared below with the pointer PortalAt returns; a
  // copy would never match.
  for (const PortalZone& zone : PortalZones()) {
    SCOPED_TRACE(zone.tag + " of map " + std::to_string(zone.map));
    EXPECT_TRUE(IsPortalTag(zone.tag));
    EXPECT_TRUE(sea->HasTile(sea->WorldToCell(zone.centre)));
    // Getting this same zone back also shows that no other zone of the map answers first at its
    // centre.
    EXPECT_EQ(PortalAt(zone.map, zone.centre), &zone);
    const engine::Vector3 landing = PortalLanding(zone);
    EXPECT_TRUE(sea->HasTile(sea->WorldToCell(landing)));
    // A landing inside a zone would leave the ship in another portal on arrival.
    EXPECT_EQ(PortalAt(zone.to, landing), nullptr) << "clear of the zone";
    EXPECT_EQ(HangiHaritaDondur(static_cast<int>(landing.x), static_cast<int>(landing.y)), zone.to);
    // These tags spell out both maps, as harita17to1 does for map 17 to map 1. The other tags
    // carry no such pair, so there is nothing to compare.
    if (zone.tag.starts_with("harita")) {
      EXPECT_EQ(zone.tag, "harita" + std::to_string(zone.map) + "to" + std::to_string(zone.to));
    }
    used.push_back(zone.tag);
  }
  // The other direction: a tag that no zone uses would be accepted but could never be met at sea.
  for (std::string_view tag : kPortalTags) {
    EXPECT_NE(std::find(used.begin(), used.end(), std::string(tag)), used.end()) << tag;
  }
}

}  // namespace
}  // namespace game
