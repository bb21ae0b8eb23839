// A bonus room from the terminal: the special maps' screen, the countdown,
// the room with its first wave, and the way back.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, ABonusRoomIsEnteredAfterTheCountdownAndLeftForTheWorldMap) {
  AddAccount("captain", "sea salt");
  const int port = StartServer();
  ASSERT_GT(port, 0);
  const auto captain = Join(std::to_string(port), "captain", "sea salt");
  const ShowOnFailure show{*captain};
  ASSERT_FALSE(HasFailure());

  // Opening the screen asks whether the raid is open, which also brings the
  // piece counts.
  captain->WriteLine("press OzelHaritalarButon");
  ASSERT_TRUE(LookFor(*captain, "VirgoParcaSayisi", "text VirgoParcaSayisi: 40 / 40"));
  captain->WriteLine("press VirgoBonusHaritaButon");
  ASSERT_TRUE(captain->WaitForLine("teleport: 15", kWait));
  ASSERT_TRUE(captain->WaitForLine([](const std::string& l) { return l == "teleport: 1"; }, 30s));
  // Room 1's middle, with its first wave of five around it.
  ASSERT_TRUE(captain->WaitForLine("ship: 24510, 6505", kWait));
  EXPECT_TRUE(LookFor(*captain, "AmiralSayac", "text AmiralSayac: 1.Wave (0 / 5) "));
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: Bonus"));

  captain->WriteLine("press OzelHaritadanDonButon");
  ASSERT_TRUE(captain->WaitForLine("ship: 1500, 1500", kWait));
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: (1 / 1)"));

  captain->WriteLine("quit");
  EXPECT_EQ(captain->WaitForExit(kWait), 0);
  StopServer();
}

}  // namespace
}  // namespace app
