// A player opens another player's profile from a ranking board, then
// locates that player's ship and sails to it, through the generic commands
// against the stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, AProfileFromARankingBoardThenLocateThatShipAndSailToIt) {
  const auto [alice, bob] = TwoPlayers({"alice", "pass alice"}, {"bob", "pass bob"});
  ASSERT_FALSE(HasFailure());

  // Bob sails away from the start point both ships share.
  ASSERT_TRUE(SailAside(*bob, {1500, 1500}));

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

  QuitAll();
}

}  // namespace
}  // namespace app
