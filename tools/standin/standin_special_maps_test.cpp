/*
 * Plays one bonus-room visit from the client's side: it asks for the raid state, enters the room,
 * checks the first wave and goes back. Each step waits for the server's answer to reach the client
 * before the next begins.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "events/bonus_rooms.h"
#include "events/special_maps.h"
#include "npc/npc_classes.h"
#include "sailing/map_change.h"
#include "sailing/map_layout.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

using game::Player;

class StandinSpecialMapsTest : public StandinClientTest {
 protected:
  Player& local() { return *gm()->MyShip; }
  // Counts active ships alone, since the search is asked to return inactive ones too.
  int RoomShips() {
    int n = 0;
    for (auto* npc : client.scene().FindObjectsOfType<game::BonusMapNpc>(true)) n += npc->gameObject().activeSelf();
    return n;
  }
};

// The teleport order for a bonus map sends the entry request; the ship lands
// in room 1 with the first wave around it, and leaving brings it back.
TEST_F(StandinSpecialMapsTest, ABonusRoomIsEnteredWithItsFirstWaveAndLeftForTheWorldMap) {
  Start(3);
  // Taken before entry, to compare with the place the ship returns to.
  const engine::Vector3 from = local().transform().position();
  game::RaidKontrol(*gm());
  ASSERT_TRUE(RunUntil([&] { return game::SpecialMapScreens::Of(*gm())->raidMapAcikmi; }));
  EXPECT_EQ(game::SpecialMapScreens::Of(*gm())->bizdekiVirgoBonusMapSayisiText->text, "40 / 40");

  local().GetComponent<game::ShipMapChange>()->HaritaTeleportEtDonus(101);
  ASSERT_TRUE(RunUntil([&] { return local().harita.get() == 101; }));
  // Waited for separately, as the ships need not arrive in the same round as the map number.
  ASSERT_TRUE(RunUntil([&] { return RoomShips() == 5; }));
  const engine::Vector2 centre = game::BonusOdaMerkezi(1);
  EXPECT_EQ(local().transform().position(), (engine::Vector3{centre.x, centre.y, 0}));
  EXPECT_EQ(game::MapChangeScreens::Of(*gm())->AmiralSayacText->text, "1.Wave (0 / 5) ");

  game::RaidHaritadanDon(*gm(), 0);
  ASSERT_TRUE(RunUntil([&] { return local().harita.get() == 3; }));
  // Shows that the server's removal of the wave reached the client as well.
  ASSERT_TRUE(RunUntil([&] { return RoomShips() == 0; }));
  EXPECT_EQ(local().transform().position(), from);
}

}  // namespace
}  // namespace standin
