/*
 * Takes a client through sinking, repair, portals and the countdown teleport, and checks both the
 * ship's state and the screens shown. Hits are dealt directly to the server's copy of the ship,
 * and the results are awaited on the client's copy. RunUntil waits for something to happen, while
 * RunFor lets a set time pass, mostly to prove that nothing more happens.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "sailing/map_change.h"
#include "sailing/portals.h"
#include "sailing/repair.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

using game::Player;

class StandinDeathPortalsTest : public StandinClientTest {
 protected:
  Player& local() { return *gm()->MyShip; }
  // The server's copy of the same ship that local() gives for the client; a change to one reaches
  // the other only through the rounds.
  Player& OnServer() { return *server->scripted().Ship<Player>(); }
  game::RepairScreens& screens() { return *game::RepairScreens::Of(*gm()); }
  game::MapChangeScreens& maps() { return *game::MapChangeScreens::Of(*gm()); }
  bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  void RunFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / testkit::World::kFrame); ++i) Round();
  }
};

TEST_F(StandinDeathPortalsTest, ASunkShipRevivesAtItsMapsSpawnPointWithFullHealth) {
  Start(3, 3000);
  server->Damage(OnServer(), 3000);
  ASSERT_TRUE(RunUntil([&] { return local().gemiOlmeDurumu.get() == 1 && Shown(gm()->olumEkranObje); }));
  EXPECT_EQ(local().Can.get(), 0);
  EXPECT_TRUE(screens().gemioldumu);

  game::GemiyiDiriltmeIstegiYolla(*gm());
  ASSERT_TRUE(RunUntil([&] { return !Shown(gm()->olumEkranObje); }));
  // A few more rounds let the server's values reach the client after the death screen has closed.
  RunFor(0.1);
  EXPECT_EQ(local().Can.get(), 3000) << "full health";
  EXPECT_EQ(local().gemiOlmeDurumu.get(), 0);
  EXPECT_EQ(local().transform().position(), StandinServer::SpawnPoint(3));
  EXPECT_FALSE(screens().gemioldumu);
}

TEST_F(StandinDeathPortalsTest, RepairHealsTwoPercentEveryFourSecondsAndASecondPressStopsIt) {
  Start(3, 10000);
  server->Damage(OnServer(), 5000);
  // Lets the hit grow old before the repair begins, since the repair rules are given the time of
  // the last damage.
  RunFor(5.1);
  game::GemiyiTamirEt(*gm());
  ASSERT_TRUE(RunUntil([&] { return local().TamirBasladi; }));
  ASSERT_TRUE(RunUntil([&] { return local().Can.get() == 5200; }));
  EXPECT_TRUE(local().TamirBasladi);
  ASSERT_TRUE(RunUntil([&] { return local().Can.get() == 5400; })) << "the next tick";
  game::GemiyiTamirEt(*gm());
  ASSERT_TRUE(RunUntil([&] { return !local().TamirBasladi; }));
  // Longer than the four seconds of a tick, so a repair still running would have brought the
  // health to 5600.
  RunFor(4.5);
  EXPECT_EQ(local().Can.get(), 5400);
}

// The parameter tells whether only the bow reaches into the zone (true) or the ship's middle lies
// in it (false).
class StandinPortalTest : public StandinDeathPortalsTest, public testing::WithParamInterface<bool> {};

TEST_P(StandinPortalTest, APortalMovesTheShipBesideTheZoneOfTheNextMapThatLeadsBack) {
  Start(1);
  const game::PortalZone* east = game::PortalAt(1, {2390, 1250, 0});
  ASSERT_NE(east, nullptr);
  ASSERT_EQ(east->to, 2);
  // Both copies of the ship stand where it sailed: its middle in the zone,
  // or short of it with only its bow inside, which shows the button too.
  const bool bowOnly = GetParam();
  // With the bow only, the middle lies 5 to the west of the zone's edge, so a test of the bare
  // position would find no portal.
  const engine::Vector3 at = east->centre - engine::Vector3{bowOnly ? game::kPortalZoneSize / 2 + 5 : 0, 0, 0};
  OnServer().transform().SetPosition(at);
  // The destinations are moved along with the positions, so that neither copy sails off again
  // before the button is pressed.
  OnServer().gidileceksonkonum.Set(at);
  local().transform().SetPosition(at);
  local().gidilecekkonum = at;
  ASSERT_TRUE(RunUntil([&] { return Shown(maps().HaritaDegisButon); }));
  game::HaritaDegistir(*gm());
  ASSERT_TRUE(RunUntil([&] { return local().harita.get() == 2; }));
  RunFor(0.1);
  EXPECT_EQ(local().transform().position(), game::PortalLanding(*east));
  // The landing lies beside the return zone, not in it: a point 150 lower in y is inside the zone
  // that leads back.
  EXPECT_EQ(game::PortalAt(2, game::PortalLanding(*east) + engine::Vector3{0, -150, 0})->tag, "isinlanmaYeri2");
  EXPECT_FALSE(Shown(maps().HaritaDegisButon)) << "it lands clear of the zone";
}

INSTANTIATE_TEST_SUITE_P(InTheZone, StandinPortalTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BowOnly" : "Middle"; });

TEST_F(StandinDeathPortalsTest, AHitDuringTheTeleportCountdownCancelsItAtTheNextTick) {
  Start(3);
  game::HaritaTeleportGiris(*gm(), 53);
  ASSERT_TRUE(RunUntil([&] { return maps().haritaTeleportSayacText->text == "15"; }));
  EXPECT_TRUE(Shown(maps().teleportArayuz));
  RunFor(1);
  // The hit falls between two steps of the count; the server notices it at the next one, logs the
  // cancellation and closes the screen.
  server->Damage(OnServer(), 10);
  ASSERT_TRUE(RunUntil([&] { return !Shown(maps().teleportArayuz); }));
  EXPECT_TRUE(log.Contains("the teleport of captain is cancelled by a hit"));
  // Outlasts the whole count of 15, so a countdown that had survived the hit would have logged its
  // teleport by now.
  RunFor(16);
  EXPECT_FALSE(log.Contains("teleports to map"));
  EXPECT_FALSE(local().HareketEtmekYasak);
}

TEST_F(StandinDeathPortalsTest, AQuietTeleportCountdownEndsInTheTeleport) {
  Start(3);
  game::HaritaTeleportGiris(*gm(), 53);
  ASSERT_TRUE(RunUntil([&] { return maps().haritaTeleportSayacText->text == "14"; }));
  ASSERT_TRUE(RunUntil([&] { return !Shown(maps().teleportArayuz); }));
  // The step after 1 teleports and sends no further number, so 1 stays in the text.
  EXPECT_EQ(maps().haritaTeleportSayacText->text, "1");
  EXPECT_TRUE(log.Contains("captain teleports to map 53"));
}

}  // namespace
}  // namespace standin
