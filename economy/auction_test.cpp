/*
 * Drives the auction through the economy test world: server replies are injected with Reply, bids
 * are typed and pressed in the interface, and the results are read from labels, the logbook and
 * the requests the server heard. Heard is expected to return only what came in since the last time
 * it was asked, so the order of those checks matters. Within a test the screen keeps its state
 * from one reply to the next, and some expectations rely on that.
 */
#include "economy/auction.h"

#include "core/logbook_store.h"
#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"

namespace game {
namespace {

class AuctionTest : public EconomyTest {
 protected:
  AuctionScreen& auction() { return *AuctionScreen::Of(gm()); }
  // Plays one refresh reply and settles before the labels are read. The default code 1 is not
  // divisible by 7, so tests that don't care about the elite row get the normal list.
  void Screen(std::vector<std::string> bidders, std::vector<std::string> winners, int32_t elapsed, int32_t code = 1) {
    game_.server().Reply<&ShipAuction::IhaleMenuYenileSQLVeriDonus>(OnServer(), bidders, winners, elapsed, code);
    Settle();
  }
  // Returns a logbook line without the part that precedes the message. The marker is 10 characters
  // long, eight for the tag and two spaces, hence the + 10. A line without the marker comes back
  // whole, so an unwritten one reads as "".
  std::string Logbook(int line) {
    const std::string stored = game_.prefs().GetString(LogbookKey(line));
    const size_t end = stored.find("</color>  ");
    return end == std::string::npos ? stored : stored.substr(end + 10);
  }
};

// The round counts 120 minutes; the server tells the minutes elapsed.
TEST_F(AuctionTest, MinutesLeftAreTheRoundLessTheMinutesElapsed) {
  struct Case {
    int32_t elapsed;
    std::string shown;
  };
  const auto endsIn = [](const std::string& n) {
    return "The auction will end in <color=yellow><b>" + n + "</b></color> minutes!";
  };
  // Covers both ends of the round: 0 elapsed leaves 120 and 120 leaves 0, which still reads as a
  // running auction. Only -1 means closed.
  const Case cases[] = {{0, endsIn("120")}, {119, endsIn("1")}, {120, endsIn("0")}, {-1, "Auction is closed!"}};
  for (const Case& c : cases) {
    Screen({}, {}, c.elapsed);
    EXPECT_EQ(auction().ihaleBitisZamaniText->text, c.shown) << c.elapsed;
  }
}

// Flag 7 of the shipyard code picks the elite row and the shorter list.
TEST_F(AuctionTest, TheEliteFlagPicksTheRowAndTheListHeight) {
  struct Case {
    int32_t code;
    bool elite;
    float height;
  };
  // 7 and 14 are divisible by 7 and give the elite layout; 1 and 10 are not.
  for (const Case& c : {Case{14, true, 1138}, Case{10, false, 1298}, Case{1, false, 1298}, Case{7, true, 1138}}) {
    Screen({}, {}, 0, c.code);
    EXPECT_EQ(auction().ihaleKapanacakNesneler[0]->activeSelf(), !c.elite) << c.code;
    EXPECT_EQ(auction().ihaleKapanacakNesneler[1]->activeSelf(), c.elite) << c.code;
    EXPECT_EQ(auction().ihaleContentObje->sizeDelta().y, c.height) << c.code;
  }
}

TEST_F(AuctionTest, BiddersAndLastWinnersByItem) {
  Screen({"anna", "bo"}, {"cy", "di"}, 10);
  EXPECT_EQ(auction().ihaleyiKazananAdlar[1]->text, "Highest Bidder: <color=yellow>bo</color>");
  EXPECT_EQ(auction().ihaleyiKazananAdlarEski[0]->text, "Last Auction Winner: <color=#008080ff>cy</color>");
  // One winner for two bidders: the second winner label must still show "di" from the reply
  // before.
  Screen({"ed", "fay"}, {"gus"}, 10);
  EXPECT_EQ(auction().ihaleyiKazananAdlar[1]->text, "Highest Bidder: <color=yellow>fay</color>");
  EXPECT_EQ(auction().ihaleyiKazananAdlarEski[1]->text, "Last Auction Winner: <color=#008080ff>di</color>")
      << "a winners list shorter than the bidders' leaves the rest as they were";
  // Twelve names for eight items: the last label is filled and the other four names go nowhere.
  Screen(std::vector<std::string>(12, "x"), std::vector<std::string>(12, "y"), 0);
  EXPECT_EQ(auction().ihaleyiKazananAdlar[7]->text, "Highest Bidder: <color=yellow>x</color>") << "names past the items are dropped";
}

// The preview shows the prize and the typed amount; the confirm reads the
// field again and sends only an amount above 0.
TEST_F(AuctionTest, ABidIsPreviewedAndSentAsTypedAtTheConfirm) {
  Press("IhaleButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"auction"});
  Type("Ihale/Icerik/Esya4/Teklif", "1500");
  Press("Ihale/Icerik/Esya4/TeklifVer");
  EXPECT_EQ(auction().ihaleTekilfVerilecekEsyaText->text, "5 Tazmor Coin\n<color=cyan>(1.500)</color>");
  EXPECT_TRUE(Shown("Ihale/TeklifOnay"));
  Press("Ihale/TeklifOnay/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"bid 1500 on 4"});

  // The first two don't parse and count as 0, the others parse but aren't above 0. All four still
  // get a preview, and none may reach the server.
  for (const char* typed : {"", "many", "0", "-3"}) {
    Type("Ihale/Icerik/Esya2/Teklif", typed);
    Press("Ihale/Icerik/Esya2/TeklifVer");
    EXPECT_EQ(auction().ihaleTekilfVerilecekEsyaText->text.substr(0, 10), "500 Rocket") << typed;
    Press("Ihale/TeklifOnay/Evet");
    EXPECT_TRUE(Heard().empty()) << typed;
  }
  // Still the preview of the last pass through the loop, which typed -3.
  EXPECT_EQ(auction().ihaleTekilfVerilecekEsyaText->text, "500 Rocket\n<color=cyan>(-3)</color>");
  Type("Ihale/Icerik/Esya2/Teklif", "");
  Press("Ihale/Icerik/Esya2/TeklifVer");
  EXPECT_EQ(auction().ihaleTekilfVerilecekEsyaText->text, "500 Rocket\n<color=cyan>(0)</color>");
  // The amount changes after the preview and TeklifVer isn't pressed again, so a bid of 70 proves
  // that the confirm doesn't use the previewed 0.
  Type("Ihale/Icerik/Esya2/Teklif", "70");
  Press("Ihale/TeklifOnay/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"bid 70 on 2"}) << "the field as it is at the confirm";
}

TEST_F(AuctionTest, ATakenBidRefreshesTheScreenThenTheWallet) {
  game_.server().Reply<&ShipAuction::IhaleEsyaTeklifVerSQLVeriDonus>(OnServer());
  EXPECT_EQ(Heard(), (std::vector<std::string>{"auction", "wallet"}));
}

// Each item won is one logbook line, in item order, with its own refresh;
// items past the eighth and other players' wins do nothing here.
TEST_F(AuctionTest, TheEndBroadcastWritesALinePerItemWonAndRefreshesEach) {
  const int32_t me = ship->oyuncununid.get();
  const int32_t other = me + 1;
  // The player's id stands at positions 1, 4, 5 and 8, which are items 2, 5 and 6 and a ninth that
  // doesn't exist. Their refreshes are wallet, shipyard and hotbar, in that order.
  auction().TenderBittiBildirimi({other, me, other, other, me, me, other, other, me});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"wallet", "shipyard", "hotbar"}));
  EXPECT_EQ(Logbook(2), "You won the auction: 500 Rocket");
  EXPECT_EQ(Logbook(1), "You won the auction: 1. Elite Ship");
  EXPECT_EQ(Logbook(0), "You won the auction: 20.000 Flame Cannonball");
  EXPECT_EQ(Logbook(3), "");

  auction().TenderBittiBildirimi({other});
  EXPECT_TRUE(Heard().empty());
  // Another line written by the second broadcast would have pushed the Rocket line down to 3.
  EXPECT_EQ(Logbook(3), "");
}

}  // namespace
}  // namespace game
