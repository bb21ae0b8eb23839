// The baron summon page and request, the help call banner, and the
// baron's countdown on the server.
#include "fleets/fleet_test_world.h"

#include "engine/ui_dropdown.h"
#include "social/chat_controller.h"
#include "social/chat_screen.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// The refused labels cover islands outside the table, blanks around the slash and an empty label,
// all of which give 0.
TEST(FleetBaronLabels, EveryIslandLabelNamesItsMapAndNothingElseDoes) {
  const struct {
    std::string label;
    int map;
  } cases[] = {{"3/1", 5}, {"3/2", 6}, {"5/2", 10}, {"7/1", 13}, {"10/1", 19}, {"10/2", 20},
               {"2/2", 0}, {"11/1", 0}, {"10 / 2", 0}, {"", 0}, {"1/1", 0}};
  for (const auto& c : cases) EXPECT_EQ(BaronLabelToMap(c.label), c.map) << c.label;
}

TEST_F(FleetTest, TheSummonPageListsTheMapsThatCameAndSendsTheChosenOnesMap) {
  engine::Dropdown& maps = *screen().filoBaronuDropdown;
  // Blank entries are dropped from the options, yet the caption still takes the first one.
  screen().FiloBaronuSayfasiniDuzenle({"", "5/2", ""}, 0);
  ASSERT_EQ(maps.options.size(), 1u);
  EXPECT_EQ(maps.options[0].text, "5/2");
  EXPECT_EQ(maps.captionText->text, "") << "the caption is entry 0, empty as it came";
  EXPECT_EQ(screen().filoBaronuText->text, "<color=lime>" + Text(632) + " 1</color>");
  screen().FiloBaronuSayfasiniDuzenle({"3/1", "10/2", "10 / 2"}, 1);
  EXPECT_EQ(screen().filoBaronuText->text, "<color=red>" + Text(632) + " 0</color>");
  // Index 1 is "10/2", which the table turns into map 20.
  maps.SetValue(1);
  screen().FiloBaronuCagir();
  EXPECT_EQ(Heard(), Names{"baron 20"});
  maps.SetValue(2);
  screen().FiloBaronuCagir();
  EXPECT_TRUE(Heard().empty()) << "blanks around the slash name no map";
  // An empty reply clears the options, so the summon returns before it looks up any label.
  screen().FiloBaronuSayfasiniDuzenle({}, 0);
  screen().FiloBaronuCagir();
  EXPECT_TRUE(Heard().empty());
}

TEST_F(FleetTest, AHelpCallShowsOnceToTheCallersFleetAndAlliesOnly) {
  ChatScreen& chat = *ChatScreen::Of(gm());
  ChatController& window = *ChatOf(gm());
  // The last two cases have fleet 0. The caller's id matches the player's own in one and the ally
  // list in the other, and the call must still be ignored.
  const struct {
    const char* what;
    int32_t ownFleet;
    std::vector<int> allies;
    int32_t caller;
    bool shown;
  } cases[] = {{"own fleet", kOwnFleet, {}, kOwnFleet, true},
               {"own fleet also in the ally list", kOwnFleet, {kOwnFleet, 9}, kOwnFleet, true},
               {"an ally", kOwnFleet, {9}, 9, true},
               {"a stranger", kOwnFleet, {9}, 10, false},
               {"no fleet and a call for fleet 0", 0, {}, 0, false},
               {"no fleet and a stale ally", 0, {9}, 9, false}};
  for (const auto& c : cases) {
    // The fleet id is set on the server's ship, and the frames that follow give it time to reach
    // the client's copy, which the help call reads.
    OnServer().oyuncununklanid.Set(c.ownFleet);
    game_.RunFrames(3);
    gm().dostKlanIdler = c.allies;
    // The counter and the chat lines grow from case to case, so the test compares the difference
    // and not the total. Exactly one more of each means the call was shown once.
    const int counter = chat.duyuruSayac;
    const size_t lines = window.chatItems.size();
    screen().OyuncularaDonenYardimCagrisi(c.caller, "Bob", "3/1 12 / AB");
    EXPECT_EQ(chat.duyuruSayac - counter, c.shown ? 1 : 0) << c.what;
    EXPECT_EQ(window.chatItems.size() - lines, c.shown ? 1u : 0u) << c.what;
  }
  const std::string text = Text(261);
  // Builds the expected line from the text itself: what stands before the placeholder, the bold
  // name, what follows its 9 characters, then the place.
  EXPECT_EQ(chat.DuyuruText->text, text.substr(0, text.find("(Pelvaro)")) + "<b>Bob</b>" +
                                       text.substr(text.find("(Pelvaro)") + 9) + " 3/1 12 / AB");
  engine::GameObject& banner = chat.DuyuruText->transform().parent()->gameObject();
  EXPECT_TRUE(banner.activeSelf());
  // Just past the 5 s limit, so the closing does not hang on one exact frame.
  game_.RunFor(5.1);
  EXPECT_FALSE(banner.activeSelf()) << "the banner closes after 5 s";
}

}  // namespace
}  // namespace game
