// A ship sails onto a chest on the stand-in server and the logbook shows
// what it held; the cursed captain takes a batch of the chests collected.
#include <algorithm>

#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, SailOntoAChestAndReadWhatItHeld) {
  ChildProcess* const client = Captain({"--speed", "300"});
  ASSERT_FALSE(HasFailure());

  // The standard chest lies somewhere on the map: the ship sails near it,
  // then onto it by clicks on the sea (or over it on the way).
  client->WriteLine("slide KameraUzaklik 0");
  const auto collected = [](const std::string& line) {
    return line.starts_with("logbook popup: You have collected a chest and received: ") && line.ends_with(" Gold");
  };
  if (const auto chest = SailNear(*client, "Chest", 80)) {
    const auto ship = ShipAt(*client);
    EXPECT_TRUE(ship && SailTo(*client, *ship, {CellCentre(chest->x), CellCentre(chest->y)}));
  }
  EXPECT_TRUE(std::ranges::any_of(client->lines(), collected) || client->WaitForLine(collected, kWait));

  // The opened chest joins the hundred the account starts with.
  client->WriteLine("press LanetliKaptanButon");
  EXPECT_TRUE(LookFor(*client, "LanetliKaptan/SandikSayisi", "text SandikSayisi: 101"));
  client->WriteLine("select LanetliKaptan/KacSandik 1");
  client->WriteLine("press LanetliKaptan/SandikVer");
  EXPECT_TRUE(LookFor(*client, "LanetliKaptan/SandikSayisi", "text SandikSayisi: 96"));
  EXPECT_TRUE(LookFor(*client, "LanetliKaptan/Odul0", "text Odul0/Miktar: 5.000"));
  QuitAll();
}

}  // namespace
}  // namespace app
