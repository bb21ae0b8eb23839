// A bonus room from the terminal: the special maps' screen, the countdown,
// the room with its first wave, a fight with the wave, and the way back.
#include "app/end_to_end_fights.h"

namespace app {
namespace {

class BonusRoomEndToEndTest : public EndToEndTest {
 protected:
  // Opening the special maps' screen asks whether the raid is open, which
  // also brings the piece counts; the Virgo map's countdown ends in room 1's
  // middle, with its first wave of five around it.
  static void EnterTheFirstRoom(ChildProcess& captain) {
    captain.WriteLine("press OzelHaritalarButon");
    ASSERT_TRUE(LookFor(captain, "VirgoParcaSayisi", "text VirgoParcaSayisi: 40 / 40"));
    captain.WriteLine("press VirgoBonusHaritaButon");
    ASSERT_TRUE(captain.WaitForLine("teleport: 15", kWait));
    ASSERT_TRUE(captain.WaitForLine([](const std::string& l) { return l == "teleport: 1"; }, 30s));
    ASSERT_TRUE(captain.WaitForLine("ship: 24510, 6505", kWait));
    EXPECT_TRUE(LookFor(captain, "AmiralSayac", "text AmiralSayac: 1.Wave (0 / 5) "));
  }
};

TEST_F(BonusRoomEndToEndTest, ABonusRoomIsEnteredAfterTheCountdownAndLeftForTheWorldMap) {
  ChildProcess* const captain = Captain();
  ASSERT_FALSE(HasFailure());
  EnterTheFirstRoom(*captain);
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: Bonus"));

  captain->WriteLine("press OzelHaritadanDonButon");
  ASSERT_TRUE(captain->WaitForLine("ship: 1500, 1500", kWait));
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: (1 / 1)"));

  QuitAll();
}

// The first wave's five ships are sunk wherever in the room they were
// placed; the wave line counts each and the second wave follows.
TEST_F(BonusRoomEndToEndTest, ABonusRoomsFirstWaveIsSunkAndTheNextWaveComes) {
  // Ships of one shot each, for a short fight.
  ChildProcess* const captain = Captain({"--bonus-ship-health", "1000"});
  ASSERT_FALSE(HasFailure());
  EnterTheFirstRoom(*captain);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(CameraAt(*captain, "24510, 6505"));

  const auto anyShip = [](const std::string&) { return true; };
  for (int sunk = 1; sunk < 5; ++sunk) {
    const std::string line = "text AmiralSayac: 1.Wave (" + std::to_string(sunk) + " / 5) ";
    ASSERT_TRUE(SinkNearest(*captain, anyShip, [&] { return ShowsNow(*captain, "AmiralSayac", line); })) << sunk;
  }
  ASSERT_TRUE(SinkNearest(*captain, anyShip, [&] {
    return ShowsNow(*captain, "AmiralSayac", "text AmiralSayac: 2.Wave (0 / 5) ");
  }));

  captain->WriteLine("press OzelHaritadanDonButon");
  ASSERT_TRUE(captain->WaitForLine("ship: 1500, 1500", kWait));
  QuitAll();
}

}  // namespace
}  // namespace app
