/*
 * Checks the ship lookup tables directly, then drives the shipyard, ship level tab and appearance
 * window through server replies. The fixture connects one client that has a ship, records the
 * requests reaching its server side, and sends the replies by hand. A typical test sets synced
 * ship state, sends a reply, gives it three frames to arrive and then reads the scene objects.
 * Clicks run the other way: the test invokes a button and looks at what the server side recorded.
 */
#include "ship/shipyard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "ship/equipment_item.h"
#include "ship/levels.h"
#include "ship/ship_models.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

// Green frames mark the look or ship in use and grey an appearance button that is not. The tests
// compare the whole colour, so these values must equal what the screens set.
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kGrey{0.5529412f, 0.5529412f, 0.5529412f, 1};

// The pairs sit at both ends of each run of indexes, because the distance from index to model
// changes there: 0 and 13 add 16, 14 and 30 add 24, 31 and 50 add 27, 51 and 108 add 31.
TEST(ShipModels, CollectedShipsMapToTheirModelsAtEveryRangeEdge) {
  const std::pair<int, int> cases[] = {{0, 16},  {13, 29}, {14, 38}, {30, 54},  {31, 58},
                                       {50, 77}, {51, 82}, {108, 139}};
  for (auto [index, model] : cases) EXPECT_EQ(CollectedShipModel(index), model) << index;
  // The valid indexes are 0 to 108, so -1 and 109 are the nearest ones outside and give no model.
  EXPECT_EQ(CollectedShipModel(-1), std::nullopt);
  EXPECT_EQ(CollectedShipModel(109), std::nullopt);
  // Elite levels count from 1, not 0. Levels 1 and 12 add 3, 13 and 18 add 17, 19 and 21 add 36,
  // 22 and 24 add 56.
  const std::pair<int, int> elite[] = {{1, 4}, {12, 15}, {13, 30}, {18, 35}, {19, 55}, {21, 57}, {22, 78}, {24, 80}};
  for (auto [level, model] : elite) EXPECT_EQ(EliteLevelModel(level), model) << level;
  EXPECT_EQ(EliteLevelModel(25), std::nullopt);
}

TEST(ShipModels, HeightsFollowTheCountBuckets) {
  // Counts are taken on both sides of a height change. The step is not constant: 28 to 29 adds
  // 104, but 49 to 50 adds 108, so one multiplication cannot replace the buckets.
  const std::pair<int, std::optional<float>> appearance[] = {
      {1, 430.f},   {28, 430.f},   {29, 534.f},   {35, 534.f},   {49, 742.f},        {50, 850.f},
      {57, 954.f},  {91, 1370.f},  {92, 1474.f},  {147, 2202.f}, {148, 2306.f},      {157, 2306.f},
      {158, std::nullopt}};
  for (auto [n, height] : appearance) EXPECT_EQ(AppearanceContentHeight(n), height) << n;
  // Five rows give no height. The steps differ here too: 10 to 11 rows adds 200, 25 to 26 adds
  // 205.
  const std::pair<int, std::optional<float>> rows[] = {{5, std::nullopt}, {6, 426.f},   {10, 426.f}, {11, 626.f},
                                                       {16, 835.f},       {21, 1035.f}, {25, 1035.f}, {26, 1240.f}};
  for (auto [n, height] : rows) EXPECT_EQ(ShipLevelTabHeight(n), height) << n;
}

// The row is a position among the owned ships, not the id. With code 70, id 5 is in row 4 because
// four owned ships precede it. With code 2310, id 8888 takes row 4, between id 3 in row 3 and id 4
// in row 5, so ids are not in numeric order.
TEST(ShipModels, TheRowInUseCountsTheOwnedShipsBeforeIt) {
  struct Case {
    int32_t code, id;
    std::optional<int> row;
  } cases[] = {{1, 0, 0},       {70, 5, 4},       {2310, 3, 3},          {2310, 8888, 4},
               {2310, 4, 5},    {2310, 27, 28},   {7, 4, 1},             {1, 9999, std::nullopt},
               {7, 28, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ShipLevelRow(c.code, c.id), c.row) << c.code << " " << c.id;
}

class ShipyardTest : public ::testing::Test {
 protected:
  // The handlers only record a request and send nothing back, so each test decides when a reply
  // comes and which values it carries.
  ShipyardTest() {
    EXPECT_TRUE(game.ConnectWithShip());
    shipyard = game.gm().GetComponent<ShipyardScreen>();
    appearance = game.gm().GetComponent<AppearanceScreen>();
    game.server().Answer<&ShipyardCalls::TersaneSatinAlSQL>(
        [this](net::NetworkConnection&, ShipyardCalls&, int32_t id) { bought.push_back(id); });
    game.server().Answer<&ShipyardCalls::EnvanterTersaneAcSQL>(
        [this](net::NetworkConnection&, ShipyardCalls&) { ++tabAsks; });
    game.server().Answer<&ShipyardCalls::EnvanterGorunumAcSQL>(
        [this](net::NetworkConnection&, ShipyardCalls&) { ++lookAsks; });
    game.server().Answer<&ShipyardCalls::TersaneAcSQL>([this](net::NetworkConnection&, ShipyardCalls&) { ++yardAsks; });
  }
  // The server's copy of the local ship, on which tests set synced fields and send replies. The
  // client's copy is MyShip, which must exist before this is called.
  Player& Server() { return *game.OnServer(*game.gm().MyShip); }
  // The default list has 109 zeros, the length a valid reply needs, and stands for no collected
  // ship.
  void Looks(int64_t points, int32_t code, std::vector<int32_t> owned = std::vector<int32_t>(109, 0)) {
    game.server().Reply<&ShipyardCalls::EnvanterGorunumAcVeriSonucu>(Server(), points, code, owned);
    game.RunFrames(3);
  }
  // inUse is a ship id, not a row: 5 with code 70 marks row 4.
  void Tab(int64_t points, int32_t code, int32_t inUse) {
    game.server().Reply<&ShipyardCalls::EnvanterTersaneAcVeriSonucu>(Server(), points, code, inUse);
    game.RunFrames(3);
  }
  // activeSelf ignores the parents, so the result is the same whether or not the window around the
  // buttons is open. Names come in button order, which lets the comparisons check the order too.
  std::vector<std::string> ShownButtons() {
    std::vector<std::string> shown;
    for (const AppearanceButton& b : appearance->envanterGorunumObjeler) {
      if (b.button->activeSelf()) shown.push_back(b.picture->sprite.name());
    }
    return shown;
  }
  std::vector<std::string> ShownRows() {
    std::vector<std::string> shown;
    for (const ShipLevelRowObjects& r : shipyard->envanterTersaneObjeler) {
      if (r.row->activeSelf()) shown.push_back(r.label->text);
    }
    return shown;
  }
  // A marked row needs both signs: its button cannot be pressed and its first frame is green.
  bool Marked(const ShipLevelRowObjects& r) {
    return !r.select->GetComponent<engine::Button>()->interactable && r.frames[0]->color == kGreen;
  }
  // Elite points that give a profile level.
  static int64_t PointsOfLevel(int level) { return level <= 1 ? 0 : EliteThresholds()[static_cast<size_t>(level - 2)]; }

  testkit::GameFixture game;
  ShipyardScreen* shipyard = nullptr;
  AppearanceScreen* appearance = nullptr;
  std::vector<int32_t> bought;
  int tabAsks = 0, lookAsks = 0, yardAsks = 0;
};

TEST_F(ShipyardTest, TheHudButtonOpensTheShipyardAndEachReplySetsItsOwnPlaces) {
  game.scene().Find("OyunIciCanvas/TersaneButon")->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_EQ(yardAsks, 1);
  // activeInHierarchy needs the parents to be active as well, so this shows the window itself
  // opened, before any reply was sent.
  EXPECT_TRUE(shipyard->tersaneSatinAlmaYeriObje[0]->activeInHierarchy()) << "the window is open";
  auto shown = [&] {
    std::vector<bool> out;
    for (const auto& place : shipyard->tersaneSatinAlmaYeriObje) out.push_back(place->activeSelf());
    return out;
  };
  game.server().Reply<&ShipyardCalls::TersaneAcVeriDonus>(Server(), int32_t{70});
  game.RunFrames(3);
  // Code 70 hides places 0, 2 and 3 and leaves place 1 shown.
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
  // Another account signed in on this client owns nothing.
  game.server().Reply<&ShipyardCalls::TersaneAcVeriDonus>(Server(), int32_t{1});
  game.RunFrames(3);
  // A reply must show places as well as hide them; otherwise 0, 2 and 3 would stay hidden from the
  // reply before.
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(ShipyardTest, TheDialogNamesThePlaceAndConfirmingBuysIt) {
  const std::pair<int, std::string> cases[] = {
      {0, "[1. Gold Ship]"}, {2, "[3. Gold Ship]"}, {3, "[1. Elite Ship]"}};
  for (const auto& [place, name] : cases) {
    shipyard->TersaneSatinAlmaMenusunuAc(place);
    EXPECT_EQ(shipyard->tersaneSatinAlmaMenusuText->text,
              "Would you like to buy? <color=yellow>" + name + "</color>");
    EXPECT_TRUE(shipyard->tersaneSatinAlmaObje->activeSelf());
  }
  // A place beyond the four still opens the dialog with an Elite Ship name.
  shipyard->TersaneSatinAlmaMenusunuAc(7);
  EXPECT_NE(shipyard->tersaneSatinAlmaMenusuText->text.find("Elite Ship"), std::string::npos);
  // TersaneAl takes no argument and buys the place opened last, here 1 and not the 7 before it.
  shipyard->TersaneSatinAlmaMenusunuAc(1);
  shipyard->TersaneAl();
  game.RunFrames(3);
  EXPECT_EQ(bought, (std::vector<int32_t>{1}));
  game.server().Reply<&ShipyardCalls::TersaneSatinAlVeriDonus>(Server());
  game.RunFrames(3);
  // The purchase reply makes the client ask for the shipyard again. The dialog was opened
  // directly, so this is the first such request in the test.
  EXPECT_EQ(yardAsks, 1);
}

TEST_F(ShipyardTest, AppearanceButtonsFollowTheFlagsEliteLevelAndCollection) {
  // The model in use is synced apart from the reply, so it gets its own frames before the reply
  // that marks a button.
  Server().hangiGemi.Set(5);
  game.RunFrames(3);
  Looks(PointsOfLevel(2), 14);
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"gemi0", "gemi1", "gemi4", "gemi5"}));
  const AppearanceButton& marked = appearance->envanterGorunumObjeler[3];
  EXPECT_FALSE(marked.button->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(marked.frame->color, kGreen);
  EXPECT_EQ(appearance->envanterGorunumObjeler[0].frame->color, kGrey);
  EXPECT_FLOAT_EQ(appearance->envanterGorunumContent->sizeDelta().y, 430);

  std::vector<int32_t> owned(109, 0);
  // Index 51 gives model 82 and 108 gives 139. The 2 at index 20 adds no button, so a nonzero
  // value alone does not count as collected.
  owned[51] = 1;
  owned[108] = 1;
  owned[20] = 2;
  // Model 37 has no button among the three shown, and the green frame then falls on the first one,
  // gemi0.
  Server().hangiGemi.Set(37);
  game.RunFrames(3);
  Looks(0, 1, owned);
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"gemi0", "gemi82", "gemi139"}));
  EXPECT_EQ(appearance->envanterGorunumObjeler[0].frame->color, kGreen);

  std::vector<int32_t> asked;
  game.server().Answer<&ShipyardCalls::GemiGorunumDegistirSQL>(
      [&](net::NetworkConnection&, ShipyardCalls&, int32_t model) { asked.push_back(model); });
  // The request carries the model number 139, not the button's position 2.
  appearance->envanterGorunumObjeler[2].button->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_EQ(asked, (std::vector<int32_t>{139}));
  game.server().Reply<&ShipyardCalls::GemiGorunumDegistirVeriDonus>(Server());
  game.RunFrames(3);
  EXPECT_EQ(lookAsks, 1);
}

TEST_F(ShipyardTest, ShortOrMalformedAppearanceRepliesAreDropped) {
  // Code 14 shows more than gemi0, so a bad reply that was applied by mistake would change the
  // list.
  Looks(0, 14);
  const auto before = ShownButtons();
  // Capturing starts after the valid reply and is checked before the second bad one, so the
  // warning belongs to the list of 108.
  engine::LogCapture log;
  Looks(0, 1, std::vector<int32_t>(108, 1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "EnvanterGorunumAcVeriSonucu"));
  // This list has the full length; the code of 0 is what gets the reply dropped.
  Looks(0, 0);
  EXPECT_EQ(ShownButtons(), before);
}

TEST_F(ShipyardTest, TheShipLevelTabListsOwnedLevelsInOrderAndMarksTheOneInUse) {
  Tab(PointsOfLevel(3), 70, 5);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"1. Gold Ship", "2. Gold Ship", "4. Gold Ship", "1. Elite Ship",
                                                   "2. Elite Ship", "3. Elite Ship"}));
  // Unowned ships leave no gap: "3. Gold Ship" is missing, so object 4 holds "2. Elite Ship",
  // which is id 5.
  EXPECT_TRUE(Marked(shipyard->envanterTersaneObjeler[4]));
  EXPECT_FALSE(Marked(shipyard->envanterTersaneObjeler[3]));
  EXPECT_EQ(game.gm().MyShip->hangiElitGemiKullaniyor, 5);

  Tab(PointsOfLevel(24), 2310, 9999);
  // Five rows come before the 24 elite levels, 29 in all, which falls in the 1240 height bucket.
  EXPECT_EQ(ShownRows().size(), 29u);
  EXPECT_FLOAT_EQ(shipyard->envanterTersaneContent->sizeDelta().y, 1240);
  // Id 9999 matches no row, so the mark that the first reply put on row 4 must be cleared.
  for (const auto& row : shipyard->envanterTersaneObjeler) EXPECT_FALSE(Marked(row));
}

TEST_F(ShipyardTest, RowTooltipsCarryTheShipTotals) {
  Tab(PointsOfLevel(13), 7, 0);
  // The item's fields hold other things than their names say: damage is the health, rateOfFire the
  // defence, range the cannons and isabetihtimali the speed.
  struct Case {
    std::size_t row;
    const char *health, *defence, *cannons, *speed, *damageLabel, *damage;
  } cases[] = {{0, "20.000", "0", "20", "15", "", ""},
               {1, "75.000", "25", "60", "30", "Cannon Damage:", "0"},
               {12, "102.500", "300", "82", "32.2", "Cannon Damage:", "0"},
               {13, "105.000", "325", "85", "32.4", "Cannon Damage:", "0"}};
  // Row n is elite level n here. Eleven levels from row 1 to 12 add 27.500 health, 275 defence and
  // 22 cannons. The single level to row 13 adds 2.500, 25 and 3, so the cannon step grows there.
  for (const Case& c : cases) {
    const EquipmentItem& item = *shipyard->envanterTersaneObjeler[c.row].item;
    EXPECT_EQ(item.damage, c.health) << c.row;
    EXPECT_EQ(item.rateOfFire, c.defence) << c.row;
    EXPECT_EQ(item.range, c.cannons) << c.row;
    EXPECT_EQ(item.isabetihtimali, c.speed) << c.row;
    EXPECT_EQ(item.CanEkledi5, c.damageLabel) << c.row;
    EXPECT_EQ(item.besinci, c.damage) << c.row;
  }
  // The row that showed an elite level shows a Gold Ship without its damage line.
  Tab(0, 2, 0);
  EXPECT_EQ(shipyard->envanterTersaneObjeler[1].item->CanEkledi5, "");
  // The texts must match exactly: this Gold Ship speed has a comma, the elite speeds above a
  // point.
  EXPECT_EQ(shipyard->envanterTersaneObjeler[1].item->isabetihtimali, "17,5");
}

TEST_F(ShipyardTest, ProgressComparesElitePointsAsWholeNumbers) {
  const auto thresholds = EliteThresholds();
  // Above 2^24 a float of this reads as the threshold itself.
  const int64_t justBelow = thresholds[10] - 1;
  // Guards the test's own premise. Floats just above 2^24 are 2 apart, so 20,249,999 would round
  // to 20,250,000 and count as the next level. With a threshold below 2^24, a float comparison
  // would pass unnoticed.
  ASSERT_GT(justBelow, int64_t{1} << 24);
  Tab(justBelow, 7, 0);
  EXPECT_EQ(shipyard->envanterTersaneElitPuanSonrakiText->text, "20.250.000");
  EXPECT_EQ(shipyard->envanterTersaneElitPuanSuanText->text, "20.249.999");
  // One point short keeps the ship at level 11, whose own threshold is entry 9, because level 2
  // uses entry 0.
  EXPECT_FLOAT_EQ(shipyard->envanterTersaneElitBarObje->minValue(), static_cast<float>(thresholds[9]));
  Tab(PointsOfLevel(12) + 5, 7, 0);
  // Level 12 ends the first run of elite models, so the next picture is 30 and not 16.
  EXPECT_EQ(shipyard->envanterTersaneElitGemiSuan->sprite.name(), "gemi15");
  EXPECT_EQ(shipyard->envanterTersaneElitGemiSonraki->sprite.name(), "gemi30");
  // At the last threshold there is no next level: the text turns to MAX and the bar takes the
  // fixed value 10.
  Tab(thresholds.back(), 7, 0);
  EXPECT_EQ(shipyard->envanterTersaneElitPuanSonrakiText->text, "MAX");
  EXPECT_FLOAT_EQ(shipyard->envanterTersaneElitBarObje->value(), 10);
  EXPECT_EQ(shipyard->envanterTersaneElitGemiSuan->sprite.name(), "gemi80");
}

TEST_F(ShipyardTest, TheChangeReplyStoresTheLevelRecomputesBonusesAndAsksForTheTab) {
  game.server().Reply<&ShipyardCalls::GemiSeviyesiniDegistirVeriDonus>(Server(), int32_t{27});
  game.RunFrames(3);
  Player& ship = *game.gm().MyShip;
  EXPECT_EQ(ship.hangiElitGemiKullaniyor, 27);
  EXPECT_EQ(ship.GetComponent<ShipLevelBonuses>()->elitPuanTopYeriBonusu, 98);
  EXPECT_EQ(tabAsks, 1);
  // CaniGecGuncelle is scheduled, not run at once. It is still pending after three frames and gone
  // 0.6 seconds later, so it does not repeat.
  EXPECT_TRUE(ship.GetComponent<ShipyardCalls>()->IsInvoking("CaniGecGuncelle"));
  game.RunFor(0.6);
  EXPECT_FALSE(ship.GetComponent<ShipyardCalls>()->IsInvoking("CaniGecGuncelle"));
}

}  // namespace
}  // namespace game
