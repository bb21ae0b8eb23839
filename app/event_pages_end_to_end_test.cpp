// The Divod-ori-Zuvur screen's home and pirate-chest pages, from the
// terminal against the stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// Drives one signed-in captain through the event screen: the home page's starting state first,
// then two chest openings, checked in the logbook popups, in the list of recent openings and in
// the count left. The steps build on each other, since the later rows and the final count follow
// from exactly two openings.
TEST_F(EndToEndTest, TheTeamEventHomePageAndTwoPirateChestsOpened) {
  ChildProcess* const client = Captain();
  ASSERT_FALSE(HasFailure());

  client->WriteLine("press DivodOriZuvurButon");
  ASSERT_TRUE(LookForEnding(*client, "DivodOriZuvur/AnaSayfa/Hasar", "Hasar: 0 / 100.000"));
  // With damage still at 0 the reward button must show as unusable.
  ASSERT_TRUE(LookForEnding(*client, "DivodOriZuvur/AnaSayfa/OdulAl1", "OdulAl1 (cannot be used now)"));

  client->WriteLine("press DivodOriZuvur/KorsanSandigiButon");
  ASSERT_TRUE(LookForEnding(*client, "DivodOriZuvur/KorsanSandigi/SandikSayisi", "SandikSayisi: 10"));
  client->WriteLine("press DivodOriZuvur/KorsanSandigi/SandikAc");
  // Waiting for this popup before the next press ties each reward to its own opening.
  ASSERT_TRUE(WaitForLineWith(*client, {"logbook popup: You have opened a Chest of Pirate and received:",
                                        "1.500 Flame Cannonball"}));
  client->WriteLine("press DivodOriZuvur/KorsanSandigi/SandikAc");
  ASSERT_TRUE(WaitForLineWith(*client, {"logbook popup: You have opened a Chest of Pirate and received:",
                                        "500 Firework Cannonball"}));
  // Newest comes first: the second opening is in row 0 and the first has moved down to row 1.
  ASSERT_TRUE(LookForEnding(*client, "SonAcilanlar/Satir0", "Satir0: You have opened a Chest of Pirate and received: 500 Firework Cannonball"));
  ASSERT_TRUE(LookForEnding(*client, "SonAcilanlar/Satir1", "Satir1: You have opened a Chest of Pirate and received: 1.500 Flame Cannonball"));

  // A new visit empties the list and shows what is left.
  client->WriteLine("press DivodOriZuvur/KorsanSandigiButon");
  // 10 chests less the 2 opened leaves 8.
  ASSERT_TRUE(LookForEnding(*client, "DivodOriZuvur/KorsanSandigi/SandikSayisi", "SandikSayisi: 8"));
  // The match is on the line's end, so a row still holding a reward fails it and only an empty one
  // passes.
  ASSERT_TRUE(LookForEnding(*client, "SonAcilanlar/Satir1", "Satir1: "));

  QuitAll();
}

}  // namespace
}  // namespace app
