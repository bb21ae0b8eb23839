// A skill and the bone deck upgraded from the terminal against the stand-in
// server, the wallet falling by each price.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

TEST_F(EndToEndTest, ASkillAndTheDeckUpgradedFromTheTerminalTakeTheirPricesFromTheWallet) {
  AddAccount("smith", "anvil");
  // Enough gold for the deck's first level, 30.000.000.
  const int port = StartServer({"--start-gold", "100000000"});
  ASSERT_GT(port, 0);
  auto client = Join(std::to_string(port), "smith", "anvil");
  const ShowOnFailure show{*client};
  ASSERT_TRUE(ShowsGold(*client, "100.000.000"));

  client->WriteLine("press YetenekButon");
  ASSERT_TRUE(LookForEnding(*client, "Yetenek0/Seviye", "Seviye: 0"));
  client->WriteLine("press Yetenek0/Gelistir");
  ASSERT_TRUE(LookForEnding(*client, "YetenekGelistirme/Ucret", "Ucret: 25.000"));
  client->WriteLine("press YetenekGelistirme/Evet");
  ASSERT_TRUE(client->WaitForLine("notice: Transaction successful", kWait));
  ASSERT_TRUE(LookForEnding(*client, "Yetenek0/Seviye", "Seviye: 1"));
  client->WriteLine("press SatinAlmaBildirim/Tamam");
  client->WriteLine("press YetenekAgaci/Kapat");
  ASSERT_TRUE(ShowsGold(*client, "99.975.000"));

  client->WriteLine("press GuverteButon");
  ASSERT_TRUE(LookForEnding(*client, "GemiGuvertesi/Ucret", "Ucret: 30.000.000"));
  client->WriteLine("press GemiGuvertesi/GelistirButon");
  ASSERT_TRUE(LookForEnding(*client, "GemiGuvertesi/Seviye", "Seviye: Level: 1"));
  ASSERT_TRUE(LookForEnding(*client, "GemiGuvertesi/Ucret", "Ucret: 60.000.000"));
  client->WriteLine("press GemiGuvertesi/Kapat");
  ASSERT_TRUE(ShowsGold(*client, "69.975.000"));
  StopServer();
}

}  // namespace
}  // namespace app
