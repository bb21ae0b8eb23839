/*
 * Checks the reward ladders from button press to logbook line on a connected client and server.
 * The fixture answers the two ladder requests with counters that send nothing back, so each test
 * chooses the reply itself, sends it from the server's copy of the ship and runs a few frames
 * before looking at the screen. The caption is tested alone, without the fixture.
 */
#include "ship/rank_rewards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/logbook.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "ship/levels.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

TEST(LadderCaption, ShowsThePointsUntilTheThresholdIsReachedInWholeNumbers) {
  struct Case {
    int64_t points, threshold;
    // The cases lie above, below, exactly on and one point short of the threshold.
    const char* caption;
  } cases[] = {{1500000, 1000000, "1.000.000 / 1.000.000"},
               {1500000, 2000000, "1.500.000 / 2.000.000"},
               {2000000, 2000000, "2.000.000 / 2.000.000"},
               // A float reads both of these as 20.250.000.
               {20249999, 20250000, "20.249.999 / 20.250.000"}};
  for (const Case& c : cases) EXPECT_EQ(LadderCaption(c.points, c.threshold), c.caption) << c.points;
}

class RankRewardsTest : public ::testing::Test {
 protected:
  RankRewardsTest() {
    // EXPECT is used because the fatal ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(game.ConnectWithShip());
    screen = game.gm().GetComponent<RankRewardsScreen>();
    game.server().Answer<&RankRewardCalls::ElitPuanOdulMenuGetirSQL>(
        [this](net::NetworkConnection&, RankRewardCalls&) { ++eliteAsks; });
    game.server().Answer<&RankRewardCalls::SavasPuanOdulMenuGetirSQL>(
        [this](net::NetworkConnection&, RankRewardCalls&) { ++warAsks; });
  }
  // Replies are sent on the server's counterpart of the local ship, not on the client's own
  // object.
  Player& Server() { return *game.OnServer(*game.gm().MyShip); }
  // Reads the first n marks without a bounds or null check, so n must not exceed the list.
  std::vector<bool> Marks(const std::vector<engine::Ref<engine::GameObject>>& marks, std::size_t n) {
    std::vector<bool> out;
    for (std::size_t k = 0; k < n; ++k) out.push_back(marks[k]->activeSelf());
    return out;
  }
  const std::string& LastLog() { return game.gm().GetComponent<Logbook>()->SonOlaylarText->text; }

  testkit::GameFixture game;
  RankRewardsScreen* screen = nullptr;
  int eliteAsks = 0, warAsks = 0;
};

TEST_F(RankRewardsTest, TheHudButtonOpensTheEliteLadderWithItsBarsFromTheLocalPoints) {
  // Set before the click, because the elite bars take the points at the moment the page opens.
  game.gm().MyShip->oyuncuelitpuan = screen->Gemielitpuanlar[3];
  game.scene().Find("OyunIciCanvas/HediyelerButon")->GetComponent<engine::Button>()->onClick.Invoke();
  game.RunFrames(3);
  EXPECT_EQ(eliteAsks, 1);
  EXPECT_TRUE(screen->giftsElitPointObje->activeSelf());
  EXPECT_FALSE(screen->giftsBattlePointObje->activeSelf());
  // Bar k asks for entry k + 1: bar 2 is reached at entry 3, bar 3 is not.
  EXPECT_FLOAT_EQ(screen->giftsElitSlider[2]->normalizedValue(), 1);
  EXPECT_LT(screen->giftsElitSlider[3]->normalizedValue(), 1);
  EXPECT_EQ(screen->giftsElitSliderText[3]->text,
            LadderCaption(screen->Gemielitpuanlar[3], screen->Gemielitpuanlar[4]));
}

// The war bars ask for the war-rank thresholds, as the screen's labels
// do; the elite ladder has a bar for every elite level from 2 to 24.
TEST_F(RankRewardsTest, TheLaddersAskForTheRankThresholdsTheLabelsShow) {
  // An ASSERT, since the lines below index up to entry 63 and must not run on a shorter table.
  ASSERT_EQ(screen->savasPuanlari.size(), 64u);
  EXPECT_EQ(screen->savasPuanlari[1], 100);
  EXPECT_EQ(screen->savasPuanlari[2], 200);
  EXPECT_EQ(screen->savasPuanlari[63], 600000);
  const auto& labels = game.gm().DilSistemiObje->savasPuanlari;
  // The form with four iterators also fails when the two tables differ in length.
  EXPECT_TRUE(std::equal(labels.begin(), labels.end(), screen->savasPuanlari.begin(), screen->savasPuanlari.end()));
  // Each pair sits one point below a threshold and exactly on it.
  for (int32_t points : {99, 100, 199, 200, 599999, 600000}) {
    int reached = 0;
    while (reached + 1 < 64 && screen->savasPuanlari[static_cast<std::size_t>(reached + 1)] <= points) ++reached;
    // At 99 points no bar is reached and the rank must be -1; at 100 one bar is reached and the
    // rank is 0; at 600000 all 63 are reached and the rank is 62.
    EXPECT_EQ(reached - 1, SavasPuanLeveliniHesapla(points)) << "the bars reached are the rank plus one at " << points;
  }
  EXPECT_EQ(screen->giftsElitSlider.size(), 23u);
  EXPECT_EQ(screen->giftsTamamlananElitObjeler.size(), 23u);
  EXPECT_EQ(screen->Gemielitpuanlar.back(), 400000000);
}

TEST_F(RankRewardsTest, WarBarsAndMarksFollowEachReplyBothWays) {
  screen->SavasPuaniLevelAtlamaGoster();
  game.RunFrames(3);
  EXPECT_EQ(warAsks, 1);
  // Exactly the threshold of bar 2, so that bar is full and bar 3 is not.
  const auto w = static_cast<int32_t>(screen->savasPuanlari[3]);
  // Two claimed levels light marks 0 and 1, whatever the points say.
  game.server().Reply<&RankRewardCalls::SavasPuanOdulMenuGetirGeriDonus>(Server(), int32_t{2}, w);
  game.RunFrames(3);
  EXPECT_EQ(Marks(screen->giftsTamamlananSavasObjeler, 4), (std::vector<bool>{true, true, false, false}));
  EXPECT_FLOAT_EQ(screen->giftsSavasSlider[2]->normalizedValue(), 1);
  EXPECT_LT(screen->giftsSavasSlider[3]->normalizedValue(), 1);

  game.server().Reply<&RankRewardCalls::ElitPuanOdulMenuGetirGeriDonus>(Server(), int32_t{4});
  game.RunFrames(3);
  EXPECT_EQ(Marks(screen->giftsTamamlananElitObjeler, 5), (std::vector<bool>{true, true, true, true, false}));
  // Another account signed in on this client has claimed nothing.
  game.server().Reply<&RankRewardCalls::ElitPuanOdulMenuGetirGeriDonus>(Server(), int32_t{0});
  game.RunFrames(3);
  EXPECT_EQ(Marks(screen->giftsTamamlananElitObjeler, 5), (std::vector<bool>(5, false)));

  // Capturing starts before the reply is sent, so the warning raised while the frames run is
  // caught.
  engine::LogCapture log;
  // 1000 is far above the 23 elite marks, so the count is dropped with a warning.
  game.server().Reply<&RankRewardCalls::ElitPuanOdulMenuGetirGeriDonus>(Server(), int32_t{1000});
  game.RunFrames(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Reward ladder"));
}

TEST_F(RankRewardsTest, ClaimRepliesWriteTheRewardAndAskAgain) {
  // Level 3 gives 5000 * 3 + 50000 = 65.000, which the text shows twice, and 10000 * 3 + 100000 =
  // 130.000 once.
  game.server().Reply<&RankRewardCalls::ElitPuanAtlaOdulGeriDonus>(Server(), int32_t{3});
  game.RunFrames(3);
  EXPECT_EQ(LastLog(), "Received rewards: 65.000 Flame Cannonball, 65.000 Firework Cannonball, 130.000 Pearl");
  // No page was opened in this test, so the single request can only come from the claim reply.
  EXPECT_EQ(eliteAsks, 1);
  // The war formula has a smaller base: 5000 * 3 + 5000 = 20.000.
  game.server().Reply<&RankRewardCalls::SavalPuaniLevelAtlaOdulGeriDonus>(Server(), int32_t{3});
  game.RunFrames(3);
  EXPECT_EQ(LastLog(), "Received rewards: 20.000 elite points");
  EXPECT_EQ(warAsks, 1);
}

}  // namespace
}  // namespace game
