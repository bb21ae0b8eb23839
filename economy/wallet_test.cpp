/*
 * Drives the market through its fields and buttons and the wallet through server replies, then
 * checks the labels, the chat controls and the requests the server heard. Heard gives those
 * requests as short strings such as "buy 4 x3", and the loops rely on it returning just what came
 * since the previous call. The rows of a loop share one world, so state left by one row is reset
 * or overwritten before the next is checked.
 */
#include "economy/wallet.h"

#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "ship/levels.h"

namespace game {
namespace {

// Shorthand for sending a wallet reply and for reading the parts of the market screen that the
// tests compare.
class WalletTest : public EconomyTest {
 protected:
  // Settle has to follow the reply, so that it has been handled before a test looks at the screen.
  // The elite points default to 0 because only the header test checks them.
  void Wallet(int64_t gold, int64_t pearls, int64_t experience, int64_t elite = 0) {
    game_.server().Reply<&ShipWallet::AltinVeElmasimiziGuncelleVeriSonucu>(OnServer(), gold, pearls, experience, elite);
    Settle();
  }
  MaterialMarket& market() { return *MaterialMarket::Of(gm()); }
  engine::Slider& bar() { return *gm().GetComponent<ExperienceBars>()->MobilTecrubeSlider; }
  // ChatOpen and ChatLocked are not opposites: when only some of the four objects have switched,
  // both are false, so a half-applied lock fails either check.
  bool ChatOpen() {
    return market().mesajYollaInputBilgisayar->activeSelf() && market().mesajYollaGlobalButonBilgisayar->activeSelf() &&
           market().mesajYollaGemiButtonBilgisayar->activeSelf() && !market().mesajYasakGosterPc->activeSelf();
  }
  bool ChatLocked() {
    return !market().mesajYollaInputBilgisayar->activeSelf() && !market().mesajYollaGlobalButonBilgisayar->activeSelf() &&
           !market().mesajYollaGemiButtonBilgisayar->activeSelf() && market().mesajYasakGosterPc->activeSelf();
  }
  std::string Field(int i) { return market().malzemelerInputField[static_cast<size_t>(i)]->text(); }
  std::string Question() { return market().malzemeSatinAlmaMenusuText->text; }
};

// The header shows gold and pearls dotted; the bar takes the band of the
// level the sign-in gave, and its caption the experience over the band's end.
TEST_F(WalletTest, TheReplyFillsTheHeaderAndTheExperienceBar) {
  struct Case {
    const char* what;
    int level;
    int64_t gold, pearls, experience;
    const char* shownGold;
    const char* shownPearls;
    float barMin, barMax;
    const char* caption;
  };
  // Level 3 shows a band that does not start at 0, and level 10 an experience above the band's
  // end, where the caption keeps the full number.
  const Case cases[] = {
      {"millions dotted", 1, 1234567, 45000, 2500, "1.234.567", "45.000", 0, 10000, "2.500 / 10.000"},
      {"short numbers as they are", 1, 999, 0, 0, "999", "0", 0, 10000, "0 / 10.000"},
      {"level 3's band", 3, 10, 10, 75000, "10", "10", 60000, 240000, "75.000 / 240.000"},
      {"level 10 fills from 0", 10, 10, 10, 41000000, "10", "10", 0, 40000000, "41.000.000 / 40.000.000"},
  };
  for (const Case& c : cases) {
    // Set before the reply, because the bar takes its band from the ship's level and not from the
    // experience sent.
    ship->oyuncuLeveli = c.level;
    Wallet(c.gold, c.pearls, c.experience, 777);
    EXPECT_EQ(market().MarketAltin->text, c.shownGold) << c.what;
    EXPECT_EQ(market().MarketElmas->text, c.shownPearls) << c.what;
    EXPECT_EQ(bar().minValue(), c.barMin) << c.what;
    EXPECT_EQ(bar().maxValue(), c.barMax) << c.what;
    EXPECT_EQ(market().MobilTecrubeSliderText->text, c.caption) << c.what;
    // One reply lands in three places: the ship's wallet, the market and, for the elite points,
    // the ship itself.
    EXPECT_EQ(ship->GetComponent<ShipWallet>()->oyuncununParasi, c.gold) << c.what;
    EXPECT_EQ(market().oyuncununTecrubePuani, c.experience) << c.what;
    EXPECT_EQ(ship->oyuncuelitpuan, 777) << c.what;
  }
  // Still the state of the last row: 41000000 was sent and the bar cut it to its maximum.
  EXPECT_EQ(bar().value(), 40000000) << "the value stays within the bar";
}

// Level 1 may not chat; a later reply at level 2, as after a level-up or
// another account's sign-in on this client, gives the chat back, and a
// level-1 account after it is locked again.
TEST_F(WalletTest, TheChatLockFollowsTheLevelOfEachReply) {
  ASSERT_TRUE(ChatOpen());
  // One point short of level 2, which starts at 10000, so the two replies test both sides of the
  // limit.
  Wallet(0, 0, 9999);
  EXPECT_TRUE(ChatLocked());
  Wallet(0, 0, 10000);
  EXPECT_TRUE(ChatOpen());
  Wallet(0, 0, 0);
  EXPECT_TRUE(ChatLocked());
}

TEST_F(WalletTest, AHigherLevelLeavesControlsThatTheWalletDidNotHide) {
  // Hidden by the test, not by a lock. The reply is above level 1 and finds no lock of the
  // wallet's own, so it must return before touching any control.
  market().mesajYollaGemiButtonBilgisayar->SetActive(false);
  Wallet(0, 0, 60000);
  EXPECT_FALSE(market().mesajYollaGemiButtonBilgisayar->activeSelf());
  EXPECT_FALSE(market().mesajYasakGosterPc->activeSelf());
}

TEST(QuantityParse, AWholeNumberFromOneToTheIntRange) {
  struct Case {
    const char* text;
    std::optional<int32_t> quantity;
  };
  // 2147483647 is the last number accepted and 2147483648 the first refused for size. The twenty
  // nines do not even fit 64 bits, and --1 fails because only one sign can be read.
  const Case cases[] = {
      {"2500", 2500}, {" 12 ", 12}, {"+7", 7}, {"2147483647", 2147483647},
      {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
      {"1.5", std::nullopt}, {"0", std::nullopt}, {"-5", std::nullopt}, {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt}, {"--1", std::nullopt},
  };
  for (const Case& c : cases) {
    const QuantityParse parsed = ParseQuantity(c.text);
    EXPECT_EQ(parsed.quantity, c.quantity) << '"' << c.text << '"';
    // A problem is given exactly when there is no quantity, so a caller may test either one.
    EXPECT_EQ(parsed.problem.empty(), c.quantity.has_value()) << '"' << c.text << '"';
  }
}

// Index 4 picks the fifth consumable name, Gunpowder. The quantity is dotted in the question but
// goes to the server as the plain number 2500.
TEST_F(WalletTest, TheQuestionNamesTheConsumableAndItsDottedQuantity) {
  Type("Market/Malzemeler/Malzeme4/Miktar", "2500");
  Press("Market/Malzemeler/Malzeme4/SatinAl");
  EXPECT_TRUE(Shown("Market/MalzemeSatinAlma"));
  EXPECT_EQ(Question(), "Would you like to buy? <color=yellow>[Gunpowder]</color>[2.500]");
  Press("Market/MalzemeSatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"buy 4 x2500"});
}

// The field is read again at the confirm: what it holds then is what goes,
// and if it no longer holds a quantity nothing goes and the player is told.
TEST_F(WalletTest, TheConfirmSendsWhatTheFieldHoldsThen) {
  struct Case {
    const char* atConfirm;
    std::vector<std::string> sent;
  };
  // The first row replaces a valid quantity with another valid one; the others fail in different
  // ways, 3000000000 by exceeding the int range.
  const Case cases[] = {{"3", {"buy 4 x3"}}, {"", {}}, {"lots", {}}, {"0", {}}, {"-5", {}}, {"3000000000", {}}};
  for (const Case& c : cases) {
    // Each row opens the question with a valid 2500, so whatever differs at the end comes from the
    // text typed after it.
    Type("Market/Malzemeler/Malzeme4/Miktar", "2500");
    Press("Market/Malzemeler/Malzeme4/SatinAl");
    // Hidden again so that a notice seen below belongs to this confirm and not to an earlier row.
    market().marketSatinAlmaBilidirmObje->SetActive(false);
    Type("Market/Malzemeler/Malzeme4/Miktar", c.atConfirm);
    Press("Market/MalzemeSatinAlma/Evet");
    EXPECT_EQ(Heard(), c.sent) << c.atConfirm;
    EXPECT_EQ(Shown("Market/MarketBildirim"), c.sent.empty()) << c.atConfirm << ": told why";
  }
}

TEST_F(WalletTest, AQuantityThatIsNoneOpensNoQuestionAndSaysWhy) {
  for (const char* typed : {"", "letters", "0", "-5", "2147483648"}) {
    // Both boxes are closed before each try; otherwise the notice from the previous text would
    // satisfy the check.
    market().malzemeSatinAlmaObje->SetActive(false);
    market().marketSatinAlmaBilidirmObje->SetActive(false);
    Type("Market/Malzemeler/Malzeme0/Miktar", typed);
    Press("Market/Malzemeler/Malzeme0/SatinAl");
    EXPECT_FALSE(Shown("Market/MalzemeSatinAlma")) << typed;
    EXPECT_TRUE(Shown("Market/MarketBildirim")) << typed;
    EXPECT_FALSE(market().marketSatinAlmaBilidirmText->text.empty()) << typed;
  }
  // One check after the loop covers all five texts, since none of them may send anything.
  EXPECT_TRUE(Heard().empty());
}

TEST_F(WalletTest, TheShipPartQuestionShowsTheQuantityUndottedAndYesSendsIt) {
  Press("Market/Parcalar/Parca3");
  // Called directly with 1000 because it takes four digits to show that no dot is added.
  market().MarketSatinAlmaMenusunuAc(1000);
  EXPECT_EQ(market().marketSatinAlmaMenusuText->text, "Would you like to buy? <color=yellow>1000 [Silver Sail]</color>");
  // The second choice must replace both the part and the quantity of the first, so the confirm
  // sends part 0 and not part 3.
  Press("Market/Parcalar/Parca0");
  Press("Market/Parcalar/Adet10");
  EXPECT_EQ(market().marketMalzemeID, 0);
  EXPECT_EQ(market().marketMalzemeMiktar, 10);
  EXPECT_EQ(market().marketSatinAlmaMenusuText->text, "Would you like to buy? <color=yellow>10 [Bronze Cannon]</color>");
  Press("Market/ParcaSatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"part 0 x10"});
  EXPECT_FALSE(Shown("Market/ParcaSatinAlma"));
}

// Success pulls the wallet first, then the owned amounts; any other answer
// pulls nothing. Both empty the quantity fields.
TEST_F(WalletTest, TheMarketNoticeRefreshesOnlyOnSuccessWalletFirst) {
  struct Case {
    int32_t sayi;
    const char* text;
    std::vector<std::string> pulled;
  };
  // The number is both answer and text id: 117 means success, and 118 stands for any other answer,
  // which shows its text and pulls nothing.
  const Case cases[] = {{117, "Transaction successful", {"wallet", "owned"}}, {118, "Transaction failed!!!", {}}};
  for (const Case& c : cases) {
    Type("Market/Malzemeler/Malzeme2/Miktar", "5");
    game_.server().Reply<&ShipWallet::MarketBildirimGeriDonus>(OnServer(), c.sayi);
    // The comparison includes the order, so asking for the owned amounts before the wallet would
    // fail.
    EXPECT_EQ(Heard(), c.pulled) << c.sayi;
    EXPECT_EQ(market().marketSatinAlmaBilidirmText->text, c.text);
    EXPECT_EQ(Field(2), "") << c.sayi;
  }
}

TEST_F(WalletTest, OwnedAmountsFillTheLabelsTheyCoverDotted) {
  // Three amounts cover labels 0 to 2, which makes label 3 the first that must stay empty.
  game_.server().Reply<&ShipWallet::MalzemeMenusunuGuncelleVeriSonucu>(OnServer(),
                                                                      std::vector<std::string>{"1500", "7", "1.000"});
  Settle();
  EXPECT_EQ(market().malzemelerSahipOlunanText[0]->text, "Owned: 1.500");
  EXPECT_EQ(market().malzemelerSahipOlunanText[1]->text, "Owned: 7");
  EXPECT_EQ(market().malzemelerSahipOlunanText[3]->text, "") << "a label the reply does not cover keeps its text";
}

TEST_F(WalletTest, TheServersMaterialNoticeAsksForTheHotbarAmounts) {
  // The reply has no arguments, so the amounts can only come from the request it sets off.
  game_.server().Reply<&ShipWallet::OyuncununMalzemeleriGuncelle>(OnServer());
  EXPECT_EQ(Heard(), std::vector<std::string>{"hotbar"});
}

TEST_F(WalletTest, OpeningTheMarketAsksForTheOwnedAmounts) {
  Press("MarketButon");
  EXPECT_TRUE(Shown("Market"));
  EXPECT_EQ(Heard(), std::vector<std::string>{"owned"});
}

}  // namespace
}  // namespace game
