// The map admiral of the stand-in server, fought from the terminal.
#include "app/end_to_end_fights.h"

namespace app {
namespace {

// The admiral waits near the start; with its health cut to two shots the
// player sails to it, picks it by a click where it is, fires twice and
// reads the boss reward.
TEST_F(EndToEndTest, FightTheMapAdmiralAndReadTheBossReward) {
  ChildProcess* const client = Captain({"--boss-health", "1500", "--speed", "300"});
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(WaitForLineWith(*client, {"npcs: ", "Admiral Bobby"}));
  // It wanders near its home: the ship sails to where it is now.
  ASSERT_TRUE(CameraAt(*client, "1500, 1500"));
  const auto picked = ReachAndPick(*client, Named("Admiral Bobby"));
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->health, 1500);
  EXPECT_EQ(picked->most, 1500);
  client->WriteLine("key Q");
  EXPECT_TRUE(client->WaitForLine("target health: 500/1500", kWait));
  EXPECT_TRUE(client->WaitForLine(
      [](const std::string& line) {
        return line == "logbook popup: You have sunk a Admiral Bobby and received: 2000 Experience Point, 1000 Pearl";
      },
      kWait));
  QuitAll();
}

}  // namespace
}  // namespace app
