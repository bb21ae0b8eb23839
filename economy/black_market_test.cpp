/*
 * Plays the server's side of the black market: replies are sent to the ship, the screen they fill
 * is read back, and buttons are pressed to see which requests go out. The own-ships reply fills
 * the buttons, a pressed button fixes the model to list, and the price field completes that
 * request. On the market side a listings reply builds the rows, and a row's buy button fixes the
 * seller for the confirm. The result reply then decides which of the two screens is asked for
 * again.
 */
#include "economy/black_market.h"

#include "economy/economy_test_world.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll.h"

namespace game {
namespace {

class BlackMarketTest : public EconomyTest {
 protected:
  BlackMarketScreen& market() { return *BlackMarketScreen::Of(gm()); }
  // A flag of 1 marks a ship as owned. A listed value of 1 says the player already has a ship on
  // the market; the default 0 says there is none.
  void OwnShips(std::vector<int32_t> flags, int32_t listed = 0) {
    game_.server().Reply<&ShipBlackMarket::KaraBorsaElimizdekinleriGosterVeriSonucu>(OnServer(), flags, listed);
    Settle();
  }
  // The pictures of the own-ship buttons shown, in order.
  std::vector<std::string> ShownShips() {
    std::vector<std::string> shown;
    for (const auto& button : market().karaBorsaEnvanterGorunumObjeler) {
      // Buttons without a ship stay in the list switched off, so they must be skipped here.
      if (!button->activeSelf()) continue;
      shown.push_back(button->transform().Find("TopResim")->gameObject().GetComponent<engine::Image>()->sprite.name());
    }
    return shown;
  }
  // The count travels apart from the four arrays, which lets a test send one that disagrees with
  // them.
  void Listings(int32_t n, std::vector<int32_t> sellers, std::vector<std::string> names, std::vector<int32_t> models,
                std::vector<int32_t> prices) {
    game_.server().Reply<&ShipBlackMarket::KaraBorsaMarketAcSQLVeriDonus>(OnServer(), n, sellers, names, models, prices);
    Settle();
  }
  // Reads the live children of the content, so fetch the rows again after a reply, which rebuilds
  // them.
  std::vector<engine::GameObject*> Rows() {
    std::vector<engine::GameObject*> rows;
    engine::Transform& content = market().KaraBorsaContent->transform();
    for (size_t i = 0; i < content.childCount(); ++i) rows.push_back(&content.GetChild(i)->gameObject());
    return rows;
  }
  float ContentHeight() { return market().KaraBorsaContent->GetComponent<engine::RectTransform>()->sizeDelta().y; }
};

// The four ranges of the 60 entries, at their edges; only an entry of 1
// is a ship owned.
TEST_F(BlackMarketTest, OwnShipsMapTheirEntriesToModelsInFourRanges) {
  struct Case {
    int entry;
    int model;
  };
  // The offset from entry to model changes with the range: 0 to 13 add 16, 14 to 30 add 24, 31 to
  // 50 add 27, and 51 to 59 add 32. Entry 30 is thus model 54, while entry 31 jumps to 58.
  const Case cases[] = {{0, 16}, {13, 29}, {14, 38}, {30, 54}, {31, 58}, {50, 77}, {51, 83}, {59, 91}};
  std::vector<int32_t> flags(60, 0);
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(BlackMarketShipModel(c.entry), c.model) << c.entry;
    flags[static_cast<size_t>(c.entry)] = 1;
    expected.push_back("gemi" + std::to_string(c.model));
  }
  EXPECT_EQ(BlackMarketShipModel(60), std::nullopt);
  EXPECT_EQ(BlackMarketShipModel(-1), std::nullopt);
  // Entry 20 lies inside the second range and would be model 44 if a 2 counted as owned.
  flags[20] = 2;
  OwnShips(flags);
  EXPECT_EQ(ShownShips(), expected) << "an entry of 2 shows no button";
  // Eight buttons fill two rows, well within the 28 that the smallest height holds.
  EXPECT_EQ(market().karaBorsaEnvanterGorunumContent->sizeDelta().y, 430);
  EXPECT_FALSE(market().karaBorsadanEsyaKaldirButon->activeSelf());

  // A reply shorter than 60 entries works too. Entry 2 is model 18, and the listed value of 1
  // brings up the withdraw button.
  OwnShips({0, 0, 1}, 1);
  EXPECT_EQ(ShownShips(), std::vector<std::string>{"gemi18"}) << "each reply starts from no buttons";
  EXPECT_TRUE(market().karaBorsadanEsyaKaldirButon->activeSelf());
}

TEST_F(BlackMarketTest, TheOwnScreensHeightFollowsTheButtonsInRowsOfSeven) {
  struct Case {
    int buttons;
    std::optional<float> height;
  };
  // 28 buttons make four full rows and still fit 430; the 29th opens a fifth. 98 make fourteen
  // rows, the last count with a height.
  for (const Case& c : {Case{0, 430}, Case{28, 430}, Case{29, 534}, Case{56, 850}, Case{60, 954}, Case{98, 1474},
                        Case{99, std::nullopt}}) {
    EXPECT_EQ(BlackMarketContentHeight(c.buttons), c.height) << c.buttons;
  }
  OwnShips(std::vector<int32_t>(60, 1));
  EXPECT_EQ(market().karaBorsaEnvanterGorunumContent->sizeDelta().y, 954);
}

// An own ship's button opens the listing panel with its picture; the price
// is checked against 50 to 999,999 and the field is emptied either way.
TEST_F(BlackMarketTest, AListingIsSentOnlyAtAPriceWithinTheBounds) {
  // The one ship owned is entry 14, model 38, yet it sits on the first button: buttons fill from
  // the front, not by entry.
  OwnShips({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  Press("KaraBorsa/Elimdekiler/Icerik/Gemi0");
  EXPECT_TRUE(Shown("KaraBorsa/KoyPaneli"));
  EXPECT_EQ(market().karaBorsayaKoyulacakEsyaId, 38);
  EXPECT_EQ(market().karaBorsayaKoyulanImage->sprite.name(), "gemi38");
  struct Case {
    const char* typed;
    bool sent;
  };
  // Both bounds are themselves accepted, and one step outside either is refused.
  const Case cases[] = {{"49", false}, {"50", true}, {"999999", true}, {"1000000", false}, {"", false}, {"lots", false},
                        {"-50", false}};
  for (const Case& c : cases) {
    Type("KaraBorsa/KoyPaneli/Fiyat", c.typed);
    market().KaraBorsayaEsyaEkleSunucu();
    const std::vector<std::string> sent = c.sent ? std::vector<std::string>{"list 38 for " + std::string(c.typed)}
                                                 : std::vector<std::string>{};
    EXPECT_EQ(Heard(), sent) << c.typed;
    EXPECT_EQ(market().karaBorsayaKoyulanEsyaInputField->text(), "") << c.typed;
    EXPECT_EQ(gm().menuSatinAlmaBilidirmObje->activeSelf(), !c.sent) << c.typed << ": a refused price says why";
    // Hidden again so that the next case sees its own notice and not this one.
    gm().menuSatinAlmaBilidirmObje->SetActive(false);
  }
}

TEST_F(BlackMarketTest, ListingRowsArePlacedDownTheListAndRebuiltByEachReply) {
  // Moved away from 1 first, so the value checked below must come from the reply.
  market().karaBorsaScrollbar->SetValue(0.3f);
  Listings(3, {11, 12, 13}, {"anna", "bo", "cy"}, {16, 38, 91}, {50, 1500, 999999});
  const std::vector<engine::GameObject*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // Row i sits at -90 - 160 * i, so the third is at -90 - 320 = -410.
  const float at[] = {-90, -250, -410};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->GetComponent<engine::RectTransform>()->anchoredPosition().y, at[i]);
  // Three rows of 160 plus 20 make 500; the empty list further down keeps just the 20.
  EXPECT_EQ(ContentHeight(), 500);
  EXPECT_EQ(market().karaBorsaScrollbar->value(), 1);
  engine::GameObject& second = *rows[1];
  EXPECT_EQ(second.transform().Find("EsyaAd")->gameObject().GetComponent<engine::Text>()->text, "Special Ship");
  EXPECT_EQ(second.transform().Find("EsyaOyuncuAd")->gameObject().GetComponent<engine::Text>()->text, "bo\nID:12");
  EXPECT_EQ(second.transform().Find("EsyaImage")->gameObject().GetComponent<engine::Image>()->sprite.name(), "gemi38");
  EXPECT_EQ(second.transform().Find("TazmorCoin/Miktar")->gameObject().GetComponent<engine::Text>()->text, "1.500");

  // The row's buy button: the picture, the seller, the price; confirm sends the seller.
  second.transform().Find("SatinAlButton")->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(Shown("KaraBorsa/SatinAlPaneli"));
  EXPECT_EQ(market().karaBorsaEsyaAlImage->sprite.name(), "gemi38");
  EXPECT_EQ(market().karaborsaGemiSatinAlText->text, "1.500");
  Press("KaraBorsa/SatinAlPaneli/Evet");
  // The seller's id is enough to name the listing, since a player has a single one; neither model
  // nor price is sent.
  EXPECT_EQ(Heard(), std::vector<std::string>{"buy from 12"});

  Listings(0, {}, {}, {}, {});
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(ContentHeight(), 20);
  Listings(5, {1}, {"only"}, {16}, {60});
  EXPECT_EQ(Rows().size(), 1u) << "a count beyond the arrays shows what was sent";
}

TEST_F(BlackMarketTest, ASuccessReloadsTheScreenItNames) {
  struct Case {
    int32_t sayi, gelenID;
    std::vector<std::string> reloaded;
  };
  // 117 is success, and gelenID picks the screen: 2 the market, 1 the own ships. 3 names neither,
  // and 118 reloads nothing even with a valid id.
  const Case cases[] = {{117, 2, {"black market"}}, {117, 1, {"own ships"}}, {117, 3, {}}, {118, 2, {}}};
  for (const Case& c : cases) {
    game_.server().Reply<&ShipBlackMarket::KaraBorsaSQLVeriDonus>(OnServer(), c.sayi, c.gelenID);
    // Heard runs the frames that bring the reply in and carry the new request out, so no Settle is
    // needed before it.
    EXPECT_EQ(Heard(), c.reloaded) << c.sayi << " " << c.gelenID;
    EXPECT_TRUE(gm().menuSatinAlmaBilidirmObje->activeSelf());
    EXPECT_EQ(gm().menuSatinAlmaBilidirmText->text, c.sayi == 117 ? "Transaction successful" : "Transaction failed!!!");
  }
}

TEST_F(BlackMarketTest, TheScreensButtonsAskForWhatTheyShow) {
  Press("KaraBorsaButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"own ships"});
  Press("KaraBorsa/PazarSekme");
  Press("KaraBorsa/EsyaKaldir");
  // One Heard after two presses also checks that the requests arrive in the order pressed.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"black market", "withdraw"}));
}

}  // namespace
}  // namespace game
