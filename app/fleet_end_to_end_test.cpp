// Fleets on the stand-in server through the terminal: one player founds a
// fleet, another applies and is accepted, each sees the other's name under
// the fleet's tag, fleet chat reaches both, and a help call from one shows
// its banner on the other.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, TwoPlayersFormAFleetSeeItsTagChatInItAndHearAHelpCall) {
  const auto [alice, bob] = TwoPlayers({"alice", "pass alice"}, {"bob", "pass bob"});
  ASSERT_FALSE(HasFailure());

  // Alice founds the fleet; it is the stand-in's first, id 1. Bob finds it
  // by its id and applies; Alice accepts him.
  ASSERT_TRUE(FoundFleet(*alice, "Sea Wolves", "WLF", 1));
  ASSERT_TRUE(JoinFleet(*bob, "bob", 1, *alice, "alice"));

  // Each sees the other's name under the fleet's tag.
  EXPECT_TRUE(LookForPart(*alice, "bob/OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", "[WLF] bob"));
  EXPECT_TRUE(LookForPart(*bob, "alice/OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", "[WLF] alice"));
  bob->WriteLine("press FiloButon");
  EXPECT_TRUE(LookForPart(*bob, "FiloAdi", "FiloAdi: Sea Wolves [1]"));

  // A fleet line reaches the fleet's view on both.
  for (ChildProcess* client : {alice, bob}) {
    client->WriteLine("press Filo/Kapat");
    client->WriteLine("press SohbetButonu");
    client->WriteLine("press FiloSekme");
  }
  Say(*alice, "fleet ahoy");
  EXPECT_TRUE(alice->WaitForLine("fleet chat: alice: fleet ahoy", kWait));
  EXPECT_TRUE(bob->WaitForLine("fleet chat: alice: fleet ahoy", kWait));

  // Bob calls for help with the bag's help call; Alice sees where he is.
  bob->WriteLine("press CantaButon");
  bob->WriteLine("press Esya2/Sec");
  bob->WriteLine("press Canta/Kullan");
  EXPECT_TRUE(WaitForLineWith(*alice, {"banner: ", "bob", "needs help"}));

  QuitAll();
}

}  // namespace
}  // namespace app
