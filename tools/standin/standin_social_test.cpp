#include "tools/standin/standin_social.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/social_screens.h"
#include "social/player_locator.h"
#include "social/social_calls.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

TEST(SocialState, TheBlacklistTakesKnownOtherPlayersOnceUpToItsLimit) {
  SocialState state;
  state.Change(1, 2, 1, true);
  state.Change(1, 2, 1, true);
  state.Change(1, 1, 1, true);
  state.Change(1, 3, 1, false);
  EXPECT_EQ(state.blacklists[1], std::vector<int32_t>{2}) << "no twin, not oneself, no unknown id";
  state.Change(1, 2, game::kBlacklistRemoveCode, true);
  EXPECT_TRUE(state.blacklists[1].empty());
  // The list is empty again here, so of the 100 new ids offered the first 50 fit and the rest
  // change nothing.
  for (int32_t id = 100; id < 200; ++id) state.Change(1, id, 1, true);
  EXPECT_EQ(state.blacklists[1].size(), SocialState::kMaxBlacklist);
  EXPECT_TRUE(state.blacklists[2].empty()) << "each account its own list";
}

TEST(RankBoard, RanksByScoreThenIdAndFillsEveryRowAndTheBlockAroundTheOwnRank) {
  std::vector<BoardEntry> entries;
  // Scores run from 0 to 6. Of 150 ids, 21 score 6 (6, 13 up to 146) and 21 score 0 (7, 14 up to
  // 147).
  for (int32_t id = 1; id <= 150; ++id) entries.push_back({std::string("p").append(std::to_string(id)), id % 7, id, id % 3});
  const BoardRows top = RankBoard(entries, 6, 1);
  ASSERT_EQ(top.names.size(), 100u);
  ASSERT_EQ(top.ids.size(), 100u);
  // Scores 6 are the best; among them the lowest id first.
  EXPECT_EQ(top.ids[0], 6);
  EXPECT_EQ(top.ids[1], 13);
  EXPECT_EQ(top.scores[0], "6");
  EXPECT_EQ(top.ownRank, 1);
  // Nothing stands above rank 1, so the block's first row is empty and the own row stays in the
  // middle.
  EXPECT_EQ(top.nearNames, (std::vector<std::string>{"", "p6", "p13"}));
  EXPECT_EQ(top.nearPictures[1], 0);

  const BoardRows second = RankBoard(entries, 7, 2);
  // Page 2 starts at rank 101, so index 29 is rank 130, the first of the 21 zero scores.
  EXPECT_EQ(second.names[29], "p7") << "score 0 ranks last; id 7 first among those";
  EXPECT_EQ(second.names[49], "p147");
  EXPECT_EQ(second.names[50], "") << "rows past the last entry are empty";
  EXPECT_EQ(second.ids[50], 0);
  EXPECT_EQ(second.ownRank, 150 - 21 + 1);
  EXPECT_EQ(second.nearNames[2], "p14");
}

class StandinLocatorTest : public StandinClientTest {
 protected:
  game::PlayerLocator& locator() { return *game::PlayerLocator::Of(*gm()); }
};

TEST_F(StandinLocatorTest, ASignedInShipIsFoundWhereItIsAndProtectedPlayersNever) {
  Start(1);
  game::SocialCalls& calls = *gm()->MyShip->GetComponent<game::SocialCalls>();
  calls.CasusNeredeBulSQL(1001);
  ASSERT_TRUE(RunUntil([&] { return locator().casusNeredeText[0]->text.find("captain") != std::string::npos; }));
  // The ship starts at (1500, 1500) of map 1: column 31, row AT.
  EXPECT_EQ(locator().casusNeredeText[0]->text, "captain 1/1 31 / AT, online");
  EXPECT_EQ(locator().casusHarf, "AT");
  EXPECT_EQ(locator().casusSayi, "31");
  for (int32_t id : game::kLocatorProtectedIds) {
    // Clearing first keeps a refusal logged for an earlier id from ending the wait.
    log.Clear();
    calls.CasusNeredeBulSQL(id);
    EXPECT_TRUE(RunUntil([&] { return log.Contains("refuses protected player " + std::to_string(id)); })) << id;
  }
  calls.CasusNeredeBulSQL(4242);
  EXPECT_TRUE(RunUntil([&] { return locator().casusNeredeText[0]->text == "Offline"; }));
}

}  // namespace
}  // namespace standin
