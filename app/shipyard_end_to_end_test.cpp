// A ship bought in the stand-in server's shipyard from the terminal,
// sailed with, and seen in its new shape by another player.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, AShipBoughtAndSwitchedToShowsItsNewModelToAnotherPlayer) {
  // Enough gold for Gold Ship 2, 500.000.
  const auto [captain, mate] =
      TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"}, {"--start-gold", "1000000"});
  ASSERT_FALSE(HasFailure());
  // Both start at (1500, 1500); the mate sails off a little way.
  ASSERT_TRUE(SailAside(*mate, {1500, 1500}));

  // A press lands on the next frame: each look waits for what it opens.
  captain->WriteLine("press TersaneButon");
  ASSERT_TRUE(LookForEnding(*captain, "SatinAlmaYeri0/SatinAl", "SatinAl"));
  captain->WriteLine("press SatinAlmaYeri0/SatinAl");
  ASSERT_TRUE(LookForEnding(*captain, "TersaneSatinAlma/Soru", "Soru: Would you like to buy? [1. Gold Ship]"));
  captain->WriteLine("press TersaneSatinAlma/Evet");
  captain->WriteLine("press TersaneKapat");
  ASSERT_TRUE(ShowsGold(*captain, "500.000"));

  captain->WriteLine("press EnvanterButon");
  ASSERT_TRUE(LookForEnding(*captain, "Sekmeler/Gorunum", "Gorunum"));
  captain->WriteLine("press Sekmeler/Gorunum");
  ASSERT_TRUE(LookForEnding(*captain, "GorunumSekmesi/Scroll/Content/Gemi1/TopResim", "TopResim: gemi1"));
  captain->WriteLine("press GorunumSekmesi/Scroll/Content/Gemi1");
  // The button of the model in use is marked and cannot be chosen again.
  ASSERT_TRUE(LookForEnding(*captain, "GorunumSekmesi/Scroll/Content/Gemi1", "Gemi1 (cannot be used now)"));
  captain->WriteLine("press EnvanterKapat");

  // The mate picks the captain's ship and reads its picture.
  ASSERT_TRUE(Repeat(*mate, "click-world 1500 1500", "target health: 20000/20000", "off the screen"));
  ASSERT_TRUE(LookForEnding(*mate, "SaldirdigimizKisi/Avatar", "Avatar: gemi1"));
  StopServer();
}

}  // namespace
}  // namespace app
