// The black market from the terminal: two clients on the stand-in server,
// one listing a special ship and the other buying it.
#include "app/end_to_end_fixture.h"

namespace app {
namespace {

// The first account starts with special ship 16, the second with 17. The
// captain lists 16 for 500 Tazmor Coin; the mate finds it in the market
// and buys it; the mate then holds both ships and 500 coins, the captain
// the price less the tax.
TEST_F(EndToEndTest, TwoClientsListAndBuyAShip) {
  const auto [captain, mate] = TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"});
  ASSERT_FALSE(HasFailure());

  captain->WriteLine("press KaraBorsaButon");
  ASSERT_TRUE(LookForParts(*captain, "KaraBorsa/Elimdekiler/Icerik/Gemi0", {"TopResim: gemi16"}));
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
  EXPECT_TRUE(LookForParts(*captain, "KaraBorsa/EsyaKaldir", {"button EsyaKaldir"})) << "the listing can be withdrawn";

  mate->WriteLine("press KaraBorsaButon");
  mate->WriteLine("press KaraBorsa/PazarSekme");
  ASSERT_TRUE(LookForParts(*mate, "KaraBorsaEsya(Clone)", {"Miktar: 500"}));
  mate->WriteLine("press SatinAlButton");
  ASSERT_TRUE(LookForParts(*mate, "KaraBorsa/SatinAlPaneli", {"Soru: 500"}));
  mate->WriteLine("press KaraBorsa/SatinAlPaneli/Evet");
  ASSERT_TRUE(mate->WaitForLine("notice: Transaction successful", kWait));
  mate->WriteLine("press SatinAlmaBildirim/Tamam");

  mate->WriteLine("press KaraBorsa/ElimdekilerSekme");
  EXPECT_TRUE(LookForParts(*mate, "KaraBorsa/Elimdekiler/Icerik/Gemi0", {"TopResim: gemi16"}));
  EXPECT_TRUE(LookForParts(*mate, "KaraBorsa/Elimdekiler/Icerik/Gemi1", {"TopResim: gemi17"}));
  mate->WriteLine("press TazmorMarketButon");
  EXPECT_TRUE(LookForParts(*mate, "TazmorMarket/TazmorCoin", {"TazmorCoin: 500"}));
  captain->WriteLine("press TazmorMarketButon");
  EXPECT_TRUE(LookForParts(*captain, "TazmorMarket/TazmorCoin", {"TazmorCoin: 1.450"}));

  QuitAll();
}

}  // namespace
}  // namespace app
