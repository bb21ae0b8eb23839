// The black market from the terminal: two clients on the stand-in server,
// one listing a special ship and the other buying it.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

class BlackMarketEndToEndTest : public EndToEndTest {
 protected:
  // Looks at an object again until one line it prints holds every part;
  // each look is followed by one of the market button, which ends it.
  static bool LookUntil(ChildProcess& client, const std::string& object, const std::vector<std::string>& parts) {
    const std::string end = "button MarketButon";
    for (int round = 0; round < 200; ++round) {
      client.WriteLine("look " + object);
      client.WriteLine("look MarketButon");
      bool found = false;
      const auto got = client.WaitForLine(
          [&](const std::string& line) {
            bool all = true;
            for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
            found = all;
            return all || line == end;
          },
          kWait);
      if (!got) return false;
      if (found) return true;
    }
    return false;
  }
};

// The first account starts with special ship 16, the second with 17. The
// captain lists 16 for 500 Tazmor Coin; the mate finds it in the market
// and buys it; the mate then holds both ships and 500 coins, the captain
// the price less the tax.
TEST_F(BlackMarketEndToEndTest, TwoClientsListAndBuyAShip) {
  AddAccount("captain", "sea salt");
  AddAccount("mate", "sea dog");
  const int udp = StartServer();
  ASSERT_GT(udp, 0);
  const std::string port = std::to_string(udp);
  const auto captain = Join(port, "captain", "sea salt");
  const ShowOnFailure showCaptain{*captain};
  const auto mate = Join(port, "mate", "sea dog");
  const ShowOnFailure showMate{*mate};
  ASSERT_FALSE(HasFailure());

  captain->WriteLine("press KaraBorsaButon");
  ASSERT_TRUE(LookUntil(*captain, "KaraBorsa/Elimdekiler/Icerik/Gemi0", {"TopResim: gemi16"}));
  captain->WriteLine("press KaraBorsa/Elimdekiler/Icerik/Gemi0");
  captain->WriteLine("type KaraBorsa/KoyPaneli/Fiyat 49");
  captain->WriteLine("press KaraBorsa/KoyPaneli/Koy");
  ASSERT_TRUE(captain->WaitForLine("notice: The price must be from 50", kWait)) << "a price below the bounds";
  captain->WriteLine("press SatinAlmaBildirim/Tamam");
  captain->WriteLine("press KaraBorsa/Elimdekiler/Icerik/Gemi0");
  captain->WriteLine("type KaraBorsa/KoyPaneli/Fiyat 500");
  captain->WriteLine("press KaraBorsa/KoyPaneli/Koy");
  ASSERT_TRUE(captain->WaitForLine("notice: Transaction successful", kWait));
  captain->WriteLine("press SatinAlmaBildirim/Tamam");
  EXPECT_TRUE(LookUntil(*captain, "KaraBorsa/EsyaKaldir", {"button EsyaKaldir"})) << "the listing can be withdrawn";

  mate->WriteLine("press KaraBorsaButon");
  mate->WriteLine("press KaraBorsa/PazarSekme");
  ASSERT_TRUE(LookUntil(*mate, "KaraBorsaEsya(Clone)", {"Miktar: 500"}));
  mate->WriteLine("press SatinAlButton");
  ASSERT_TRUE(LookUntil(*mate, "KaraBorsa/SatinAlPaneli", {"Soru: 500"}));
  mate->WriteLine("press KaraBorsa/SatinAlPaneli/Evet");
  ASSERT_TRUE(mate->WaitForLine("notice: Transaction successful", kWait));
  mate->WriteLine("press SatinAlmaBildirim/Tamam");

  mate->WriteLine("press KaraBorsa/ElimdekilerSekme");
  EXPECT_TRUE(LookUntil(*mate, "KaraBorsa/Elimdekiler/Icerik/Gemi0", {"TopResim: gemi16"}));
  EXPECT_TRUE(LookUntil(*mate, "KaraBorsa/Elimdekiler/Icerik/Gemi1", {"TopResim: gemi17"}));
  mate->WriteLine("press TazmorMarketButon");
  EXPECT_TRUE(LookUntil(*mate, "TazmorMarket/TazmorCoin", {"TazmorCoin: 500"}));
  captain->WriteLine("press TazmorMarketButon");
  EXPECT_TRUE(LookUntil(*captain, "TazmorMarket/TazmorCoin", {"TazmorCoin: 1.450"}));

  for (ChildProcess* client : {captain.get(), mate.get()}) {
    client->WriteLine("quit");
    EXPECT_EQ(client->WaitForExit(kWait), 0);
  }
  StopServer();
}

}  // namespace
}  // namespace app
