/*
 * Plays the rankings from a button press through the request to the reply and the resulting
 * screen. Board() and Reply feed in what the server would send, Heard() gives the requests made
 * since it was last read, and the checks then look at labels, sprites and active flags. The
 * fixture tests open with the ranking button, which asks for the Experience Point board, so names
 * carry icons until another board is chosen. The band table is tested on its own, without the
 * fixture.
 */
#include "social/ranking_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/log.h"
#include "core/localisation.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "scene/social_screens.h"
#include "social/profile_screen.h"
#include "social/social_fixture.h"

namespace game {
namespace {

// Spells the markup out instead of calling RankIconName, so a change to the tags there shows up as
// a failure here.
std::string Icon(int sprite, const std::string& name) {
  return "<voffset=0.2em><size=70%><sprite=" + std::to_string(sprite) + "></size></voffset> " + name;
}

TEST(RankIcon, EachBandBeginsAndEndsAtItsRank) {
  // Neighbours such as 26 and 27 pin the edge between two bands. -5 lies below the first rank, and
  // 1 << 40 would become 0 and show 15 if the rank were cut to 32 bits.
  const std::pair<int64_t, int> cases[] = {
      {-5, 15}, {1, 15},   {2, 14},   {11, 14},   {12, 13},   {26, 13},   {27, 12},  {41, 12},
      {42, 11}, {61, 11},  {62, 10},  {80, 10},   {81, 9},    {100, 9},   {101, 8},  {200, 8},
      {201, 7}, {300, 7},  {301, 6},  {401, 5},   {501, 4},   {600, 4},   {601, 3},  {700, 3},
      {701, 2}, {1000, 2}, {1001, 1}, {2000, 1},  {2001, 0},  {int64_t{1} << 40, 0}};
  for (auto [rank, sprite] : cases) EXPECT_EQ(TecrubeSiralamayaGoreRutbeIcon(rank), std::to_string(sprite)) << rank;
}

class RankingTest : public testing::SocialFixture {
 protected:
  RankingScreen& rankings() { return *RankingScreen::Of(gm()); }
  // The number in each name is its row counted from 1, so on the first page "p100" is also rank
  // 100.
  static std::vector<std::string> Names(const std::string& prefix) {
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back(prefix + std::to_string(i + 1));
    return names;
  }
  // Consecutive ids, so an id tells which row it came from: row index 4 of Ids(500) is 504.
  static std::vector<int32_t> Ids(int32_t first) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < 100; ++i) ids.push_back(first + i);
    return ids;
  }
  // Sends a whole board in wire order. Only kind, own rank, names and pictures vary; passing
  // `names` or `near` with the wrong length gives a reply that must be dropped.
  void Board(int32_t kind, int32_t own, std::vector<std::string> names = Names("p"),
             std::vector<int32_t> near = {4, 5, 6}) {
    Reply<&SocialCalls::SiralamanadonenveriTargetRpc>(names, std::vector<std::string>(100, "1234567"), own, kind,
                                                      std::vector<std::string>{"above", "me", "below"},
                                                      std::vector<std::string>{"3000", "2000", "1000"}, near,
                                                      Ids(500));
  }
  std::string Name(const BoardRowList& rows, int i) { return rows.names[static_cast<std::size_t>(i)]->text; }
  std::vector<std::string> Block(const std::array<engine::Ref<engine::Label>, 3>& labels) {
    return {labels[0]->text, labels[1]->text, labels[2]->text};
  }
  bool ButtonsShown(const BoardRowList& rows) {
    bool all = true;
    for (auto& b : rows.profileButtons) all = all && b->activeSelf();
    return all;
  }
  // Not the opposite of ButtonsShown: a list with some buttons shown and some hidden fails both.
  bool ButtonsHidden(const BoardRowList& rows) {
    bool none = true;
    for (auto& b : rows.profileButtons) none = none && !b->activeSelf();
    return none;
  }
};

TEST_F(RankingTest, OpeningStartsOnTheExperienceBoardWithItsIconsAndDottedScores) {
  Press("SiralamaButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"board 0"});
  Board(0, 50);
  // Ranks 1 and 100 are the last ranks of their bands, 15 and 9.
  EXPECT_EQ(Name(rankings().ilk100, 0), Icon(15, "p1"));
  EXPECT_EQ(Name(rankings().ilk100, 99), Icon(9, "p100"));
  EXPECT_EQ(rankings().ilk100.scores[0]->text, "1.234.567");
  EXPECT_EQ(rankings().siralamaListeNumara.front()->text, "4.") << "the first three rows have medals";
  EXPECT_EQ(rankings().siralamaListeNumara.back()->text, "100.");
  EXPECT_EQ(Block(rankings().siralamaDiger.numbers), (std::vector<std::string>{"49.", "50.", "51."}));
  EXPECT_EQ(Block(rankings().siralamaDiger.scores), (std::vector<std::string>{"3.000", "2.000", "1.000"}));
  // The default picture numbers are 4, 5 and 6, so the third row takes ship picture 6.
  EXPECT_EQ(rankings().siralamaDiger.pictures[2]->sprite, gm().GemiResimleri[6]);

  // Choosing in the drop-down has to send the request by itself; nothing else is pressed here.
  gm().DilSistemiObje->SiralamaDropdown->SetValue(2);
  EXPECT_EQ(Heard(), std::vector<std::string>{"board 2"});
  Board(2, 50);
  EXPECT_EQ(Name(rankings().ilk100, 0), "p1") << "only the experience board has icons";
  // Opening again goes back to the first board through the drop-down.
  Press("SiralamaButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"board 0"});
}

TEST_F(RankingTest, TheOwnRankBlockAtTheTopAndPastTheHundredth) {
  Press("SiralamaButon");
  Board(0, 1);
  EXPECT_EQ(Block(rankings().siralamaDiger.numbers), (std::vector<std::string>{"", "1.", "2."}));
  // With an own rank of 1 the reply still carries "above" and "3000", but neither may appear.
  EXPECT_EQ(Block(rankings().siralamaDiger.names), (std::vector<std::string>{"", Icon(15, "me"), Icon(14, "below")}));
  EXPECT_EQ(Block(rankings().siralamaDiger.scores), (std::vector<std::string>{"", "2.000", "1.000"}));
  // The block covers ranks 100, 101 and 102, which straddle the band edge at 100: one icon 9, then
  // two of 8.
  Board(0, 101);
  EXPECT_EQ(Block(rankings().siralamaDiger.names),
            (std::vector<std::string>{Icon(9, "above"), Icon(8, "me"), Icon(8, "below")}));
}

TEST_F(RankingTest, FleetBoardsHideEveryProfileButtonAndShowFleetPictures) {
  Press("SiralamaButon");
  // Drawn first so that the third picture holds ship 6, which the fleet board's 99 must then leave
  // in place.
  Board(0, 3);
  Board(9, 3, Names("fleet"), {1, 2, 99});
  EXPECT_TRUE(ButtonsHidden(rankings().ilk100));
  // Only the top-100 list was redrawn, yet the buttons of the further page must follow.
  EXPECT_TRUE(ButtonsHidden(rankings().sonraki100));
  EXPECT_EQ(rankings().siralamaDiger.pictures[0]->sprite, rankings().filoResimleri[1]);
  EXPECT_EQ(rankings().siralamaDiger.pictures[2]->sprite, gm().GemiResimleri[6])
      << "a picture number outside the list leaves the picture";
  // Going back to a board that is not a fleet board must bring the buttons back.
  Board(0, 3);
  EXPECT_TRUE(ButtonsShown(rankings().ilk100));
  EXPECT_TRUE(ButtonsShown(rankings().sonraki100));
}

TEST_F(RankingTest, ARowsProfileButtonAsksForTheIdItStandsFor) {
  Press("SiralamaButon");
  Board(0, 3);
  // Empties the requests heard so far, so that only the one from the profile button is compared.
  Heard();
  Press("Siralama/Ilk100/Satir4/Profil");
  // The ids begin at 500, so 504 belongs to row index 4.
  EXPECT_EQ(Heard(), std::vector<std::string>{"profile 504"});
}

TEST_F(RankingTest, FurtherPagesNumberTheirRowsAndIconThemByTheirOwnRanks) {
  Press("SiralamaButon");
  Heard();
  // Each page lies inside a single band, so its first and last icons agree: page 6 covers ranks
  // 501 to 600, all icon 4. Pages 10 and 20 check that the bands go on beyond rank 500.
  struct Case {
    int page;
    std::string first, last;
    int firstIcon, lastIcon;
  } cases[] = {
      {3, "201.", "300.", 7, 7},
      {5, "401.", "500.", 5, 5},
      {6, "501.", "600.", 4, 4},
      {10, "901.", "1000.", 2, 2},
      {20, "1901.", "2000.", 1, 1},
  };
  for (const Case& c : cases) {
    // Pages above kRankingPages are asked for through the screen method directly instead of a
    // button.
    if (c.page <= kRankingPages) {
      Press("Siralama/Sayfa" + std::to_string(c.page));
    } else {
      rankings().SiralamaGetirBaskaLig(c.page);
    }
    EXPECT_EQ(Heard(), std::vector<std::string>{"board 0 page " + std::to_string(c.page)});
    // The lists swap as soon as the page is asked for, before any reply.
    EXPECT_FALSE(rankings().siralamailk100Obje->activeSelf());
    EXPECT_TRUE(rankings().siralama100densonraObje->activeSelf());
    Reply<&SocialCalls::SiralamaBaskaLigGetirDonenveriTargetRpc>(Names("q"), std::vector<std::string>(100, "5"),
                                                                 Ids(9000));
    EXPECT_EQ(rankings().siralamaListeNumara100denSonrasi.front()->text, c.first) << c.page;
    EXPECT_EQ(rankings().siralamaListeNumara100denSonrasi.back()->text, c.last) << c.page;
    EXPECT_EQ(Name(rankings().sonraki100, 0), Icon(c.firstIcon, "q1")) << c.page;
    EXPECT_EQ(Name(rankings().sonraki100, 99), Icon(c.lastIcon, "q100")) << c.page;
  }
  // Page 1 is asked for as a plain board, without a page number, and brings the top-100 list back.
  Press("Siralama/Sayfa1");
  EXPECT_EQ(Heard(), std::vector<std::string>{"board 0"});
  EXPECT_TRUE(rankings().siralamailk100Obje->activeSelf());
}

TEST_F(RankingTest, ABoardOrPageWithAShortArrayIsDroppedWithALogLine) {
  Press("SiralamaButon");
  // A good board goes first, so "p1" still standing afterwards shows that the bad replies drew
  // nothing.
  Board(0, 3);
  engine::LogCapture log;
  std::vector<std::string> short99 = Names("x");
  short99.pop_back();
  Board(0, 3, short99);
  EXPECT_EQ(Name(rankings().ilk100, 0), Icon(15, "p1"));
  // The names are complete this time and two pictures are sent instead of three, so a short near
  // array alone must drop the board.
  Board(0, 3, Names("x"), {1, 2});
  EXPECT_EQ(Name(rankings().ilk100, 0), Icon(15, "p1"));
  // Full names and scores with only 3 ids: a page is dropped as a whole too.
  Reply<&SocialCalls::SiralamaBaskaLigGetirDonenveriTargetRpc>(Names("q"), std::vector<std::string>(100, "5"),
                                                               std::vector<int32_t>(3, 1));
  EXPECT_TRUE(log.Contains("SiralamanadonenveriTargetRpc"));
  EXPECT_TRUE(log.Contains("SiralamaBaskaLigGetirDonenveriTargetRpc"));
}

TEST_F(RankingTest, APlayersNameIsShownAsTypedNotAsMarkup) {
  Press("SiralamaButon");
  std::vector<std::string> names = Names("p");
  names[0] = "<sprite=1>";
  // Kind 1 does not turn the icons off, as the screen goes by the board it asked for, still 0. The
  // label therefore begins with sprite 15, whose tag does not contain the text searched for below.
  Board(1, 3, names);
  EXPECT_EQ(Name(rankings().ilk100, 0).find("<sprite=1>"), std::string::npos);
}

}  // namespace
}  // namespace game
