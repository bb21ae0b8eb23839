/*
 * Drives the inventory screen of one connected ship through a scripted server and checks what the
 * player sees. Requests leaving the client are recorded in asked, moved and inventoryAsks, while
 * Send, SendCount and SetOnServer push replies or synchronised values the other way. These helpers
 * run three frames before returning, so an expectation placed right after one sees the handled
 * message. The tests cover slot packing, derived stats, capacity limits, rejected replies and the
 * transfer dialog with its slider and typed amount.
 */
#include "ship/inventory_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "account/sign_in_requests.h"
#include "ship/equipment_item.h"
#include "ship/levels.h"
#include "ship/ship_inventory.h"
#include "ship/ship_stats.h"
#include "ship/tooltip_trigger.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

using Counts = std::vector<int32_t>;

// Starts as eight cannon counts, two sail and two mast counts for each side, all zero, so a test
// writes just the counts it is about. The vector lengths matter: a reply with another length is
// rejected, as the malformed-reply test shows.
struct Reply {
  Counts topDepo = Counts(8), topGemi = Counts(8);
  Counts yelkenDepo = Counts(2), yelkenGemi = Counts(2), direkDepo = Counts(2), direkGemi = Counts(2);
  int32_t skill = 0, baron = 0, mojo = 0;
};

// One recorded request. Direction 0 is onto the ship and 1 is into the depot. The count request
// carries no amount, so its records keep 0 there, and the defaulted comparison lets a test match
// whole lists.
struct Transfer {
  int32_t id, direction, amount;
  friend bool operator==(const Transfer&, const Transfer&) = default;
};

class InventoryTest : public ::testing::Test {
 protected:
  // The player values are set inside the connect callback, so the ship starts with deck 0 and code
  // 1. The pointers to the ship and the screen are taken after the connection, because MyShip is
  // needed for both the lookups and the replies.
  InventoryTest() {
    EXPECT_TRUE(game.ConnectWithShip([this](Player& p) {
      p.oyuncununkemikguvertesi = deck;
      p.gemiOzelBirSeyYapti = 1;
    }));
    ship = game.gm().MyShip.get();
    screen = game.gm().GetComponent<InventoryScreen>();
    // The handlers only record. No answer goes back by itself, so a test decides when a count or
    // inventory reply arrives and can look at the state in between.
    game.server().Answer<&ShipInventory::EsyaAktarmaMenusunuDuzenleSQL>(
        [this](net::NetworkConnection&, ShipInventory&, int32_t id, int32_t direction) {
          asked.push_back({id, direction, 0});
        });
    game.server().Answer<&ShipInventory::EsyaAktarmaSunucuSQL>(
        [this](net::NetworkConnection&, ShipInventory&, int32_t id, int32_t direction, int32_t amount) {
          moved.push_back({id, direction, amount});
        });
    game.server().Answer<&SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>(
        [this](net::NetworkConnection&, SignInRequests&) { ++inventoryAsks; });
  }

  // Sends the nine fields in the order the reply method takes them. Six of them are plain count
  // vectors, so a swapped pair would still compile and would only show up as wrong columns.
  void Send(const Reply& r) {
    game.server().Reply<&ShipInventory::OyunucununEnvarterVerileriniSunucudaGuncelleVeriSonucu>(
        *game.OnServer(*ship), r.topDepo, r.topGemi, r.yelkenDepo, r.yelkenGemi, r.direkDepo, r.direkGemi, r.skill,
        r.baron, r.mojo);
    game.RunFrames(3);
  }
  void SendCount(int32_t count) {
    game.server().Reply<&ShipInventory::EsyaAktarmaMenusunuDuzenleVeriSonucu>(*game.OnServer(*ship), count);
    game.RunFrames(3);
  }
  // Changes a synchronised value on the server's copy of the ship and lets it travel to the
  // client, in place of writing the client's copy directly.
  void SetOnServer(auto setter) {
    setter(*game.OnServer(*ship));
    game.RunFrames(3);
  }

  // What the shown slots of a column hold, in slot order: "id x count".
  static std::vector<std::string> Shown(const std::vector<engine::Ref<EquipmentItem>>& column) {
    // Reads the id from the slot's topaktar and the number from its visible label, so an entry
    // such as "1 x4" proves that the transfer id and the text agree.
    std::vector<std::string> shown;
    for (const auto& slot : column) {
      // Inactive slots are left out, which makes an empty vector mean that the column shows
      // nothing, even though its slot objects still exist.
      if (!slot->gameObject().activeSelf()) continue;
      const auto* count = slot->transform().Find("cerceveSiyah/adet")->gameObject().GetComponent<engine::Text>();
      shown.push_back(std::to_string(slot->GetComponent<topaktar>()->esyaID) + " x" + count->text);
    }
    return shown;
  }
  // Index 0 is the cannon text, 1 the sail text and 2 the mast text, each as "aboard/limit".
  std::string CountText(std::size_t i) { return screen->envanterSayilarText[i]->text; }
  std::vector<std::string> Panel() {
    std::vector<std::string> texts;
    for (const auto& text : screen->envanterBilgilerText) texts.push_back(text->text);
    return texts;
  }
  bool DialogShown() { return screen->esyaAktarmaMenusu->activeSelf(); }
  // Calls the button's listeners directly, without a pointer event. The path is relative to the
  // canvas, so a renamed scene object breaks the lookup here.
  void Press(const std::string& path) {
    game.scene().Find("OyunIciCanvas/" + path)->GetComponent<engine::Button>()->onClick.Invoke();
    game.RunFrames(3);
  }

  int32_t deck = 0;
  testkit::GameFixture game;
  Player* ship = nullptr;
  InventoryScreen* screen = nullptr;
  std::vector<Transfer> asked, moved;
  int inventoryAsks = 0;
};

// Positions in the count vector are not item ids: cannon position 2 is id 6, position 5 is id 9
// and position 7 is id 11, while sail position 1 is id 3 and mast position 0 is id 4.
TEST_F(InventoryTest, TheDepotShowsThePresentKindsPackedFromTheFirstSlot) {
  Reply r;
  r.topDepo = {0, 4, 0, 0, 0, 2, 0, 0};
  r.topGemi = {3, 0, 1, 0, 0, 0, 0, 0};
  r.yelkenGemi = {0, 2};
  r.direkDepo = {1, 0};
  Send(r);
  // Positions 1 and 5 hold the counts, yet they fill slots 0 and 1. Empty kinds leave no gap
  // between shown slots.
  EXPECT_EQ(Shown(screen->toplarDepo), (std::vector<std::string>{"1 x4", "9 x2"}));
  EXPECT_EQ(Shown(screen->toplarGemi), (std::vector<std::string>{"0 x3", "6 x1"}));
  EXPECT_EQ(Shown(screen->yelkenlerGemi), (std::vector<std::string>{"3 x2"}));
  EXPECT_EQ(Shown(screen->yelkenlerDepo), (std::vector<std::string>{}));
  EXPECT_EQ(Shown(screen->direklerDepo), (std::vector<std::string>{"4 x1"}));
  // Index 1 is the second shown slot, not the second kind, so it holds id 9 from position 5 of the
  // counts.
  const EquipmentItem& gold3 = *screen->toplarDepo[1];
  EXPECT_EQ(gold3.itemName, "Gold Cannon +3");
  EXPECT_EQ(gold3.resim, engine::Sprite("top5"));
  EXPECT_EQ(gold3.GetComponent<engine::Image>()->sprite, engine::Sprite("top5"));
  EXPECT_EQ(gold3.besinci, "%18");
  EXPECT_EQ(gold3.altinci, "15");
  EXPECT_EQ(gold3.CanEkledi6, "PVP damage:");
  EXPECT_EQ(screen->yelkenlerGemi[0]->itemName, "Silver Sail");
  EXPECT_EQ(screen->yelkenlerGemi[0]->CanEklediDamage, "Speed:");
  EXPECT_EQ(screen->yelkenlerGemi[0]->damage, "0.2");
  // Only what is aboard counts towards the limit: 3 + 1 = 4 cannons of 20 and 2 sails of 3. The
  // single mast lies in the depot, so the mast text stays at 0 of 30.
  EXPECT_EQ(CountText(0), "4/20");
  EXPECT_EQ(CountText(1), "2/3");
  EXPECT_EQ(CountText(2), "0/30");
}

TEST_F(InventoryTest, ASlotThatShowedAnUpgradedGoldCannonLosesItsPvpLine) {
  Reply r;
  r.topDepo = {0, 0, 0, 0, 1, 0, 0, 0};
  Send(r);
  // The reference is kept across both replies because the point is reuse: the second reply refills
  // the same slot object. A field the new kind does not write would keep the old kind's text, in
  // the slot and in its tooltip.
  const EquipmentItem& slot = *screen->toplarDepo[0];
  EXPECT_NE(slot.GetComponent<TooltipTrigger>()->Text("Stats").find("PVP damage:"), std::string::npos);
  r.topDepo = {0, 1, 0, 0, 0, 0, 0, 0};
  Send(r);
  EXPECT_EQ(slot.itemName, "Silver Cannon");
  EXPECT_EQ(slot.CanEkledi6, "");
  EXPECT_EQ(slot.GetComponent<TooltipTrigger>()->Text("Stats").find("PVP damage:"), std::string::npos);
}

// The ship carries three cannons of two kinds. Two of the first kind give 60 damage in the
// malformed-reply test, which fits 30 + 2 x 60 = 150 here. Attack speed and range are not sums:
// adding cannons leaves them near the values of a single one.
TEST_F(InventoryTest, TheReplySetsTheStatsAndThePanel) {
  Reply r;
  r.topGemi = {1, 0, 2, 0, 0, 0, 0, 0};
  r.yelkenGemi = {1, 1};
  r.direkGemi = {10, 4};
  Send(r);
  EXPECT_EQ(ship->saldirihizi, 5.13333321f);
  EXPECT_EQ(ship->Menzil, 113);
  EXPECT_EQ(ship->vurusIhtimali, 71);
  EXPECT_EQ(ship->Maxhasar, 150);
  const auto& inventory = *ship->GetComponent<ShipInventory>();
  EXPECT_EQ(inventory.topKritikHasar, 11);
  EXPECT_EQ(inventory.direkbonuscan, 2000);
  EXPECT_EQ(inventory.pvpHasarOyuncu, 0);
  EXPECT_EQ(inventory.toplarinsayisi, 3);
  // The panel order is damage, range, attack speed, hit chance, critical damage, sail speed and
  // mast health. The percent sign comes before the number and thousands are split by a dot. The
  // sail speed 0.3 includes the 0.2 of the Silver Sail.
  EXPECT_EQ(Panel(), (std::vector<std::string>{"150", "113", "5.133333", "%71", "%11", "0.3", "2.000"}));
}

TEST_F(InventoryTest, BlessingBaronBoostersMojoSkillsAndEliteShipRaiseTheLimits) {
  Reply r;
  r.skill = 2;
  r.baron = 2;
  r.mojo = 3;
  // The ship level alone changes nothing yet. The bonus fields are stored values that
  // ElitPuanLeveliniHesapla writes, so it has to run before the reply from which the limits are
  // built.
  ship->hangiElitGemiKullaniyor = 1;
  ship->GetComponent<ShipLevelBonuses>()->ElitPuanLeveliniHesapla(0);
  SetOnServer([](Player& p) {
    p.gemiOzelBirSeyYapti.Set(4);
    p.oyuncununkemikguvertesi.Set(9);
  });
  Send(r);
  // The total is 76. Of it 20 is the plain limit, 11 comes from deck level 9, 5 from ship level 1
  // and 15 from the blessing; the remaining 2 + 3 + 20 come from the skill, baron and mojo values
  // of the reply.
  EXPECT_EQ(CountText(0), "0/" + std::to_string(2 + 11 + 3 + 20 + 15 + 5 + 20));
  EXPECT_EQ(CountText(1), "0/5");
  EXPECT_EQ(CountText(2), "0/" + std::to_string(30 + 29 + 40));
  EXPECT_EQ(ship->GetComponent<ShipInventory>()->kristalNimetiCan, ShipInventory::kBlessingHealth);
  // Only the code changes from 4 to 5, so the cannon limit must drop by exactly the blessing's 15,
  // from 76 to 61, and the blessing's health must return to 0.
  SetOnServer([](Player& p) { p.gemiOzelBirSeyYapti.Set(5); });
  Send(r);
  EXPECT_EQ(CountText(0), "0/" + std::to_string(2 + 11 + 3 + 20 + 5 + 20)) << "an odd code is no blessing";
  EXPECT_EQ(ship->GetComponent<ShipInventory>()->kristalNimetiCan, 0);
}

TEST_F(InventoryTest, AMalformedReplyIsDroppedWithALogLineAndChangesNothing) {
  Reply good;
  good.topGemi = {2, 0, 0, 0, 0, 0, 0, 0};
  Send(good);
  struct Case {
    const char* what;
    Reply reply;
  };
  // Each bad reply is a copy of the good one with a single field spoiled, so a rejection can only
  // come from that field. The good reply goes first to leave two cannons and 60 damage that must
  // survive.
  Reply shortCannons = good, longSails = good, negative = good, huge = good, emptyMasts = good;
  shortCannons.topDepo = Counts(7, 1);
  longSails.yelkenGemi = Counts(3, 1);
  negative.direkDepo = {-1, 1};
  huge.baron = ShipInventory::kMaxCount + 1;
  emptyMasts.direkGemi = {};
  const Case cases[] = {{"seven depot cannons", shortCannons},
                        {"three ship sails", longSails},
                        {"a negative count", negative},
                        {"more boosters than a ship can hold", huge},
                        {"no ship masts", emptyMasts}};
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from an earlier case cannot satisfy a later one.
    engine::LogCapture log;
    Send(c.reply);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Inventory: a reply")) << c.what;
    EXPECT_EQ(Shown(screen->toplarGemi), (std::vector<std::string>{"0 x2"})) << c.what;
    EXPECT_EQ(ship->Maxhasar, 60) << c.what;
  }
}

TEST_F(InventoryTest, ANewAccountsReplyShowsNothingOfTheFirstAccount) {
  Reply first;
  // Fills each column and kind, so that anything the second reply fails to clear stays visible.
  first.topDepo = {5, 5, 5, 5, 5, 5, 5, 5};
  first.topGemi = {1, 1, 1, 1, 1, 1, 1, 1};
  first.yelkenDepo = first.yelkenGemi = first.direkDepo = first.direkGemi = {1, 1};
  Send(first);
  Reply second;
  second.topDepo = {0, 0, 0, 0, 0, 0, 0, 2};
  Send(second);
  EXPECT_EQ(Shown(screen->toplarDepo), (std::vector<std::string>{"11 x2"}));
  for (const auto* column : {&screen->toplarGemi, &screen->yelkenlerDepo, &screen->yelkenlerGemi, &screen->direklerDepo,
                             &screen->direklerGemi}) {
    EXPECT_EQ(Shown(*column), (std::vector<std::string>{}));
  }
  EXPECT_EQ(CountText(0), "0/20");
  // With no cannon aboard the panel must read plain zeros, neither the first account's values nor
  // the result of dividing by a cannon count of 0.
  EXPECT_EQ(Panel(), (std::vector<std::string>{"0", "0", "0", "%0", "%0", "0", "0"}));
}

TEST_F(InventoryTest, TheInventoryButtonAsksForTheCountsExceptOnTheTeamMap) {
  Press("EnvanterButon");
  EXPECT_TRUE(screen->envanterMenusu->activeSelf());
  EXPECT_EQ(inventoryAsks, 1);
  // Map 53 is the team map. The counter is cumulative, so staying at 1 after the second press
  // proves that no request was sent.
  SetOnServer([](Player& p) { p.harita.Set(53); });
  Press("EnvanterButon");
  EXPECT_EQ(inventoryAsks, 1);
}

TEST_F(InventoryTest, OntoAFullShipNothingOpensIntoTheDepotItIsAlwaysAsked) {
  Reply r;
  r.topDepo = {3, 0, 0, 0, 0, 0, 0, 0};
  r.topGemi = {20, 0, 0, 0, 0, 0, 0, 0};
  r.yelkenDepo = {1, 0};
  Send(r);
  // The depot's first slot holds cannon id 0. With 20 of 20 aboard, the click is stopped on the
  // client: neither the dialog nor a count request follows.
  screen->toplarDepo[0]->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_FALSE(DialogShown()) << "20/20 cannons";
  EXPECT_TRUE(asked.empty());
  screen->toplarGemi[0]->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(screen->esyaAktramaResimText->text, "Bronze Cannon");
  // The limit is checked per kind. Id 2 is a sail and none is aboard, so it is asked about
  // although the cannons are full.
  screen->EsyaAktarmaMenusunuDuzenle(2, InventoryScreen::kOntoShip);
  game.RunFrames(3);
  EXPECT_EQ(asked, (std::vector<Transfer>{{0, 1, 0}, {2, 0, 0}})) << "the sails still have room";
  // Direction 2 and id 12 lie outside the known values and are dropped without a request, so the
  // list keeps its two entries.
  screen->EsyaAktarmaMenusunuDuzenle(1, 2);
  screen->EsyaAktarmaMenusunuDuzenle(12, InventoryScreen::kOntoShip);
  game.RunFrames(3);
  EXPECT_EQ(asked.size(), 2u) << "no other direction or kind is asked";
}

TEST_F(InventoryTest, TheSliderTheButtonsAndTheCountReply) {
  // No inventory reply is needed first, because moving into the depot is not held back by a ship
  // limit.
  screen->EsyaAktarmaMenusunuDuzenle(0, InventoryScreen::kIntoDepot);
  SendCount(3);
  engine::Slider& slider = *screen->esyaAktramaSlider;
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(slider.maxValue(), 3);
  EXPECT_EQ(slider.value(), 0);
  // Five presses against a maximum of 3: the value climbs 1, 2, 3 and then stays, and one press
  // down gives 2.
  for (int i = 0; i < 5; ++i) Press("EsyaAktarma/Arttir");
  EXPECT_EQ(slider.value(), 3) << "the slider keeps within its bounds";
  EXPECT_EQ(screen->esyaAktramaSliderText->text(), "3");
  Press("EsyaAktarma/Azalt");
  EXPECT_EQ(screen->esyaAktramaSliderText->text(), "2");
  SendCount(0);
  EXPECT_FALSE(DialogShown()) << "nothing to move closes the dialog";
}

// The amount is what the field holds when the button is pressed; the server
// decides what 0 or too many means.
TEST_F(InventoryTest, TheTransferButtonSendsTheTypedAmount) {
  struct Case {
    const char* typed;
    int32_t sent;
  };
  // The whole text must be an integer apart from surrounding spaces: "1.5" gives 0 and not 1,
  // while " 4 " gives 4. The 99 is sent unchanged although the slider ends at 3.
  const Case cases[] = {{"", 0}, {"0", 0}, {"2", 2}, {"99", 99}, {"abc", 0}, {"1.5", 0}, {" 4 ", 4}};
  screen->EsyaAktarmaMenusunuDuzenle(9, InventoryScreen::kIntoDepot);
  SendCount(3);
  for (const Case& c : cases) {
    moved.clear();
    screen->esyaAktramaSliderText->SetText(c.typed);
    Press("EsyaAktarma/Aktar");
    EXPECT_EQ(moved, (std::vector<Transfer>{{9, 1, c.sent}})) << "'" << c.typed << "'";
    EXPECT_TRUE(DialogShown()) << "the dialog stays open";
  }
}


// The server's skill-included values replace the inventory's own, and the
// health bars are redrawn half a second later; a later inventory reply
// replaces them in turn.
TEST_F(InventoryTest, TheSkillStatReplyAndTheInventoryReplyOverwriteEachOther) {
  Reply r;
  r.topGemi = {1, 1, 0, 0, 0, 0, 0, 0};
  Send(r);
  // The three values are attack speed, range and hit chance. They go to the ship and partly to
  // GameManager, but not to the panel, which is why range reads 130 on the ship and 105 on the
  // screen.
  game.server().Reply<&ShipStats::OyunucununEnvarterVerileriniSunucudaGuncelleYetenekVeriSonucu>(
      *game.OnServer(*ship), 4.5f, 130.0f, 80.0f);
  game.RunFrames(3);
  EXPECT_EQ(ship->saldirihizi, 4.5f);
  EXPECT_EQ(ship->Menzil, 130);
  EXPECT_EQ(ship->vurusIhtimali, 80);
  EXPECT_EQ(game.gm().oyuncununmenzili, 130);
  EXPECT_EQ(game.gm().skillCollDownTime[3], 4.5f) << "the cannon's cooldown slot";
  // Still pending after three frames and gone after half a second, which shows that the redraw is
  // delayed and runs once instead of repeating.
  EXPECT_TRUE(ship->IsInvoking("CaniGecGuncelle"));
  game.RunFor(0.5);
  EXPECT_FALSE(ship->IsInvoking("CaniGecGuncelle"));
  EXPECT_EQ(Panel()[1], "105") << "the panel shows the inventory's own values";
  Send(r);
  EXPECT_EQ(ship->saldirihizi, 5.5f);
  EXPECT_EQ(ship->Menzil, 105);
}

}  // namespace
}  // namespace game
