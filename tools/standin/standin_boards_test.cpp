#include "tools/standin/standin_boards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "events/event_boards.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

TEST(BoardScores, AKillCountsForTheSeasonAlwaysAndForTheEventWhileItRuns) {
  struct Case {
    const char* what;
    bool eventRunning;
    int64_t event, season;
  } cases[] = {
      {"event resting", false, 0, 10},
      {"event running", true, 10, 10},
  };
  for (const Case& c : cases) {
    BoardScores scores;
    scores.Kill(7, c.eventRunning);
    EXPECT_EQ(scores.Of(7).event, c.event) << c.what;
    EXPECT_EQ(scores.Of(7).season, c.season) << c.what;
    // Nothing was scored for account 8, so Of makes its entry on this first access and it reads 0.
    EXPECT_EQ(scores.Of(8).season, 0) << "each account its own points";
  }
}

class StandinBoardsTest : public StandinClientTest {
 protected:
  // The captain is 1001, the mate 1002 and the bosun 1003.
  void SetUp() override { Start(1, StandinServer::kHealth, {"mate", "bosun"}); }

  game::EventBoards& boards() { return *game::EventBoards::Of(*gm()); }
  // Reads only the first `count` labels; `count` must not exceed the number of labels, as nothing
  // checks it here.
  static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::Label>>& labels, size_t count) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < count; ++i) texts.push_back(labels[i]->text);
    return texts;
  }
  static std::vector<std::string> Texts(const std::array<engine::Ref<engine::Label>, 3>& labels) {
    return {labels[0]->text, labels[1]->text, labels[2]->text};
  }
  // Each of the points, in account order.
  template <class Score>
  void Points(const std::vector<int64_t>& points, Score score) {
    // `score` returns a reference, so this assignment writes into the server's own store: {20,
    // 3000, 0} gives 1001 20 points, 1002 3000 and 1003 none.
    for (size_t i = 0; i < points.size(); ++i) score(1001 + static_cast<int32_t>(i)) = points[i];
  }
  void SeasonPoints(const std::vector<int64_t>& p) {
    // The return type is spelled out because a lambda would otherwise return a copy, which Points
    // could not assign to.
    Points(p, [&](int32_t id) -> int64_t& { return server->boards().Of(id).season; });
  }
  void EventPoints(const std::vector<int64_t>& p) {
    Points(p, [&](int32_t id) -> int64_t& { return server->boards().Of(id).event; });
  }
  void TeamDamage(const std::vector<int64_t>& p) {
    Points(p, [&](int32_t id) -> int64_t& { return server->teamEvent().Of(id).damage; });
  }
};

TEST_F(StandinBoardsTest, TheSeasonAndTeamBoardsRankEveryAccountAroundTheCaptain) {
  SeasonPoints({20, 3000, 0});
  boards().SezonSiralamaGetir();
  ASSERT_TRUE(RunUntil([&] { return boards().sezon.rows.names[0]->text == "mate"; }));
  const game::EventBoardPage& season = boards().sezon;
  // Three accounts fill three rows; the fourth is read to check that it stays blank.
  EXPECT_EQ(Texts(season.rows.names, 4), (std::vector<std::string>{"mate", "captain", "bosun", ""}));
  EXPECT_EQ(Texts(season.rows.scores, 4), (std::vector<std::string>{"3.000", "20", "0", ""}));
  EXPECT_EQ(std::vector<int32_t>(season.rows.ids.begin(), season.rows.ids.begin() + 4),
            (std::vector<int32_t>{1002, 1001, 1003, 0}));
  // The captain is second, so the middle slot is his and his neighbours stand on both sides.
  EXPECT_EQ(Texts(season.own.numbers), (std::vector<std::string>{"1.", "2.", "3."}));
  EXPECT_EQ(Texts(season.own.names), (std::vector<std::string>{"mate", "captain", "bosun"}));
  EXPECT_EQ(season.own.pictures[1]->sprite, gm()->GemiResimleri[StandinServer::kShipModel]);

  // The Divod-ori-Zuvur board ranks by the damage its home page shows.
  TeamDamage({50, 40, 30});
  boards().SkullBonesSiralamaGetir();
  ASSERT_TRUE(RunUntil([&] { return boards().skullbones.rows.names[0]->text == "captain"; }));
  // As the leader the captain still takes the middle slot, and the slot before him stays blank
  // because nobody ranks above him.
  EXPECT_EQ(Texts(boards().skullbones.own.numbers), (std::vector<std::string>{"", "1.", "2."}));
  EXPECT_EQ(Texts(boards().skullbones.own.names), (std::vector<std::string>{"", "captain", "mate"}));
  EXPECT_EQ(Texts(boards().skullbones.own.scores), (std::vector<std::string>{"", "50", "40"}));
}

TEST_F(StandinBoardsTest, TheEventBoardRanksPlayersOrTheirFleetsByTheDropDown) {
  ASSERT_EQ(server->fleets().Found(1001, "captain", "Sea Wolves", "SWO"), 282);
  ASSERT_EQ(server->fleets().Found(1002, "mate", "Gulls", "GUL"), 282);
  EventPoints({10, 50, 100});
  boards().EtkinlikSiralamaSayfasiniDuzenle();
  ASSERT_TRUE(RunUntil([&] { return boards().etkinlik.rows.names[0]->text == "bosun"; }));
  // The captain is last of three: the slot after him is numbered 4 but carries no name.
  EXPECT_EQ(Texts(boards().etkinlik.own.numbers), (std::vector<std::string>{"2.", "3.", "4."}));
  EXPECT_EQ(Texts(boards().etkinlik.own.names), (std::vector<std::string>{"mate", "captain", ""}));
  EXPECT_TRUE(boards().etkinlik.rows.profileButtons[0]->activeSelf());

  // The bosun is in no fleet and counts on no fleet's points.
  boards().etkinlikSiralamaDropDown->SetValue(game::EventBoards::kFleetBoard);
  // No request is made by hand here: changing the drop-down is enough to bring the fleet board.
  ASSERT_TRUE(RunUntil([&] { return boards().etkinlik.rows.names[0]->text == "Gulls"; }));
  EXPECT_EQ(Texts(boards().etkinlik.rows.names, 3), (std::vector<std::string>{"Gulls", "Sea Wolves", ""}));
  // Each fleet has one member, so it shows that member's points; the bosun's 100 appear nowhere.
  EXPECT_EQ(Texts(boards().etkinlik.rows.scores, 3), (std::vector<std::string>{"50", "10", ""}));
  EXPECT_EQ(Texts(boards().etkinlik.own.names), (std::vector<std::string>{"Gulls", "Sea Wolves", ""}));
  EXPECT_FALSE(boards().etkinlik.rows.profileButtons[0]->activeSelf()) << "fleets have no profiles";
}

}  // namespace
}  // namespace standin
