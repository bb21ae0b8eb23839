// A player opens another player's profile from a ranking board, then
// locates that player's ship and sails to it, through the generic commands
// against the stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// Looks at an object again until one line of what it prints holds every
// part; each look is followed by one of the inventory's title, whose line
// (or the word that it is hidden) ends it.
bool LookForParts(ChildProcess& client, const std::string& object, const std::vector<std::string>& parts) {
  const std::string end = "DepoBaslik";
  auto holds = [&](const std::string& line) {
    for (const std::string& part : parts) {
      if (line.find(part) == std::string::npos) return false;
    }
    return true;
  };
  for (int round = 0; round < 200; ++round) {
    client.WriteLine("look " + object);
    client.WriteLine("look DepoBaslik");
    const auto got = client.WaitForLine(
        [&](const std::string& l) { return holds(l) || l.find(end) != std::string::npos; }, kWait);
    if (!got) return false;
    if (got->find(end) == std::string::npos) return true;
  }
  return false;
}

TEST_F(EndToEndTest, AProfileFromARankingBoardThenLocateThatShipAndSailToIt) {
  AddAccount("alice", "pass alice");
  AddAccount("bob", "pass bob");
  const int udp = StartServer();
  ASSERT_GT(udp, 0);
  const std::string port = std::to_string(udp);
  const auto bob = Join(port, "bob", "\"pass bob\"");
  const ShowOnFailure showBob{*bob};
  const auto alice = Join(port, "alice", "\"pass alice\"");
  const ShowOnFailure showAlice{*alice};
  ASSERT_FALSE(HasFailure());

  // Bob sails away from the start point both ships share.
  ASSERT_TRUE(Repeat(*bob, "click-world 1550 1500", "destination: 1562, 1512", "off the screen"));
  ASSERT_TRUE(bob->WaitForLine("ship: 1562, 1512", kWait));

  // Both have the same experience; the stand-in ranks equal scores by
  // player id, so bob (1002) is second, below alice (1001).
  alice->WriteLine("press SiralamaButon");
  ASSERT_TRUE(LookForParts(*alice, "Siralama/Ilk100/Satir1", {"Satir1/Ad:", "bob"}));
  alice->WriteLine("press Siralama/Ilk100/Satir1/Profil");
  ASSERT_TRUE(LookForParts(*alice, "Profil/ProfilText0", {"ProfilText0: bob"}));
  EXPECT_TRUE(LookForParts(*alice, "Profil/ProfilText1", {"ProfilText1: Stand-in Fleet"}));
  alice->WriteLine("press Profil/Kapat");
  alice->WriteLine("press Siralama/Kapat");

  // Bob at (1562, 1512) is at column 32, row AT of map 1; the go-to sails
  // to that grid point (1590, 1495), whose cell centre (1587.5, 1487.5)
  // shows rounded to even.
  alice->WriteLine("press CasusButon");
  alice->WriteLine("type CasusId 1002");
  alice->WriteLine("press CasusAra");
  ASSERT_TRUE(LookForParts(*alice, "Casus/CasusNerede", {"CasusNerede: bob 1/1 32 / AT"}));
  ASSERT_TRUE(Repeat(*alice, "press CasusGit", "destination: 1588, 1488", "cannot be pressed now"));
  EXPECT_TRUE(alice->WaitForLine("ship: 1588, 1488", kWait));

  for (ChildProcess* client : {alice.get(), bob.get()}) {
    client->WriteLine("quit");
    EXPECT_EQ(client->WaitForExit(kWait), 0);
  }
  StopServer();
}

}  // namespace
}  // namespace app
