/*
 * Checks the three ranking boards from the button that opens them to the rows a reply draws. The
 * fixture's server answers each request by noting it in `heard`, and the replies are sent by the
 * tests themselves. Values holds one well-formed reply; a test changes the part it is about, Send
 * gives it to the board's own call, and Page finds where it should have been drawn. Rules shared
 * by the boards run in a loop over all three.
 */
#include "events/event_boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/log.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "social/ranking_screen.h"
#include "social/social_fixture.h"

namespace game {
namespace {

// The order matters: the values serve as an index into the list of reply names in the last test
// and as an offset for the profile ids.
enum class Board { Event, Season, Team };
constexpr Board kBoards[] = {Board::Event, Board::Season, Board::Team};

const char* NameOf(Board board) {
  switch (board) {
    case Board::Event: return "event";
    case Board::Season: return "season";
    case Board::Team: return "team";
  }
  // Reached only by a value outside the enumerators; without it the function could end with no
  // return value.
  return "";
}

// The values of one board reply, in wire order; the kind only on the event
// board.
struct Values {
  std::vector<std::string> names;
  // Seven digits, so that a dotted score needs two dots: 1.234.567.
  std::vector<std::string> scores = std::vector<std::string>(100, "1234567");
  int32_t own = 50;
  int32_t kind = EventBoards::kPlayerBoard;
  std::vector<std::string> nearNames{"above", "me", "below"};
  std::vector<std::string> nearScores{"3000", "2000", "1000"};
  std::vector<int32_t> pictures{4, 5, 6};
  std::vector<int32_t> ids;

  // Names count from 1 and ids from 500: the first row is p1 with id 500, the hundredth p100 with
  // id 599.
  Values() {
    for (int i = 0; i < 100; ++i) {
      names.push_back(std::string("p").append(std::to_string(i + 1)));
      ids.push_back(500 + i);
    }
  }
};

class EventBoardsTest : public testing::SocialFixture {
 protected:
  EventBoardsTest() {
    auto& s = game.server();
    // The kind goes into the noted text, so a test can tell a request for players, "event board
    // 0", from one for fleets, "event board 1".
    s.Answer<&ShipEventBoards::EtkinlikSiralamaGetirSql>([this](net::NetworkConnection&, ShipEventBoards&,
                                                               int32_t kind) {
      heard.push_back("event board " + std::to_string(kind));
    });
    s.Answer<&ShipEventBoards::SezonSiralamaGetirSql>(
        [this](net::NetworkConnection&, ShipEventBoards&) { heard.push_back("season board"); });
    s.Answer<&ShipEventBoards::SkullBonesSiralamaGetirSQL>(
        [this](net::NetworkConnection&, ShipEventBoards&) { heard.push_back("team board"); });
  }

  EventBoards& boards() { return *EventBoards::Of(gm()); }
  EventBoardPage& Page(Board board) {
    switch (board) {
      case Board::Event: return boards().etkinlik;
      case Board::Season: return boards().sezon;
      case Board::Team: return boards().skullbones;
    }
    return boards().etkinlik;
  }
  // Only the event reply carries `kind`. Setting it in the values for the other two boards has no
  // effect.
  void Send(Board board, const Values& v) {
    switch (board) {
      case Board::Event:
        Reply<&ShipEventBoards::EtkinlikSiralamanadonenveriTargetRpc>(v.names, v.scores, v.own, v.kind, v.nearNames,
                                                                      v.nearScores, v.pictures, v.ids);
        break;
      case Board::Season:
        Reply<&ShipEventBoards::SezonSiralamanadonenveriTargetRpc>(v.names, v.scores, v.own, v.nearNames,
                                                                   v.nearScores, v.pictures, v.ids);
        break;
      case Board::Team:
        Reply<&ShipEventBoards::SkullBonesSiralamanadonenveriTargetRpc>(v.names, v.scores, v.own, v.nearNames,
                                                                        v.nearScores, v.pictures, v.ids);
        break;
    }
  }
  static std::vector<std::string> Texts(const std::array<engine::Ref<engine::Label>, 3>& labels) {
    return {labels[0]->text, labels[1]->text, labels[2]->text};
  }
  // Looks at each button's own flag, so the answer does not depend on whether the page is open.
  // For an empty list it is true either way.
  static bool AllButtons(const BoardRowList& rows, bool shown) {
    for (const auto& button : rows.profileButtons) {
      if (button->activeSelf() != shown) return false;
    }
    return true;
  }
  engine::Dropdown& dropdown() { return *boards().etkinlikSiralamaDropDown; }
};

TEST_F(EventBoardsTest, EachBoardOpensFromItsButtonAndDrawsItsRowsDotted) {
  struct Opener {
    const char* button;
    const char* page;
    const char* request;
  } openers[] = {
      {"EtkinlikSiralamaButon", "EtkinlikSiralama", "event board 0"},
      {"SezonSiralamaButon", "SezonSiralama", "season board"},
      {"SkullBonesSiralamaButon", "SkullBonesSiralama", "team board"},
      {"Sezon/SezonSiralamaSekme", "SezonSiralama", "season board"},
      {"DivodOriZuvur/SkullBonesSiralamaSekme", "SkullBonesSiralama", "team board"},
  };
  for (const Opener& o : openers) {
    // The season and team pages each have two openers, so the page is closed first. Otherwise the
    // second opener would pass on the work of the first.
    Object(o.page).SetActive(false);
    Press(o.button);
    EXPECT_EQ(Heard(), std::vector<std::string>{o.request}) << o.button;
    EXPECT_TRUE(Object(o.page).activeSelf()) << o.button;
  }
  for (Board board : kBoards) {
    Values v;
    // Three digits must stay without a dot, and an empty score must stay empty instead of turning
    // into a zero.
    v.scores[1] = "123";
    v.scores[2] = "";
    Send(board, v);
    const BoardRowList& rows = Page(board).rows;
    EXPECT_EQ(rows.names[0]->text, "p1") << NameOf(board);
    EXPECT_EQ(rows.names[99]->text, "p100") << NameOf(board);
    EXPECT_EQ(rows.scores[0]->text, "1.234.567") << NameOf(board);
    EXPECT_EQ(rows.scores[1]->text, "123") << NameOf(board);
    EXPECT_EQ(rows.scores[2]->text, "") << NameOf(board);
    EXPECT_EQ(rows.ids[99], 599) << NameOf(board);
    EXPECT_EQ(Page(board).listeNumara.front()->text, "4.") << "the first three rows have medals";
    EXPECT_EQ(Page(board).listeNumara.back()->text, "100.");
  }
}

TEST_F(EventBoardsTest, TheRowsAroundThePlayerAtTheTopSecondAndPastTheHundredth) {
  // Any rank below 2, even 0 or a negative one, has no row above it, while the player's own row
  // and the one below are still numbered from the rank. The largest 32-bit rank needs a wider sum:
  // its next row is 2147483648, which an int32_t cannot hold.
  struct Case {
    int32_t rank;
    std::vector<std::string> numbers, names, scores;
  } cases[] = {
      {1, {"", "1.", "2."}, {"", "me", "below"}, {"", "2.000", "1.000"}},
      {0, {"", "0.", "1."}, {"", "me", "below"}, {"", "2.000", "1.000"}},
      {-3, {"", "-3.", "-2."}, {"", "me", "below"}, {"", "2.000", "1.000"}},
      {2, {"1.", "2.", "3."}, {"above", "me", "below"}, {"3.000", "2.000", "1.000"}},
      {57, {"56.", "57.", "58."}, {"above", "me", "below"}, {"3.000", "2.000", "1.000"}},
      {101, {"100.", "101.", "102."}, {"above", "me", "below"}, {"3.000", "2.000", "1.000"}},
      {2147483647, {"2147483646.", "2147483647.", "2147483648."}, {"above", "me", "below"},
       {"3.000", "2.000", "1.000"}},
  };
  for (Board board : kBoards) {
    for (const Case& c : cases) {
      // A rank at the top after one lower down blanks the row above.
      Values lower;
      lower.own = 40;
      Send(board, lower);
      Values v;
      v.own = c.rank;
      Send(board, v);
      const OwnRankBlock& own = Page(board).own;
      EXPECT_EQ(Texts(own.numbers), c.numbers) << NameOf(board) << " rank " << c.rank;
      EXPECT_EQ(Texts(own.names), c.names) << NameOf(board) << " rank " << c.rank;
      EXPECT_EQ(Texts(own.scores), c.scores) << NameOf(board) << " rank " << c.rank;
    }
  }
}

TEST_F(EventBoardsTest, APictureOutsideItsListStaysAndTheOthersAreSet) {
  const auto& ships = gm().GemiResimleri;
  const auto& fleets = RankingScreen::Of(gm())->filoResimleri;
  // The fleet checks at the end read the pictures at 0 and 2, which must exist.
  ASSERT_GT(fleets.size(), 3u);
  for (Board board : kBoards) {
    Values v;
    // A first reply with three good pictures gives each slot a known one to keep.
    v.pictures = {1, 2, 3};
    Send(board, v);
    // Only 7 is in range here. -1 lies before the list and its size is the first index past the
    // end, so the outer slots keep pictures 1 and 3 while the middle one changes.
    v.pictures = {-1, 7, static_cast<int32_t>(ships.size())};
    Send(board, v);
    const OwnRankBlock& own = Page(board).own;
    EXPECT_EQ(own.pictures[0]->sprite, ships[1]) << NameOf(board);
    EXPECT_EQ(own.pictures[1]->sprite, ships[7]) << NameOf(board);
    EXPECT_EQ(own.pictures[2]->sprite, ships[3]) << NameOf(board);
  }
  // The event's fleet board draws fleet pictures, whose list is shorter.
  Values v;
  v.kind = EventBoards::kFleetBoard;
  // The fleet list's size is out of range for fleets but still a valid ship index, as that list is
  // longer. A check against the wrong list would therefore change the middle slot.
  v.pictures = {2, static_cast<int32_t>(fleets.size()), 0};
  Send(Board::Event, v);
  EXPECT_EQ(boards().etkinlik.own.pictures[0]->sprite, fleets[2]);
  // Relies on the loop above, whose event round left ship picture 7 in this slot.
  EXPECT_EQ(boards().etkinlik.own.pictures[1]->sprite, ships[7]) << "as the last player board left it";
  EXPECT_EQ(boards().etkinlik.own.pictures[2]->sprite, fleets[0]);
}

TEST_F(EventBoardsTest, ProfileButtonsFollowEachBoardsRule) {
  Values fleets;
  fleets.kind = EventBoards::kFleetBoard;
  // Gives the fleet reply a first name of its own, which shows that hiding the buttons does not
  // stop the rows from being drawn.
  fleets.names[0] = "fleet one";
  Values players;

  Send(Board::Event, fleets);
  EXPECT_TRUE(AllButtons(boards().etkinlik.rows, false)) << "the fleet board has no profiles";
  // The second fleet reply finds the buttons already hidden and must leave them so; a plain toggle
  // would bring them back.
  Send(Board::Event, fleets);
  EXPECT_TRUE(AllButtons(boards().etkinlik.rows, false));
  EXPECT_EQ(boards().etkinlik.rows.names[0]->text, "fleet one") << "the rows are still drawn";
  Send(Board::Event, players);
  EXPECT_TRUE(AllButtons(boards().etkinlik.rows, true));

  // The season board shows them; the team board leaves them as they are.
  boards().sezon.rows.ShowProfileButtons(false);
  Send(Board::Season, players);
  EXPECT_TRUE(AllButtons(boards().sezon.rows, true));
  // Hidden beforehand, because with the buttons shown, leaving them alone and showing them would
  // look the same.
  boards().skullbones.rows.ShowProfileButtons(false);
  Send(Board::Team, players);
  EXPECT_TRUE(AllButtons(boards().skullbones.rows, false));
}

TEST_F(EventBoardsTest, ARowsProfileButtonAsksForItsIdOnEveryBoard) {
  const std::pair<Board, const char*> pages[] = {{Board::Event, "EtkinlikSiralama"},
                                                 {Board::Season, "SezonSiralama"},
                                                 {Board::Team, "SkullBonesSiralama"}};
  for (auto [board, page] : pages) {
    Values v;
    // Each board gets its own id, 9000, 9001 or 9002, so a lookup that answers from another
    // board's page is caught. Index 4 is the row the scene calls Satir4.
    v.ids[4] = 9000 + static_cast<int32_t>(board);
    Send(board, v);
    // Throws away what was noted so far, so that the next call holds only what the press caused.
    Heard();
    Press(std::string(page) + "/Ilk100/Satir4/Profil");
    EXPECT_EQ(Heard(), std::vector<std::string>{"profile " + std::to_string(v.ids[4])}) << page;
    EXPECT_TRUE(Object("Profil").activeSelf()) << page;
  }
}

TEST_F(EventBoardsTest, OpeningOnTheFleetBoardGoesBackToPlayersWithOneRequest) {
  Press("EtkinlikSiralamaButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"event board 0"});
  // Changing the drop-down is itself a request, sent through its change event with no button
  // pressed.
  dropdown().SetValue(EventBoards::kFleetBoard);
  EXPECT_EQ(Heard(), std::vector<std::string>{"event board 1"});
  Press("EtkinlikSiralamaButon");
  // The whole list is compared, so the test fails if the opener asks once itself and once more
  // through the drop-down.
  EXPECT_EQ(Heard(), std::vector<std::string>{"event board 0"});
  EXPECT_EQ(dropdown().value(), EventBoards::kPlayerBoard);
  EXPECT_EQ(dropdown().captionText->text, gm().DilSistemiObje->ReadString(444));
}

TEST_F(EventBoardsTest, AReplyWithAShortArrayIsDroppedWithALogLine) {
  struct Case {
    const char* what;
    // A lambda that captures nothing converts to this plain function pointer, which lets each case
    // carry its own damage to the values.
    void (*shorten)(Values&);
  } cases[] = {
      {"99 names", [](Values& v) { v.names.pop_back(); }},
      {"101 scores", [](Values& v) { v.scores.push_back("1"); }},
      {"2 rows around", [](Values& v) { v.nearNames.pop_back(); }},
      {"no near scores", [](Values& v) { v.nearScores.clear(); }},
      {"2 pictures", [](Values& v) { v.pictures.pop_back(); }},
      {"3 ids", [](Values& v) { v.ids.resize(3); }},
  };
  const char* replies[] = {"EtkinlikSiralamanadonenveriTargetRpc", "SezonSiralamanadonenveriTargetRpc",
                           "SkullBonesSiralamanadonenveriTargetRpc"};
  for (Board board : kBoards) {
    // A good reply first, so that p1 and rank 50 are on the page as the state to be kept.
    Send(board, Values{});
    for (const Case& c : cases) {
      // A new capture for each case, so the line logged for an earlier one cannot satisfy this
      // check.
      engine::LogCapture log;
      Values v;
      // The name and the rank both differ from what is shown. If a bad reply were drawn even in
      // part, the page would read "changed" or "7.".
      v.names[0] = "changed";
      v.own = 7;
      c.shorten(v);
      Send(board, v);
      EXPECT_EQ(Page(board).rows.names[0]->text, "p1") << NameOf(board) << ": " << c.what;
      EXPECT_EQ(Page(board).own.numbers[1]->text, "50.") << NameOf(board) << ": " << c.what;
      EXPECT_TRUE(log.Contains(replies[static_cast<int>(board)])) << NameOf(board) << ": " << c.what;
    }
  }
}

}  // namespace
}  // namespace game
