// A player opens the season board and the event board from their buttons
// and reads the own row among the stand-in's accounts, then switches the
// event board to the fleets with its drop-down, through the generic
// commands against the stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

class BoardsEndToEndTest : public EndToEndTest {
 protected:
  // Looks at the object again until one line holds every part.
  static bool LookForAll(ChildProcess& client, const std::string& object, const std::vector<std::string>& parts) {
    return LookUntil(client, object, [&](const std::string& line) {
      for (const std::string& part : parts) {
        if (line.find(part) == std::string::npos) return false;
      }
      return true;
    });
  }
};

TEST_F(BoardsEndToEndTest, OpenTheSeasonAndEventBoardsAndReadTheOwnRow) {
  AddAccount("alice", "pass alice");
  AddAccount("bob", "pass bob");
  const int udp = StartServer();
  ASSERT_GT(udp, 0);
  const auto bob = Join(std::to_string(udp), "bob", "\"pass bob\"");
  const ShowOnFailure showBob{*bob};
  ASSERT_FALSE(HasFailure());

  // Nobody has sunk anything yet: equal points rank by player id, so alice
  // (1001) is first and bob (1002) second, with alice on the row above him.
  bob->WriteLine("press SezonSiralamaButon");
  ASSERT_TRUE(LookForAll(*bob, "SezonSiralama/Siz/Satir1/Numara", {"Numara: 2."}));
  EXPECT_TRUE(LookForAll(*bob, "SezonSiralama/Siz/Satir1/Ad", {"Ad: bob"}));
  EXPECT_TRUE(LookForAll(*bob, "SezonSiralama/Siz/Satir0/Ad", {"Ad: alice"}));
  EXPECT_TRUE(LookForAll(*bob, "SezonSiralama/Ilk100/Satir1/Ad", {"Ad: bob"}));
  bob->WriteLine("press SezonSiralama/Kapat");

  bob->WriteLine("press EtkinlikSiralamaButon");
  ASSERT_TRUE(LookForAll(*bob, "EtkinlikSiralama/Siz/Satir1/Ad", {"Ad: bob"}));
  EXPECT_TRUE(LookForAll(*bob, "EtkinlikSiralama/Ilk100/Satir0/Ad", {"Ad: alice"}));
  // No account is in a fleet: the fleet board is empty and bob's fleet
  // ranks first of none.
  bob->WriteLine("select EtkinlikSiralamaTuru 1");
  EXPECT_TRUE(LookForAll(*bob, "EtkinlikSiralamaTuru", {"Event Fleet Rank"}));
  EXPECT_TRUE(LookForAll(*bob, "EtkinlikSiralama/Siz/Satir1/Numara", {"Numara: 1."}));
  // Fleets have no profiles: the rows' profile buttons hide.
  EXPECT_TRUE(LookForEnding(*bob, "EtkinlikSiralama/Ilk100/Satir0/Profil",
                            "'EtkinlikSiralama/Ilk100/Satir0/Profil' is not on the screen"));

  bob->WriteLine("quit");
  EXPECT_EQ(bob->WaitForExit(kWait), 0);
  StopServer();
}

}  // namespace
}  // namespace app
