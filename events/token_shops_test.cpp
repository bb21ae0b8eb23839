/*
 * Drives three token shops through one fixture and checks what a player sees and what goes out as
 * requests. A purchase takes two steps: opening the dialog takes the item id and reads the
 * quantity, and a later confirm, which has no arguments, sends what that dialog recorded. Replies
 * enter through Reply and change labels, rows, balances and notices. The tests compare Heard()
 * with the requests of the latest action alone, so a request left unread would turn up in a later
 * comparison. The Shop enum lets one table of cases cover shops whose methods and scene objects
 * have different names.
 */
#include "events/token_shops.h"

#include "engine/log.h"
#include "events/fog_stages.h"
#include "events/timed_events_test_world.h"

namespace game {
namespace {

// The three shops by what tells them apart on the screen and the wire.
enum class Shop { Event, SecondEvent, SkullBones };

// Turns a Shop value into the members, handlers and scene objects that belong to it. A new Shop
// value needs its own branch in the helpers that switch or compare on it, because several treat
// whatever they do not match as skull bones or as the second event.
class TokenShopsTest : public TimedEventsTest {
 protected:
  // SkullBones leaves the switch and shares the final return, so the function returns a shop on
  // all paths.
  TokenShop& Of(Shop s) {
    switch (s) {
      case Shop::Event: return shops().etkinlik;
      case Shop::SecondEvent: return shops().farkliEtkinlik;
      case Shop::SkullBones: break;
    }
    return shops().skullBones;
  }
  // The prefix under which a purchase shows up in Heard(). With the id and quantity added it
  // reads, for example, "event buy 7 x107".
  static std::string BuyName(Shop s) {
    return s == Shop::Event ? "event buy" : s == Shop::SecondEvent ? "second event buy" : "skull bones buy";
  }
  void OpenDialog(Shop s, int id) {
    switch (s) {
      case Shop::Event: return shops().EtkinlikMalzemeSatinAlmaMenusunuAc(id);
      case Shop::SecondEvent: return shops().FarkliEtkinlikMalzemeSatinAlmaMenusunuAc(id);
      case Shop::SkullBones: return shops().SkullBonesMalzemeSatinAlmaMenusunuAc(id);
    }
  }
  // Takes no item or quantity: the shop has to remember both from the dialog that was opened
  // before.
  void Confirm(Shop s) {
    switch (s) {
      case Shop::Event: return shops().EtkinlikMalzemeAl();
      case Shop::SecondEvent: return shops().FarkliEtkinlikMalzemeAl();
      case Shop::SkullBones: return shops().SkullBonesMalzemeAl();
    }
  }
  // Plays the server's reply of owned values and balance into the shop's own handler. The values
  // are strings, so a test can also send forms such as "01" or "true".
  void Fill(Shop s, const std::vector<std::string>& values, int32_t balance) {
    switch (s) {
      case Shop::Event: return Reply<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleVeriSonucu>(values, balance);
      case Shop::SecondEvent: return Reply<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleVeriSonucu>(values, balance);
      case Shop::SkullBones: return Reply<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleVeriSonucu>(values, balance);
    }
  }
  // Input k of the shop holds 100 + k, so a request names the input it read.
  void TypeEveryInput(Shop s) {
    auto& inputs = Of(s).inputField;
    for (size_t k = 0; k < inputs.size(); ++k) inputs[k]->SetText(std::to_string(100 + k));
  }
  // The two event shops keep the dialog at index 4 of their lists in flags(), while skull bones
  // has it at index 2 of its own list.
  engine::GameObject* Dialog(Shop s) {
    if (s == Shop::SkullBones) return shops().SkullBonesGosterObjeler[2].get();
    return (s == Shop::Event ? flags().etkinlikGosterObjeler : flags().farkliEtkinlikGosterObjeler)[4].get();
  }
  // The question text is at index 3 in all three lists; what differs is the list's owner.
  std::string Question(Shop s) {
    engine::GameObject* text = s == Shop::SkullBones ? shops().SkullBonesGosterObjeler[3].get()
                               : (s == Shop::Event ? flags().etkinlikGosterObjeler : flags().farkliEtkinlikGosterObjeler)[3].get();
    return text->GetComponent<engine::Text>()->text;
  }
  std::string Label(Shop s, size_t i) { return Of(s).sahipOlunanText[i]->text; }
  // The index is a position in marketObjeleri, not an item id. Owned value 8 of the event shop,
  // for instance, hides row 0.
  bool Row(Shop s, size_t i) { return Of(s).marketObjeleri[i]->activeSelf(); }
};

// Each shop takes an item's quantity from its own input, or 1 for a
// one-time item; an id the table does not hold opens no dialog and buys
// nothing.
TEST_F(TokenShopsTest, EachShopBuysByItsOwnRules) {
  struct Case {
    Shop shop;
    int id;
    int quantity;  // 0: nothing opens
  };
  // The expected quantity shows which input was read, and that is not always the item's id: event
  // item 10 gives 108, so it read input 8, and item 15 gives 110, so it read input 10. A 1 marks a
  // one-time item, which ignores the 100 + k typed everywhere. Ids 12, 16 and -1 of the event shop
  // are not in its table.
  const Case cases[] = {
      {Shop::Event, 0, 100},       {Shop::Event, 7, 107},       {Shop::Event, 8, 1},          {Shop::Event, 9, 1},
      {Shop::Event, 10, 108},      {Shop::Event, 11, 109},      {Shop::Event, 15, 110},       {Shop::Event, 12, 0},
      {Shop::Event, 16, 0},        {Shop::Event, -1, 0},        {Shop::SecondEvent, 0, 100},  {Shop::SecondEvent, 2, 102},
      {Shop::SecondEvent, 3, 1},   {Shop::SecondEvent, 5, 1},   {Shop::SecondEvent, 6, 0},    {Shop::SkullBones, 7, 107},
      {Shop::SkullBones, 8, 1},    {Shop::SkullBones, 10, 108}, {Shop::SkullBones, 11, 1},    {Shop::SkullBones, 12, 1},
      {Shop::SkullBones, 13, 0},
  };
  for (const Case& c : cases) {
    const std::string name = BuyName(c.shop) + " of item " + std::to_string(c.id);
    // Forgets the purchase of the case before. A press that opens nothing leaves an earlier
    // purchase ready to confirm, so without the reset an unknown id would still send something.
    Of(c.shop).shown.reset();
    // Closed by hand so that an active dialog below can only come from this case's OpenDialog.
    Dialog(c.shop)->SetActive(false);
    TypeEveryInput(c.shop);
    OpenDialog(c.shop, c.id);
    EXPECT_EQ(Of(c.shop).alincakEsyaID, c.id) << name << ": stored even when no dialog opens";
    EXPECT_EQ(Dialog(c.shop)->activeSelf(), c.quantity > 0) << name;
    // Confirmed even when no dialog opened, to prove that this sends nothing.
    Confirm(c.shop);
    const std::vector<std::string> sent =
        c.quantity > 0 ? std::vector<std::string>{BuyName(c.shop) + " " + std::to_string(c.id) + " x" + std::to_string(c.quantity)}
                       : std::vector<std::string>{};
    EXPECT_EQ(Heard(), sent) << name;
  }
}

TEST_F(TokenShopsTest, TheDialogNamesTheItemAndItsQuantity) {
  struct Case {
    Shop shop;
    int id;
    const char* typed;
    const char* question;
  };
  // A typed quantity follows the name in brackets of its own, with dots between thousands: "1500"
  // becomes [1.500]. One-time items have no second bracket and open with their inputs empty. The
  // space after the first bracket in two of the names is part of the expected text.
  const Case cases[] = {
      {Shop::Event, 4, "1500", "Would you like to buy? <color=yellow>[Gunpowder]</color>[1.500]"},
      {Shop::Event, 10, "3", "Would you like to buy? <color=yellow>[Storm Cannonball]</color>[3]"},
      {Shop::Event, 15, "3", "Would you like to buy? <color=yellow>[Elmo's fire]</color>[3]"},
      {Shop::Event, 9, "", "Would you like to buy? <color=yellow>[ 1.000.000 Storm Cannonball]</color>"},
      {Shop::SecondEvent, 1, "2", "Would you like to buy? <color=yellow>[Gold Cannon +1]</color>[2]"},
      {Shop::SecondEvent, 2, "2", "Would you like to buy? <color=yellow>[Gold Cannon +2]</color>[2]"},
      {Shop::SecondEvent, 5, "", "Would you like to buy? <color=yellow>[ 2.000 Admiral Essence]</color>"},
      {Shop::SkullBones, 11, "", "Would you like to buy? <color=yellow>[Chest of Pirate]</color>"},
  };
  for (const Case& c : cases) {
    // All inputs get the same text, so this test does not depend on which one an item reads.
    for (const auto& input : Of(c.shop).inputField) input->SetText(c.typed);
    OpenDialog(c.shop, c.id);
    EXPECT_TRUE(Dialog(c.shop)->activeSelf()) << c.question;
    EXPECT_EQ(Question(c.shop), c.question);
  }
}

// A quantity is a whole number from 1 to the int range, blanks around it
// and a sign allowed, group separators not; anything else opens nothing.
TEST_F(TokenShopsTest, TheQuantityMustBeAWholeNumberOfOneOrMore) {
  struct Case {
    const char* typed;
    int32_t quantity;  // 0: no dialog
  };
  // 2147483647 is the largest int32_t and is accepted; one more is refused instead of wrapping
  // round. "1.500" is refused although the dialog itself writes 1500 that way.
  const Case cases[] = {{"1500", 1500}, {" 12 ", 12},     {"+7", 7},     {"2147483647", 2147483647},
                        {"0", 0},       {"-3", 0},        {"letters", 0}, {"1.500", 0},
                        {"", 0},        {"2147483648", 0}, {"1 2", 0},    {"--1", 0}};
  for (const Case& c : cases) {
    shops().etkinlik.shown.reset();
    Dialog(Shop::Event)->SetActive(false);
    // Event item 4 reads input 4, so the other inputs need no text here.
    Of(Shop::Event).inputField[4]->SetText(c.typed);
    OpenDialog(Shop::Event, 4);
    EXPECT_EQ(Dialog(Shop::Event)->activeSelf(), c.quantity > 0) << '"' << c.typed << '"';
    Confirm(Shop::Event);
    const std::vector<std::string> sent =
        c.quantity > 0 ? std::vector<std::string>{"event buy 4 x" + std::to_string(c.quantity)} : std::vector<std::string>{};
    EXPECT_EQ(Heard(), sent) << '"' << c.typed << '"';
  }
}

// What the dialog showed is what the confirm buys: a field changed since,
// or another row pressed with no quantity, changes nothing.
TEST_F(TokenShopsTest, TheConfirmBuysWhatTheDialogShows) {
  // This test goes through the scene's inputs and buttons instead of calling the shop's methods,
  // so it covers their wiring as well.
  At("EtkinlikMarketi").SetActive(true);
  Type("EtkinlikMarketi/EtkinlikMiktar4", "50");
  Press("EtkinlikMarketi/EtkinlikAl4");
  ASSERT_TRUE(Shown("EtkinlikMarketi/EtkinlikSatinAlma"));
  Type("EtkinlikMarketi/EtkinlikMiktar4", "5000");
  // Nothing was typed for item 5, so the press stores its id but opens no new dialog. From here
  // alincakEsyaID is 5 while the dialog still offers item 4 x50, which shows that the confirm must
  // not take its item from that field.
  Press("EtkinlikMarketi/EtkinlikAl5");
  EXPECT_EQ(shops().etkinlik.alincakEsyaID, 5);
  EXPECT_EQ(TextOf("EtkinlikMarketi/EtkinlikSatinAlma/Soru"), "Would you like to buy? <color=yellow>[Gunpowder]</color>[50]");
  Press("EtkinlikMarketi/EtkinlikSatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"event buy 4 x50"});
  EXPECT_FALSE(Shown("EtkinlikMarketi/EtkinlikSatinAlma"));
  EXPECT_EQ(Of(Shop::Event).inputField[4]->text(), "5000") << "the buy leaves the inputs";
}

TEST_F(TokenShopsTest, AFillWritesOwnedCountsHidesBoughtRowsAndShowsTheBalance) {
  // The labels are pairs of label index and expected text. The rows count from row 0 and may stop
  // before the shop's last one; rows beyond them are not checked.
  struct Case {
    Shop shop;
    std::vector<std::string> values;
    int32_t balance;
    std::vector<std::pair<size_t, std::string>> labels;
    std::vector<bool> rows;
  };
  // Only the exact text "1" hides a row: "01", "true" and " 1" leave it shown. In the first case
  // labels 9, 10 and 11 all show the last value, 2500, label 9 without a separator, and the 7
  // before it appears in none of the checked labels. For skull bones, the 1s at indexes 9 and 12
  // hide rows 0 and 2, and the 1 at index 10 hides row 1.
  const Case cases[] = {
      {Shop::Event,
       {"1500", "0", "0", "0", "0", "0", "0", "0", "1", "7", "2500"},
       12345,
       {{0, "Owned: 1.500"}, {8, "Owned: 1"}, {9, "Owned: 2500"}, {10, "Owned: 2.500"}, {11, "Owned: 2.500"}},
       {false}},
      {Shop::Event, {"0", "0", "0", "0", "0", "0", "0", "0", "01", "0", "0"}, 0, {}, {true}},
      {Shop::Event, {"0", "0", "0", "0", "0", "0", "0", "0", "true", "0", "0"}, 0, {}, {true}},
      {Shop::Event, {"0", "0", "0", "0", "0", "0", "0", "0", " 1", "0", "0"}, 0, {}, {true}},
      {Shop::SecondEvent, {"3", "1000", "0", "1"}, 4000, {{1, "Owned: 1.000"}, {3, "Owned: 1"}}, {true, false}},
      {Shop::SkullBones,
       {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "1"},
       900,
       {{10, "Owned: 0 / 1"}},
       {false, true, false}},
      {Shop::SkullBones,
       {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0"},
       0,
       {{10, "Owned: 1 / 1"}},
       {true, false, true}},
  };
  for (const Case& c : cases) {
    // A fill hides rows but does not bring them back, so a row hidden by an earlier case would
    // spoil this one.
    for (const auto& row : Of(c.shop).marketObjeleri) row->SetActive(true);
    Fill(c.shop, c.values, c.balance);
    for (const auto& [label, text] : c.labels) EXPECT_EQ(Label(c.shop, label), text) << BuyName(c.shop) << " label " << label;
    for (size_t row = 0; row < c.rows.size(); ++row) {
      EXPECT_EQ(Row(c.shop, row), c.rows[row]) << BuyName(c.shop) << " row " << row << " of case " << &c - cases;
    }
  }
  // The balance texts, each where its shop keeps it.
  Fill(Shop::Event, std::vector<std::string>(11, "0"), 12345);
  EXPECT_EQ(TextOf("EtkinlikMarketi/EtkinlikBakiye"), "12.345");
  Fill(Shop::SecondEvent, std::vector<std::string>(4, "0"), 4000);
  // The second event shop keeps its balance text on marketObjeleri[0], which is why its row for
  // the one-time item is row 1.
  EXPECT_EQ(Of(Shop::SecondEvent).marketObjeleri[0]->GetComponent<engine::Text>()->text, "4.000");
  Fill(Shop::SkullBones, std::vector<std::string>(13, "0"), 900);
  EXPECT_EQ(TextOf("SkullBonesMarketi/SkullBonesBakiye"), "900");
}

// Two values reach labels 0 and 1. The value that would hide row 0 is at index 8 and did not come,
// so the row stays, and the balance is written all the same. A reply with too many values is
// logged too.
TEST_F(TokenShopsTest, AShortReplyFillsWhatItCarriesAndLogs) {
  engine::LogCapture log;
  for (const auto& row : Of(Shop::Event).marketObjeleri) row->SetActive(true);
  Fill(Shop::Event, {"5", "6"}, 10);
  EXPECT_EQ(Label(Shop::Event, 1), "Owned: 6");
  EXPECT_TRUE(Row(Shop::Event, 0));
  EXPECT_EQ(TextOf("EtkinlikMarketi/EtkinlikBakiye"), "10");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Event shop: the reply has 2 owned values"));
  Fill(Shop::SecondEvent, std::vector<std::string>(9, "1"), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Second event shop: 9 owned values for 4 labels"));
}

TEST_F(TokenShopsTest, ABoughtRowStaysHiddenUntilTheNextSignIn) {
  Fill(Shop::Event, {"0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0"}, 0);
  Fill(Shop::Event, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 0);
  EXPECT_FALSE(Row(Shop::Event, 0)) << "a later fill only hides";
  // Hides a row in a second shop, so the check below proves that ShowEveryRow is not limited to
  // one shop.
  Fill(Shop::SecondEvent, {"0", "0", "0", "1"}, 0);
  shops().ShowEveryRow();
  EXPECT_TRUE(Row(Shop::Event, 0));
  EXPECT_TRUE(Row(Shop::SecondEvent, 1));
}

TEST_F(TokenShopsTest, NoticesClearTheInputsShowTheTextAndRefresh) {
  struct Case {
    Shop shop;
    int32_t sayi;
    std::vector<std::string> heard;
    std::string panel;
    std::string text;
  };
  // The event shops ask for the wallet after a failure as well as a success. Skull bones asks for
  // nothing after 118, and after 117 for wallet, shop and hotbar in that order.
  const Case cases[] = {
      {Shop::Event, 118, {"wallet"}, "EtkinlikMarketi/EtkinlikBildirim", "Transaction failed!!!"},
      {Shop::Event, 117, {"wallet"}, "EtkinlikMarketi/EtkinlikBildirim", "Transaction successful"},
      {Shop::SecondEvent, 118, {"wallet"}, "IkinciEtkinlikMarketi/IkinciEtkinlikBildirim", "Transaction failed!!!"},
      {Shop::SkullBones, 118, {}, "SatinAlmaBildirim", "Transaction failed!!!"},
      {Shop::SkullBones, 117, {"wallet", "skull bones shop", "hotbar"}, "SatinAlmaBildirim", "Transaction successful"},
  };
  // The notice panels of the two event shops lie beneath these screens in the scene, so the
  // screens are switched on first.
  for (const char* screen : {"EtkinlikMarketi", "IkinciEtkinlikMarketi"}) At(screen).SetActive(true);
  for (const Case& c : cases) {
    const std::string name = BuyName(c.shop) + " notice " + std::to_string(c.sayi);
    // Several cases share a panel, so it is closed first; otherwise the one left open by the
    // previous case would pass the check.
    At(c.panel).SetActive(false);
    TypeEveryInput(c.shop);
    switch (c.shop) {
      case Shop::Event: Reply<&ShipTokenShops::EtkinlikMarketBildirimGeriDonus>(c.sayi); break;
      case Shop::SecondEvent: Reply<&ShipTokenShops::FarkliEtkinlikMarketBildirimGeriDonus>(c.sayi); break;
      case Shop::SkullBones: Reply<&ShipTokenShops::SkullBonesMarketBildirimGeriDonus>(c.sayi); break;
    }
    EXPECT_EQ(Heard(), c.heard) << name;
    EXPECT_TRUE(Shown(c.panel)) << name;
    EXPECT_EQ(TextOf(c.panel + "/Text"), c.text) << name;
    for (const auto& input : Of(c.shop).inputField) EXPECT_EQ(input->text(), "") << name;
  }
}

// The wallet request does not depend on the notice text: it goes out for 9999 too, while the panel
// stays closed and a warning is logged.
TEST_F(TokenShopsTest, ANoticeOfNoKnownTextShowsNoPanel) {
  engine::LogCapture log;
  Reply<&ShipTokenShops::EtkinlikMarketBildirimGeriDonus>(9999);
  EXPECT_EQ(Heard(), std::vector<std::string>{"wallet"});
  EXPECT_FALSE(Shown("EtkinlikMarketi/EtkinlikBildirim"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "text 9999, which does not exist"));
  Reply<&ShipTokenShops::SkullBonesMarketBildirimGeriDonus>(-1);
  EXPECT_FALSE(Shown("SatinAlmaBildirim"));
}

// These replies carry no values, so the client has to ask again for the shop's contents and the
// hotbar, the shop first.
TEST_F(TokenShopsTest, APurchaseAsksForTheShopAndTheHotbar) {
  Reply<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlDonenVeri>();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"event shop", "hotbar"}));
  Reply<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlDonenVeri>();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"second event shop", "hotbar"}));
}

TEST_F(TokenShopsTest, OpeningAShopAsksForIt) {
  flags().etkinlikMarketButon->SetEnabled(true);
  Press("EtkinlikMarketButon");
  EXPECT_TRUE(Shown("EtkinlikMarketi"));
  Press("SkullBonesMarketButon");
  EXPECT_TRUE(Shown("SkullBonesMarketi"));
  // Heard() is read once after both presses, so this also checks the order of the requests.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"event shop", "skull bones shop"}));
}

// The sprite opens the second event's shop whatever its flags say; the
// server's reply decides what the panel shows.
TEST_F(TokenShopsTest, TheSpriteOpensTheSecondEventsShopForReasonZeroOnly) {
  auto* sprite = flags().farkliEtkinlikGosterObjeler[1]->GetComponent<OzelBirSpritaDokundu>();
  ASSERT_TRUE(sprite);
  // The refused reason comes first, while the panel is still closed. After reason 0 it would be
  // open and prove nothing.
  sprite->OzelSpriteSecildi(1);
  EXPECT_FALSE(Shown("IkinciEtkinlikMarketi"));
  EXPECT_EQ(Heard(), std::vector<std::string>{});
  sprite->OzelSpriteSecildi(0);
  EXPECT_TRUE(Shown("IkinciEtkinlikMarketi"));
  EXPECT_EQ(Heard(), std::vector<std::string>{"second event shop"});
}

}  // namespace
}  // namespace game
