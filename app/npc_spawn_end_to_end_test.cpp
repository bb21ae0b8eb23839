// A bot that the stand-in's spawners placed at random is found through the
// client's scene, sunk from the terminal, and the kill notice that every
// client hears writes the reward line of the player who sank it.
#include "app/end_to_end_fights.h"

namespace app {
namespace {

TEST_F(EndToEndTest, ASpawnedBotIsFoundSunkAndItsKillNoticeArrives) {
  ChildProcess* const client = Captain({"--speed", "300"});
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(CameraAt(*client, "1500, 1500"));

  // The weakest bot of the start map: 1000 health, spread by its factor.
  const auto picked = ReachAndPick(*client, Named("Crimson Shade"));
  ASSERT_TRUE(picked);
  const int most = picked->most;
  EXPECT_GE(most, 950);
  EXPECT_LE(most, 1050);
  client->WriteLine("key Q");
  // The standard bots' notice: experience and gold, the kind's amounts.
  EXPECT_TRUE(client->WaitForLine(
      [](const std::string& line) {
        return line.starts_with("logbook popup: You have sunk a Crimson Shade and received: ") &&
               line.find(" Experience Point, ") != std::string::npos && line.ends_with(" Gold");
      },
      std::chrono::seconds(40)));
  QuitAll();
}

}  // namespace
}  // namespace app
