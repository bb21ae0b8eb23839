// Fleets on the stand-in server through the terminal: one player founds a
// fleet, another applies and is accepted, each sees the other's name under
// the fleet's tag, fleet chat reaches both, and a help call from one shows
// its banner on the other.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// Looks at an object again until a line holding `part` shows in what it
// prints (look names an object by the shortest path that finds it, which
// depends on what else is shown); each look is followed by one of the fleet
// button, which is always shown and ends it.
bool LookForPart(ChildProcess& client, const std::string& object, const std::string& part) {
  const std::string end = "button FiloButon";
  for (int round = 0; round < 200; ++round) {
    client.WriteLine("look " + object);
    client.WriteLine("look FiloButon");
    const auto got = client.WaitForLine(
        [&](const std::string& l) { return l == end || l.find(part) != std::string::npos; }, kWait);
    if (!got) return false;
    if (*got != end) return true;
  }
  return false;
}

TEST_F(EndToEndTest, TwoPlayersFormAFleetSeeItsTagChatInItAndHearAHelpCall) {
  AddAccount("alice", "pass alice");
  AddAccount("bob", "pass bob");
  const int udp = StartServer();
  ASSERT_GT(udp, 0);
  const std::string port = std::to_string(udp);
  const auto alice = Join(port, "alice", "\"pass alice\"");
  const ShowOnFailure showAlice{*alice};
  const auto bob = Join(port, "bob", "\"pass bob\"");
  const ShowOnFailure showBob{*bob};
  ASSERT_FALSE(HasFailure());

  // Alice founds the fleet; it is the stand-in's first, id 1.
  alice->WriteLine("press FiloButon");
  ASSERT_TRUE(LookForPart(*alice, "YeniFiloAdi", "field YeniFiloAdi"));
  alice->WriteLine("type YeniFiloAdi \"Sea Wolves\"");
  alice->WriteLine("type YeniFiloTagi WLF");
  alice->WriteLine("press Kur");
  ASSERT_TRUE(LookForPart(*alice, "FiloAdi", "FiloAdi: Sea Wolves [1]"));

  // Bob finds it by its id and applies; Alice accepts him.
  bob->WriteLine("press FiloButon");
  ASSERT_TRUE(LookForPart(*bob, "AraId", "field AraId"));
  bob->WriteLine("type AraId 1");
  bob->WriteLine("press AraButon");
  ASSERT_TRUE(LookForPart(*bob, "Bulunan/Lider", "Lider: alice"));
  bob->WriteLine("press Basvur");
  ASSERT_TRUE(LookForPart(*bob, "AraBildirim", "AraBildirim: Request sent"));
  alice->WriteLine("press IstekButon");
  ASSERT_TRUE(LookForPart(*alice, "Istek0/Ad", "Ad: bob"));
  alice->WriteLine("press Istek0/Kabul");

  // Each sees the other's name under the fleet's tag.
  EXPECT_TRUE(LookForPart(*alice, "bob/OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", "[WLF] bob"));
  EXPECT_TRUE(LookForPart(*bob, "alice/OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", "[WLF] alice"));
  bob->WriteLine("press FiloButon");
  EXPECT_TRUE(LookForPart(*bob, "FiloAdi", "FiloAdi: Sea Wolves [1]"));

  // A fleet line reaches the fleet's view on both.
  for (ChildProcess* client : {alice.get(), bob.get()}) {
    client->WriteLine("press Filo/Kapat");
    client->WriteLine("press SohbetButonu");
    client->WriteLine("press FiloSekme");
  }
  alice->WriteLine("type SohbetGiris \"fleet ahoy\"");
  alice->WriteLine("press SohbetGonder");
  EXPECT_TRUE(alice->WaitForLine("fleet chat: alice: fleet ahoy", kWait));
  EXPECT_TRUE(bob->WaitForLine("fleet chat: alice: fleet ahoy", kWait));

  // Bob calls for help with the bag's help call; Alice sees where he is.
  bob->WriteLine("press CantaButon");
  bob->WriteLine("press Esya2/Sec");
  bob->WriteLine("press Canta/Kullan");
  EXPECT_TRUE(WaitForLineWith(*alice, {"banner: ", "bob", "needs help"}));

  for (ChildProcess* client : {alice.get(), bob.get()}) {
    client->WriteLine("quit");
    EXPECT_EQ(client->WaitForExit(kWait), 0);
  }
  StopServer();
}

}  // namespace
}  // namespace app
