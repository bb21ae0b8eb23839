/*
 * Drives the cursed captain's screen through a simulated game and server. Requests that leave the
 * client are noted as short names in `heard`, and replies are pushed in by hand, so a test can
 * state what the server said and then let game time run. The first test follows the way out, from
 * the opener button and the drop-down to the request. The others follow the way back: the count
 * text, the slots that appear and turn over time, and the hotbar and wallet requests after a give.
 */
#include "events/cursed_captain.h"

#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_selectable.h"
#include "events/chest_test_world.h"

namespace game {
namespace {

class CursedCaptainTest : public ChestTest {
 protected:
  void SetUp() override {
    ChestTest::SetUp();
    // These handlers note the request and its batch size but send no reply, so the screen changes
    // only when a test pushes a reply itself.
    game_.server().Answer<&ShipCursedCaptain::LanetliKaptanaSandikSayiCekSQL>(
        [this](auto&, auto&) { heard.push_back("count"); });
    game_.server().Answer<&ShipCursedCaptain::LanetliKaptanaSandikVerSQL>(
        [this](auto&, auto&, int32_t n) { heard.push_back("give " + std::to_string(n)); });
  }
  CursedCaptain& screen() { return *gm().GetComponent<CursedCaptain>(); }
  void Give(int32_t count, std::vector<int32_t> amounts) {
    game_.server().Reply<&ShipCursedCaptain::LanetliKaptanaSandikVerSunucuVeriDonus>(OnServer(), count,
                                                                                    std::move(amounts));
  }
  bool SlotShown(size_t i) { return screen().sandiklarObje[i]->gameObject().activeSelf(); }
  float SlotTurn(size_t i) { return screen().sandiklarObje[i]->transform().localEulerY(); }
};

TEST_F(CursedCaptainTest, TheOpenerAsksForTheCountAndTheDropDownPicksTheBatch) {
  auto* opener = gm().oyunicicanvas->transform().Find("LanetliKaptanButon");
  ASSERT_TRUE(opener);
  opener->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  // Heard() has to hand over the names noted so far and start afresh, since the loop below expects
  // a single entry after each batch.
  EXPECT_EQ(Heard(), std::vector<std::string>{"count"});
  const std::pair<int, const char*> cases[] = {{0, "give 1"}, {1, "give 5"}, {2, "give 25"},
                                               {3, "give 100"}, {4, "give 1000"}, {5, "give 10000"}};
  for (auto [value, sent] : cases) {
    screen().kacSandikAcilacakDropDown->SetValue(value);
    screen().LanetliKaptanaSandikVer();
    EXPECT_EQ(Heard(), std::vector<std::string>{sent}) << value;
  }
  // Values 6 and -1 lie just outside the six entries, 0 to 5.
  EXPECT_EQ(CursedCaptainBatch(6), 1);
  EXPECT_EQ(CursedCaptainBatch(-1), 1);
}

// Amounts 5, 0, 3, 7: kinds 0, 2 and 3 take slots 0, 1 and 2, a tenth of a
// second apart, each turning from edge-on to the front over half a second.
TEST_F(CursedCaptainTest, AGiveRevealsEachPositiveRewardInTurn) {
  Give(12345, {5, 0, 3, 7});
  // Slot 0 appears without a wait and slot 1 is due 0.1 s later, so one frame tells them apart.
  game_.RunFrames(1);
  EXPECT_EQ(screen().bizdekiSandikSayisiText->text, "12.345");
  EXPECT_TRUE(SlotShown(0));
  EXPECT_FALSE(SlotShown(1));
  EXPECT_EQ(screen().sandiklarObje[0]->sprite, screen().krakenSandikSprite[0]);
  EXPECT_EQ(screen().sandiktanCikanMiktarlarText[0]->text, "5");
  // This passes the 0.1 s and 0.2 s marks, so slots 1 and 2 are up. Kind 1 had amount 0, which is
  // why slot 1 carries sprite 2.
  game_.RunFor(0.25);
  EXPECT_TRUE(SlotShown(2));
  EXPECT_EQ(screen().sandiklarObje[1]->sprite, screen().krakenSandikSprite[2]);
  EXPECT_EQ(screen().sandiklarObje[2]->sprite, screen().krakenSandikSprite[3]);
  EXPECT_FALSE(SlotShown(3));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));
  // Slot 2 starts at about 0.2 s and needs 0.5 s to turn, so it is done well within this second.
  game_.RunFor(1);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(SlotTurn(i), 0) << i;
  EXPECT_FALSE(SlotShown(3)) << "one slot for each positive amount";
}

TEST_F(CursedCaptainTest, ASlotTurnsEvenlyFromNinetyDegreesOverHalfASecond) {
  Give(1, {1500});
  ASSERT_TRUE(game_.RunUntil([&] { return SlotShown(0); }));
  EXPECT_EQ(SlotTurn(0), 90) << "edge-on when it shows";
  game_.RunFor(0.25);
  // 90 degrees in 0.5 s is 180 a second, so the tolerance of 3 degrees covers about 0.017 s of
  // frame rounding.
  EXPECT_NEAR(SlotTurn(0), 45, 3);
  game_.RunFor(0.3);
  EXPECT_EQ(SlotTurn(0), 0);
  EXPECT_EQ(screen().sandiktanCikanMiktarlarText[0]->text, "1.500");
}

// A count reply hides every slot; a give with nothing positive shows none
// but still pulls the hotbar and the wallet; more rewards than slots stop at
// the last slot with a warning.
TEST_F(CursedCaptainTest, RepliesHideTheSlotsAndTooManyRewardsStopAtTheLastSlot) {
  Give(3, {1, 2});
  game_.RunFor(0.5);
  ASSERT_TRUE(SlotShown(1));
  game_.server().Reply<&ShipCursedCaptain::LanetliKaptanaSandikSayiCekSunucuVeriDonus>(OnServer(),
                                                                                      std::string("999"));
  game_.RunFrames(2);
  EXPECT_FALSE(SlotShown(0));
  EXPECT_FALSE(SlotShown(1));
  EXPECT_EQ(screen().bizdekiSandikSayisiText->text, "999");
  // Drops the names left by the first give, so the check below sees the second give's alone.
  Heard();

  Give(0, {0, -4});
  game_.RunFor(0.5);
  EXPECT_FALSE(SlotShown(0));
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));

  engine::LogCapture log;
  const size_t slots = screen().sandiklarObje.size();
  Give(0, std::vector<int32_t>(slots + 3, 1));
  game_.RunFor(2);
  EXPECT_TRUE(SlotShown(slots - 1));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "more rewards than"));
}

}  // namespace
}  // namespace game
