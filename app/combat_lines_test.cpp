/*
 * Follows damage from the server to the printed line: the scripted server broadcasts cannon shots,
 * the client runs frames, and the test counts matching lines in the output. DamageTextLines is
 * added as a feed beside the ClientWatches() states, so one stream carries both the one-time texts
 * and the changing health.
 */
#include "app/combat_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/client_watches.h"
#include "app/front_end.h"
#include "app/test_lines.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "core/remote_call_classes.h"
#include "engine/game_object.h"
#include "sailing/cannon_fire.h"
#include "testing/game/game_fixture.h"

namespace app {
namespace {

class CombatLinesTest : public testing::Test {
 protected:
  CombatLinesTest() {
    game::RegisterRemoteCalls();
    frontEnd.AddFeed(DamageTextLines{});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      frontEnd.BeforeFrame();
      game.RunFrames(1);
      frontEnd.AfterFrame();
    }
  }
  // A cannonball the server announces, from the local ship at `target`.
  void Shot(game::Player& target, int hasar) {
    // The ships come in as the client's objects; OnServer finds their server-side counterparts,
    // which the broadcast must refer to.
    game::Player& shooter = *game.OnServer(*game.gm().MyShip);
    game.server().Broadcast<&game::CannonFire::RpcGulleYarat>(
        shooter, engine::Ref<engine::GameObject>(&game.OnServer(target)->gameObject()), int32_t{0}, int32_t{hasar},
        false, false, false, int32_t{0}, engine::Ref<engine::GameObject>(&shooter.gameObject()));
  }
  long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  }

  testkit::GameFixture game;
  std::ostringstream out;
  FrontEnd frontEnd{game.scene(), out, ClientWatches()};
};

// Each text prints once as it appears, two at once and the same value
// twice included; the health prints as the server changes it.
TEST_F(CombatLinesTest, EachDamageTextOnceAndTheHealthAsItChanges) {
  ASSERT_TRUE(game.ConnectWithShip([](game::Player& ship) {
    ship.transform().SetPosition({1245, 1245, 0});
    ship.oyuncuadi.Set("Kaptan");
    ship.MaksCan.Set(2000);
    ship.Can.Set(2000);
  }));
  // The ships start 30 units apart, well over the 5 within which a text is tied to a ship, so a
  // hit on one cannot be printed under the other's name.
  game::Player* other = game.SpawnOtherShip({1275, 1245, 0}, [](game::Player& ship) { ship.oyuncuadi.Set("Diger"); });
  ASSERT_NE(other, nullptr);
  Frames(1);
  EXPECT_EQ(Count(TakeLines(out), "health: 2000/2000"), 1);

  // Two equal hits in a row: telling texts apart by their value instead of by object would print a
  // single line.
  Shot(*other, 250);
  Shot(*other, 250);
  game.OnServer(*game.gm().MyShip)->Can.Set(1500);
  Frames(90);
  std::vector<std::string> lines = TakeLines(out);
  EXPECT_EQ(Count(lines, "damage text: 250 on Diger"), 2) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "health: 1500/2000"), 1) << testing::PrintToString(lines);
  // Runs on long after the hits to show that a text already reported does not print again in later
  // frames.
  Frames(300);
  EXPECT_EQ(Count(TakeLines(out), "damage text: 250 on Diger"), 0) << "a text prints only when it appears";
}

}  // namespace
}  // namespace app
