/*
 * Drives the country ship market through its replies and buttons. The cases cover which designs a
 * reply shows or hides, how a ship id becomes a country's name in the question, and when a
 * purchase result asks for the market again. Texts are compared in English, so the expected names
 * and notices depend on the language the fixture starts in.
 */
#include "economy/country_ships.h"

#include "core/localisation.h"
#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

class CountryShipsTest : public EconomyTest {
 protected:
  CountryShipMarket& market() { return *CountryShipMarket::Of(gm()); }
};

TEST_F(CountryShipsTest, TheReplyHidesTheDesignsOwnedAndShowsTheBronze) {
  // With the designs switched off beforehand, a visible one must have been switched on by the
  // reply.
  for (const auto& design : market().countryShipsGosterObjeler) design->SetActive(false);
  // The 2 stands for a value that is neither 0 nor 1: the design stays on offer, since just a 1
  // hides it.
  game_.server().Reply<&ShipCountryShips::CountryShipsGosterVeriSonucu>(OnServer(), std::vector<int32_t>{1, 0, 2}, 12500);
  Settle();
  EXPECT_FALSE(market().countryShipsGosterObjeler[0]->activeSelf());
  EXPECT_TRUE(market().countryShipsGosterObjeler[1]->activeSelf());
  EXPECT_TRUE(market().countryShipsGosterObjeler[2]->activeSelf());
  EXPECT_FALSE(market().countryShipsGosterObjeler[3]->activeSelf()) << "beyond the reply a design keeps its state";
  EXPECT_EQ(market().countryShipsTextler[0]->text, "12.500");
}

// Ids 92 to 139 name the countries 0 to 47; another id opens the panel
// with the question before it.
TEST_F(CountryShipsTest, TheQuestionNamesTheCountryOfTheId) {
  struct Case {
    int id;
    std::string country;
  };
  // The first and last valid ids, then the ids one step outside at either end.
  const Case cases[] = {{92, "Algeria"}, {139, "Uzbekistan"}, {91, ""}, {140, ""}};
  for (const Case& c : cases) EXPECT_EQ(CountryShipName(gm(), c.id), c.country) << c.id;

  Press("UlkeGemileri/Gemiler/Gemi139/SatinAl");
  EXPECT_EQ(market().countryShipsTextler[1]->text, "Would you like to buy? <color=yellow>[Uzbekistan]</color>");
  market().countryShipsSatinAlmaMenusu->SetActive(false);
  // Called directly with 140, one past the last design. The question keeps naming Uzbekistan from
  // the press before, while the stored id becomes 140.
  market().CountryShipsSatinAlmaMenusunuAc(140);
  EXPECT_TRUE(market().countryShipsSatinAlmaMenusu->activeSelf());
  EXPECT_EQ(market().countryShipsTextler[1]->text, "Would you like to buy? <color=yellow>[Uzbekistan]</color>");
  Press("UlkeGemileri/SatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"country ship 140"}) << "the server refuses an id it does not sell";

  Press("UlkeGemileri/Gemiler/Gemi92/SatinAl");
  EXPECT_EQ(market().countryShipsTextler[1]->text, "Would you like to buy? <color=yellow>[Algeria]</color>");
  Press("UlkeGemileri/SatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"country ship 92"});
}

TEST_F(CountryShipsTest, OnlyASuccessAsksForTheMarketAgain) {
  Press("UlkeGemileriButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"country ships"});
  // Both results show a notice; the request heard after 117 is the reload.
  for (int32_t sayi : {117, 118}) {
    game_.server().Reply<&ShipCountryShips::CountryShipMarketBildirimGeriDonus>(OnServer(), sayi);
    EXPECT_EQ(Heard(), sayi == 117 ? std::vector<std::string>{"country ships"} : std::vector<std::string>{}) << sayi;
    EXPECT_TRUE(gm().menuSatinAlmaBilidirmObje->activeSelf());
    EXPECT_EQ(gm().menuSatinAlmaBilidirmText->text, sayi == 117 ? "Transaction successful" : "Transaction failed!!!");
  }
}

}  // namespace
}  // namespace game
