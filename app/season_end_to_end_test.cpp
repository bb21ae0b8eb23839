// The season from the terminal, against the stand-in server.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// A quest's title and progress on the quest tab; the season level raised
// by the premium market's offer; its first free row claimed into the
// wallet, the row's button gone and the logbook line written.
TEST_F(EndToEndTest, ASeasonRowIsClaimedAfterTheLevelOffer) {
  ChildProcess* const client = Captain();
  ASSERT_FALSE(HasFailure());

  client->WriteLine("press SezonButon");
  client->WriteLine("press Sezon/SezonGorevleri/SezonGorev2");
  ASSERT_TRUE(LookForEnding(*client, "SezonGorevleri/SezonGorevAdi", "SezonGorevAdi: Repair your ship"));
  ASSERT_TRUE(LookForEnding(*client, "SezonGorevleri/SezonGorevProgress", "SezonGorevProgress: 0 / 500.000"));
  client->WriteLine("press Sezon/Kapat");

  // The offer that raises the season level by one.
  client->WriteLine("press TazmorMarketButon");
  client->WriteLine("press Teklifler/Teklif11");
  client->WriteLine("press TazmorSatinAlma/Evet");
  ASSERT_TRUE(LookForEnding(*client, "TazmorBildirim/Text", "Text: Transaction successful"));
  client->WriteLine("press TazmorBildirim/Tamam");
  client->WriteLine("press TazmorMarket/Kapat");

  client->WriteLine("press SezonButon");
  client->WriteLine("press Sezon/SezonIlerlemeButon");
  ASSERT_TRUE(LookForEnding(*client, "SezonIlerleme/SezonSeviye", "SezonSeviye: 1 / 30"));
  client->WriteLine("press SezonOdulAl0");
  ASSERT_TRUE(client->WaitForLine("logbook popup: Season level reward received", kWait));
  EXPECT_TRUE(LookForEnding(*client, "SezonOdulAl0", "'SezonOdulAl0' is not on the screen"));
  client->WriteLine("press Sezon/Kapat");
  EXPECT_TRUE(ShowsGold(*client, "110.000"));

  QuitAll();
}

}  // namespace
}  // namespace app
