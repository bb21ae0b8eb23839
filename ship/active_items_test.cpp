/*
 * Runs the active-items panel against the fixture's test server, which counts the requests it gets
 * and sends replies written by hand. A test sends a reply for the player's own ship, lets some
 * frames pass and then reads the text and colour of the panel's labels. The replies carry the
 * timers as pairs of texts, a running flag and then the time left, and the crystal blessing as two
 * numbers. The booster row depends on the elite points set on the ship.
 */
#include "ship/active_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

class ActiveItemsTest : public ::testing::Test {
 protected:
  // The ship must be connected first, because the replies are addressed through MyShip.
  ActiveItemsTest() {
    EXPECT_TRUE(game.ConnectWithShip());
    panel = game.gm().GetComponent<ActiveItemsPanel>();
    game.server().Answer<&ActiveItemsCalls::AktifItemleriCekSunucu>(
        [this](net::NetworkConnection&, ActiveItemsCalls&) { ++asks; });
  }
  // Replies through the server's own copy of the ship. The frames that follow give the reply time
  // to reach the panel before a label is read.
  void Send(const std::vector<std::string>& timers, const std::vector<int32_t>& crystals = {0, 9}) {
    game.server().Reply<&ActiveItemsCalls::AktifItemleriCekSunucuVeriDonus>(*game.OnServer(*game.gm().MyShip), timers,
                                                                            crystals);
    game.RunFrames(3);
  }
  const engine::Text& Row(std::size_t k) { return *panel->aktifItemlerKalanZaman[k]; }
  const engine::Text& Booster() { return *panel->aktifOzelItemlerKalanZaman[0]; }

  testkit::GameFixture game;
  ActiveItemsPanel* panel = nullptr;
  int asks = 0;
};

TEST_F(ActiveItemsTest, TheButtonOpensThePanelAndAsks) {
  // Invoking the scene button's onClick also tests that the button is wired to the panel.
  game.scene().Find("OyunIciCanvas/AktifItemlerButon")->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_TRUE(panel->aktifItemlerMenusu->activeSelf());
  EXPECT_EQ(asks, 1);
}

TEST_F(ActiveItemsTest, EachTimerShowsItsTimeLeftOrExpired) {
  // Row 0 gets the pair "0", "120" and shows as expired although a time is given, so the flag
  // decides and not the time.
  Send({"0", "120", "1", "90"});
  EXPECT_EQ(Row(0).text, "Expired");
  EXPECT_EQ(Row(0).color, kRed);
  EXPECT_EQ(Row(1).text, game.gm().GelenZamaniGunSaatDakikaYapBeklemeSuresiz("90"));
  // The comparison above would also pass if the formatter returned an empty text, so a digit is
  // required as well.
  EXPECT_NE(Row(1).text.find('1'), std::string::npos);
  EXPECT_EQ(Row(1).color, kGreen);
}

TEST_F(ActiveItemsTest, TheBoosterWorksUpToItsEliteLimit) {
  struct Case {
    int64_t elite;
    const char* shown;
    engine::Color colour;
  };
  // The limit itself still counts as active; one point more expires the booster.
  const Case cases[] = {{0, "Active", kGreen}, {37500000, "Active", kGreen}, {37500001, "Expired", kRed}};
  for (const Case& c : cases) {
    game.gm().MyShip->oyuncuelitpuan = c.elite;
    Send({});
    EXPECT_EQ(Booster().text, c.shown) << c.elite;
    EXPECT_EQ(Booster().color, c.colour) << c.elite;
  }
}

TEST_F(ActiveItemsTest, TheBlessingShowsItsProgressTowardItsGoal) {
  // The goal is kBlessingGoalBase plus the second number, 41 + 9 = 50.
  Send({}, {1250, 9});
  EXPECT_EQ(panel->aktifOzelItemlerKristalNimeti->text, "1.250 / <color=lime>50</color>");
}

TEST_F(ActiveItemsTest, AReplyThatDoesNotFitThePanelIsDroppedWithALogLine) {
  // A valid reply first leaves row 0 green and the blessing at 3. Each bad reply below would turn
  // row 0 red if it were applied even in part.
  Send({"1", "90"}, {3, 9});
  struct Case {
    const char* what;
    std::vector<std::string> timers;
    std::vector<int32_t> crystals;
  };
  // The second case has an even number of texts, one pair more than there are rows, so its size is
  // the sole reason to drop it.
  const Case cases[] = {
      {"an odd number of texts", {"0", "120", "1"}, {1, 9}},
      {"more pairs than rows", std::vector<std::string>(2 * (panel->aktifItemlerKalanZaman.size() + 1), "0"), {1, 9}},
      {"one crystal value", {"0", "120"}, {1}},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier case's warning from satisfying this one.
    engine::LogCapture log;
    Send(c.timers, c.crystals);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Active items: a reply")) << c.what;
    EXPECT_EQ(Row(0).color, kGreen) << c.what;
    EXPECT_EQ(panel->aktifOzelItemlerKristalNimeti->text, "3 / <color=lime>50</color>") << c.what;
  }
}

TEST_F(ActiveItemsTest, RowsBeyondTheReplysPairsAreBlanked) {
  Send({"1", "90", "1", "30"});
  Send({"0", "5"});
  EXPECT_EQ(Row(0).text, "Expired");
  EXPECT_EQ(Row(1).text, "") << "nothing of the earlier reply stays";
}

}  // namespace
}  // namespace game
