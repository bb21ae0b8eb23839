/*
 * Drives the bag screen by pressing its buttons and sending it server replies, then checks the
 * widgets and the requests the server heard. BagTest adds shortcuts to the economy fixture for the
 * bag component and its buy buttons. The cases cover selection, purchase, its result, the amount
 * labels and ids out of range.
 */
#include "economy/material_bag.h"

#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

class BagTest : public EconomyTest {
 protected:
  MaterialBag& bag() { return *gm().GetComponent<MaterialBag>(); }
  // One hidden button is enough for false; an empty button list would count as shown.
  bool BuyButtonsShown() {
    for (const auto& button : bag().cantaSatinAlmaButonlari) {
      if (!button->activeSelf()) return false;
    }
    return true;
  }
};

// The currency is checked even where its icon is hidden: the pirate key's row has pearls false, so
// the sprite is still set to altin before the object is switched off.
TEST_F(BagTest, EachItemShowsItsPriceCurrencyAndButtons) {
  struct Case {
    int item;
    const char* price;
    const char* description;
    const char* currency;
    bool currencyShown, buyShown, useShown;
  };
  // In this order: the pirate key hides what the next selection brings back.
  const Case cases[] = {
      {0, "1.000.000", "Used to change username or email", "elmas", true, true, false},
      {2, "5.000", "Sends an aid call to your fleet mates", "altin", true, true, true},
      {3, "", "Pirate key can open the pirate chest", "altin", false, false, false},
      {1, "30.000", "Shows your attack area for 15 minutes when used", "altin", true, true, true},
  };
  for (const Case& c : cases) {
    Press("Canta/Esyalar/Esya" + std::to_string(c.item) + "/Sec");
    EXPECT_EQ(bag().cantaMalzemeID, c.item);
    EXPECT_EQ(bag().cantaMateryalText->text, c.price) << c.item;
    EXPECT_EQ(bag().cantaMalzemeText->text, c.description) << c.item;
    EXPECT_EQ(bag().cantaSatinAlMateryel->sprite.name(), c.currency) << c.item;
    EXPECT_EQ(bag().cantaSatinAlMateryel->gameObject().activeSelf(), c.currencyShown) << c.item;
    EXPECT_EQ(BuyButtonsShown(), c.buyShown) << c.item;
    EXPECT_EQ(bag().cantaUseButon->activeSelf(), c.useShown) << c.item;
    EXPECT_EQ(bag().cantaMalzemeImage->sprite, bag().cantaMalzemeleri[static_cast<size_t>(c.item)]);
  }
}

// Selection and confirmation go through the buttons, while the quantity is passed directly. The
// request "bag 2 x10" shows that the stored id and the stored quantity both reach the server.
TEST_F(BagTest, APurchaseAsksWithTheUndottedQuantityAndSendsIt) {
  Press("Canta/Esyalar/Esya2/Sec");
  bag().CantaSatinAlmaMenusunuAc(10);
  EXPECT_EQ(bag().cantaSatinAlmaMenusuText->text, "Would you like to buy? <color=yellow>10 [Call for AID]</color>");
  EXPECT_TRUE(Shown("Canta/CantaSatinAlma"));
  Press("Canta/CantaSatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"bag 2 x10"});
}

// Success pulls the bag, the wallet and the hotbar, in that order; failure
// pulls nothing.
TEST_F(BagTest, TheResultRefreshesBagWalletAndHotbarOnlyOnSuccess) {
  game_.server().Reply<&ShipBag::CantadanMalzemeSatinAlVeriSonucu>(OnServer(), true);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"bag", "wallet", "hotbar"}));
  EXPECT_EQ(bag().cantaSatinAlmaBilidirmText->text, "Transaction successful");
  // The failure follows a success on the same screen, so the notice text has to be replaced, not
  // just set once.
  game_.server().Reply<&ShipBag::CantadanMalzemeSatinAlVeriSonucu>(OnServer(), false);
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(bag().cantaSatinAlmaBilidirmText->text, "Transaction failed!!!");
}

// Two amounts are sent for a longer row of labels: "12000" gains its dot, "3" needs none, and the
// third label stays empty.
TEST_F(BagTest, AmountsFillTheLabelsTheyCoverDotted) {
  game_.server().Reply<&ShipBag::CantaMalzemeleriGuncelleVeriSonucu>(OnServer(), std::vector<std::string>{"12000", "3"});
  Settle();
  EXPECT_EQ(bag().cantaMalzemelerSayilarText[0]->text, "12.000");
  EXPECT_EQ(bag().cantaMalzemelerSayilarText[1]->text, "3");
  EXPECT_EQ(bag().cantaMalzemelerSayilarText[2]->text, "");
}

// Item 1 is selected first so there is something to preserve. The ids 4 and -1 lie just past
// either end of the list, and both the stored id and the price must still be those of item 1.
TEST_F(BagTest, AnItemWithoutAPictureIsIgnored) {
  Press("Canta/Esyalar/Esya1/Sec");
  bag().CantaMalzemeIDDegistir(4);
  bag().CantaMalzemeIDDegistir(-1);
  EXPECT_EQ(bag().cantaMalzemeID, 1);
  EXPECT_EQ(bag().cantaMateryalText->text, "30.000");
}

}  // namespace
}  // namespace game
