/*
 * Tests the event pages from both ends: buttons are pressed to see which requests reach the test
 * server, and replies are sent to see what the pages draw. The server's answers do no game work;
 * they add a word to the heard list, which the tests compare in order. Heard returns what came in
 * since the last call and empties the list, so each check covers only the steps just before it.
 * Drawn texts are read after two frames have run.
 */
#include "events/event_pages.h"

#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "events/chest_test_world.h"
#include "events/token_shops.h"
#include "scene/event_pages.h"

namespace game {
namespace {

constexpr const char* kOpened = "You have opened a Chest of Pirate and received:";

class EventPagesTest : public ChestTest {
 protected:
  // The base world must be set up first, since the answers are registered on its server. Each
  // answer records a short word, and the reward one adds its argument, so a button wired to the
  // wrong reward would show up.
  void SetUp() override {
    ChestTest::SetUp();
    auto& server = game_.server();
    server.Answer<&ShipEventPages::SkullAndBonesAnaSayfaGosterSQL>([this](auto&, auto&) { heard.push_back("home"); });
    server.Answer<&ShipEventPages::SkullAndBonesOdulAlSQL>(
        [this](auto&, auto&, int32_t n) { heard.push_back("reward " + std::to_string(n)); });
    server.Answer<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGoster>(
        [this](auto&, auto&) { heard.push_back("chest page"); });
    server.Answer<&ShipEventPages::SkullAndBonesKorsanSandigiAcSQL>([this](auto&, auto&) { heard.push_back("open"); });
  }
  EventPages& pages() { return *EventPages::Of(gm()); }
  engine::GameObject* Find(std::string_view path) {
    engine::Transform* found = gm().oyunicicanvas->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
  }
  // Invokes the button's click event directly, without a pointer. A failed ASSERT leaves only this
  // helper, not the calling test, but it does so before the object is used.
  void Press(std::string_view path) {
    engine::GameObject* object = Find(path);
    ASSERT_TRUE(object) << path;
    object->GetComponent<engine::Button>()->onClick.Invoke();
  }
  void Home(bool flag, int64_t damage) {
    game_.server().Reply<&ShipEventPages::SkullAndBonesAnaSayfaGosterVeriDonus>(OnServer(), flag, damage);
  }
  void Opened(int32_t amount, int32_t item) {
    game_.server().Reply<&ShipEventPages::SkullAndBonesKorsanSandigiAcVeriDonus>(OnServer(), amount, item);
  }
  // Reads the labels from newest to oldest. It expects each label in the list to exist; the test
  // with missing objects empties the list instead and doesn't call this.
  std::vector<std::string> Openings() {
    game_.RunFrames(2);
    std::vector<std::string> lines;
    for (const auto& label : pages().skullbonesKorsanSandigiVerilerText) lines.push_back(label->text);
    return lines;
  }
  // Reads entry 0 of the token shops' array, the object whose button the home page reply switches.
  bool FirstRewardPressable() {
    return TokenShops::Of(gm())->SkullBonesGosterObjeler[0]->GetComponent<engine::Button>()->interactable;
  }
  // Builds the expected line by hand, without calling PirateChestLine, so a change in the wording
  // or markup there makes the comparisons fail.
  static std::string Opening(const std::string& amount, const std::string& item) {
    return std::string(kOpened) + " " + amount + " <b>" + item + "</b>";
  }
};

// The screen is reached from the game screen; its tabs switch pages and ask
// for what they show, and every button sends its own request.
TEST_F(EventPagesTest, TheOpenerAndTheTabsShowThePagesAndAskForThem) {
  Press("DivodOriZuvurButon");
  EXPECT_TRUE(Find("DivodOriZuvur")->activeInHierarchy());
  EXPECT_TRUE(Find("DivodOriZuvur/AnaSayfa")->activeInHierarchy());
  EXPECT_FALSE(Find("DivodOriZuvur/KorsanSandigi")->activeInHierarchy());
  EXPECT_EQ(Heard(), std::vector<std::string>{"home"});

  Press("DivodOriZuvur/KorsanSandigiButon");
  EXPECT_TRUE(Find("DivodOriZuvur/KorsanSandigi")->activeInHierarchy());
  EXPECT_FALSE(Find("DivodOriZuvur/AnaSayfa")->activeInHierarchy());
  EXPECT_EQ(Heard(), std::vector<std::string>{"chest page"});

  Press("DivodOriZuvur/KorsanSandigi/SandikAc");
  EXPECT_EQ(Heard(), std::vector<std::string>{"open"});
  Press("DivodOriZuvur/AnaSayfaButon");
  EXPECT_TRUE(Find("DivodOriZuvur/AnaSayfa")->activeInHierarchy());
  Press("DivodOriZuvur/AnaSayfa/OdulAl1");
  Press("DivodOriZuvur/AnaSayfa/OdulAl2");
  // Going back to the home tab asks for the page again, so "home" precedes the two rewards.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"home", "reward 1", "reward 2"}));
  // Fixes which object entry 0 is: the first reward's claim button. The flag in the home reply
  // therefore governs that claim.
  EXPECT_EQ(TokenShops::Of(gm())->SkullBonesGosterObjeler[0].get(), Find("DivodOriZuvur/AnaSayfa/OdulAl1"));
}

// The goal text never changes; the slider stops at the goal, as a slider does.
TEST_F(EventPagesTest, TheHomePageDrawsTheFlagAndTheDamageOfTheReply) {
  struct Case {
    const char* what;
    bool flag;
    int64_t damage;
    const char* text;
    float slider;
  };
  // The flag varies independently of the damage: row two allows the claim and row four, with far
  // more damage, doesn't. This shows that the client takes the flag as sent and doesn't work it
  // out from the goal.
  const Case cases[] = {
      {"nothing dealt", false, 0, "0 / 100.000", 0},
      {"grouped", true, 123456, "123.456 / 100.000", 100000},
      {"below the goal", true, 99999, "99.999 / 100.000", 99999},
      {"far beyond a 32-bit int", false, 5000000000, "5.000.000.000 / 100.000", 100000},
  };
  for (const Case& c : cases) {
    Home(c.flag, c.damage);
    game_.RunFrames(2);
    EXPECT_EQ(pages().skullbonesOyuncuHasarText->text, c.text) << c.what;
    EXPECT_EQ(pages().skullbonesOyuncuHasarSlider->value(), c.slider) << c.what;
    EXPECT_EQ(FirstRewardPressable(), c.flag) << c.what;
  }
}

// Codes 1 and 2 write their line; any other code writes none. Every code
// asks for the home page and then the wallet.
TEST_F(EventPagesTest, ARewardReplyWritesItsLineAndAlwaysRefreshesHomeThenWallet) {
  struct Case {
    int32_t code;
    const char* line;
  };
  const Case cases[] = {
      {1, "Received rewards: 5.000 <b>Silver</b>, 5.000 <b>Pearl</b>"},
      {2, "Received rewards: 125.000 <b>Silver</b>, 125.000 <b>Pearl</b>"},
      {0, nullptr},
      {3, nullptr},
      {-1, nullptr},
  };
  for (const Case& c : cases) {
    // A known last line goes in first. For an unknown code the logbook must still end with
    // "before", which proves that nothing was written, not even an empty line.
    gm().SonOLayYazdir("before");
    game_.server().Reply<&ShipEventPages::SkullAndBonesOdulAlVeriDonus>(OnServer(), c.code);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"home", "wallet"})) << c.code;
    EXPECT_EQ(LastLine(), c.line ? c.line : "before") << c.code;
  }
}

TEST_F(EventPagesTest, TheChestCountIsGrouped) {
  // The minus sign must not gain a dot, and zero must not turn into empty text.
  const std::pair<int32_t, const char*> cases[] = {{12345, "12.345"}, {0, "0"}, {-7, "-7"}};
  for (auto [count, text] : cases) {
    game_.server().Reply<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGosterVeriDonus>(OnServer(), count);
    game_.RunFrames(2);
    EXPECT_EQ(pages().skullbonesKorsanSandigiText->text, text);
  }
}

// Newest first, as many as there are labels; pressing the page's button
// empties the list at once, before the server's count arrives.
TEST_F(EventPagesTest, TheOpeningsListShiftsDownAndStartsEmptyOnEachVisit) {
  // The expected lists below are written out for five labels, so another label count stops the
  // test here.
  ASSERT_EQ(kPirateChestOpeningLines, 5);
  const std::vector<std::string> none(5, "");
  Opened(1, 99);
  Opened(2, 99);
  Opened(3, 99);
  EXPECT_EQ(Openings(), (std::vector<std::string>{Opening("3", "Flame Cannonball"), Opening("2", "Flame Cannonball"),
                                                   Opening("1", "Flame Cannonball"), "", ""}));
  // Three more openings make six for five labels. The list becomes 1.500, 5, 4, 3, 2, and the
  // opening of 1 drops off the end.
  Opened(4, 100);
  Opened(5, 100);
  Opened(1500, 100);
  const std::vector<std::string> six = Openings();
  EXPECT_EQ(six.front(), Opening("1.500", "Firework Cannonball"));
  EXPECT_EQ(six.back(), Opening("2", "Flame Cannonball")) << "the first opening is no longer shown";
  EXPECT_EQ(LastLine(), Opening("1.500", "Firework Cannonball"));

  // Gives the count a known value, so that the check below can tell an untouched text from a
  // cleared one.
  game_.server().Reply<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGosterVeriDonus>(OnServer(), int32_t{8});
  game_.RunFrames(2);
  // Throws away the hotbar and wallet requests of the six openings, leaving only what the page's
  // action sends.
  Heard();
  pages().SkullAndBonesKorsanSandigiSayfaGoster();
  EXPECT_EQ(Openings(), none) << "emptied before any reply";
  EXPECT_EQ(pages().skullbonesKorsanSandigiText->text, "8") << "the count waits for its reply";
  EXPECT_EQ(Heard(), std::vector<std::string>{"chest page"});
}

// Each opening pulls the hotbar, then the wallet; an item text the table
// lacks is logged and the line still tells the amount.
TEST_F(EventPagesTest, AnOpeningPullsHotbarThenWalletAndSurvivesAnUnknownItem) {
  Opened(10, 99);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));
  // One id below the text table and two beyond its end. The name comes out empty, so the line ends
  // in "<b></b>" after the amount 7.
  for (int32_t item : {-1, 680, 2147483647}) {
    engine::LogCapture log;
    Opened(7, item);
    EXPECT_EQ(Openings().front(), Opening("7", "")) << item;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "item text " + std::to_string(item))) << item;
    EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"})) << item;
  }
}

// A page with no labels, or a screen without its home button, takes the
// replies without harm.
TEST_F(EventPagesTest, MissingSceneObjectsAreSkipped) {
  // With an empty list the shift must do no indexing at all, and the hotbar and wallet requests
  // must still go out.
  pages().skullbonesKorsanSandigiVerilerText.clear();
  Opened(1, 99);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));
  // Removes entry 0 along with the array. The reply then has no button to switch, yet the damage
  // text must still be drawn and the warning logged.
  TokenShops::Of(gm())->SkullBonesGosterObjeler.clear();
  engine::LogCapture log;
  Home(true, 5);
  game_.RunFrames(2);
  EXPECT_EQ(pages().skullbonesOyuncuHasarText->text, "5 / 100.000");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no button at entry 0"));
}

}  // namespace
}  // namespace game
