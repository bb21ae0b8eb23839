/*
 * Tests the season rules at two depths. The SeasonState tests call the counting and the daily-kind
 * table directly, with no server. The StandinSeasonTest ones go through a client: they call its
 * screen methods, run rounds until the screen or the wallet shows the answer, and compare with the
 * wallet held by the server. Where a request must be refused, they run 60 rounds and then check
 * that nothing was paid or taken.
 */
#include "tools/standin/standin_season.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "economy/premium_market.h"
#include "engine/transform.h"
#include "events/season.h"
#include "npc/npc_classes.h"
#include "sailing/click_to_move.h"
#include "scene/season.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

TEST(SeasonState, AQuestCompletesOnceAndOpensOneMore) {
  SeasonState s;
  EXPECT_EQ(s.Stage(), 3);
  // 600 of 1000 is not enough; 400 more makes exactly 1000, which already counts as reached. The
  // 5000 after that is still added, giving 6000, but returns false because the quest is already
  // completed.
  EXPECT_FALSE(s.Add(4, 600, 1000));
  EXPECT_TRUE(s.Add(4, 400, 1000)) << "the target reached";
  EXPECT_FALSE(s.Add(4, 5000, 1000)) << "completed once";
  EXPECT_EQ(s.progress[4], 6000);
  EXPECT_EQ(s.Stage(), 4);
  // The indexes just outside 0 to 29 must be turned away before they reach the arrays.
  for (int q : {-1, 30}) EXPECT_FALSE(s.Add(q, 1, 1)) << q;
  EXPECT_FALSE(s.Add(5, -10, 1)) << "nothing is taken away";
  // Quest 4 is already done, so this completes the other 29. Three open at the start plus 30
  // completed would be 33, which Stage holds at 30.
  for (int q = 0; q < SeasonState::kQuests; ++q) s.Add(q, 1, 1);
  EXPECT_EQ(s.Stage(), 30);
}

TEST(SeasonState, TheDailyKindsThatMoveASeasonQuest) {
  const int expected[] = {-1, 4, 27, 26, 25};
  // Kind 0 has a place in the table but no quest, so it gives -1 just as the kinds outside the
  // table do below.
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(SeasonQuestOfDailyKind(kind), expected[kind]) << kind;
  EXPECT_EQ(SeasonQuestOfDailyKind(-1), -1);
  EXPECT_EQ(SeasonQuestOfDailyKind(5), -1);
}

class StandinSeasonTest : public StandinClientTest {
 protected:
  game::SeasonScreens& screens() { return *game::SeasonScreens::Of(*gm()); }
  // A reference to the server's own wallet, so a test can set a level or ticket without earning it
  // and sees payments as the server books them. It needs MyShip, so call it after Start.
  Wallet& wallet() { return server->wallets().Of(gm()->MyShip->oyuncununid.get()); }
  std::string Detail() { return screens().sezonGorevProgress->text; }
  bool Shown(const std::vector<engine::Ref<engine::GameObject>>& objects, int k) {
    return objects[static_cast<size_t>(k)]->activeSelf();
  }
  // The client's copy of the nearest monster.
  game::YaratikKontrol* Monster() {
    // Distances are taken from the player's ship; the result is null while the client's scene
    // holds no monster, which is why the test waits for one first.
    const engine::Vector3 at = gm()->MyShip->transform().position();
    game::YaratikKontrol* nearest = nullptr;
    for (auto* monster : client.scene().FindObjectsOfType<game::YaratikKontrol>()) {
      if (!nearest || engine::Vector3::Distance(monster->transform().position(), at) <
                          engine::Vector3::Distance(nearest->transform().position(), at)) {
        nearest = monster;
      }
    }
    return nearest;
  }
};

// A hit on a monster counts toward "Deal damage to monsters", which the
// quest screen shows against its target.
TEST_F(StandinSeasonTest, AHitOnAMonsterMovesItsSeasonQuest) {
  // The monsters lie anywhere on the map outside the harbour.
  shipSpeed = 400;
  Start(StandinServer::kMap);
  screens().SezonGorevBilgiGoster(25);
  ASSERT_TRUE(RunUntil([&] { return Detail() == "0 / 1.000.000"; }));
  EXPECT_EQ(screens().sezonGorevAdi->text, "Deal damage to monsters");
  // Three quests are open at the start, indexes 0 to 2, so index 3 is the first one still locked.
  EXPECT_TRUE(screens().sezonSolGorevButonlariNesne[3]->transform().Find("Kilit")->gameObject().activeSelf());
  ASSERT_TRUE(RunUntil([&] { return Monster() != nullptr; }));
  game::YaratikKontrol& monster = *Monster();
  const int32_t health = monster.Can.get();
  const engine::Vector3 at = monster.transform().position();
  gm()->MyShip->GetComponent<game::ClickToMove>()->KonumaGitOyunda(static_cast<int>(at.x), static_cast<int>(at.y));
  ASSERT_TRUE(RunUntil([&] {
    // The distance is measured to the monster's present position, not to the point the ship was
    // sent to, which was cut to whole coordinates.
    return engine::Vector3::Distance(gm()->MyShip->transform().position(), monster.transform().position()) < 60;
  }));
  cannon().gulleYarat(&monster.gameObject(), 0);
  ASSERT_TRUE(RunUntil([&] { return monster.Can.get() < health; }));
  // The page is asked for again after the hit. The progress it shows must equal the health the
  // monster lost, written with the same dotted thousands.
  screens().SezonGorevBilgiGoster(25);
  const std::string dealt = game::GelenSayiyiNoktaliYapDondur(std::to_string(health - monster.Can.get()));
  EXPECT_TRUE(RunUntil([&] { return Detail() == dealt + " / 1.000.000"; })) << Detail();
}

// Rows are claimed in order up to the level; the pass track needs the
// ticket; each claim is paid into the wallet and the screen redrawn.
TEST_F(StandinSeasonTest, ClaimsArePaidInOrderUpToTheLevel) {
  Start(StandinServer::kMap);
  // Level 2 makes rows 0 and 1 claimable, so row 1 shows no lock and row 2 does.
  wallet().seasonLevel = 2;
  screens().SezonProgressGoster();
  ASSERT_TRUE(RunUntil([&] { return screens().sezonAltMenuTextler[0]->text == "2 / 30"; }));
  EXPECT_FALSE(Shown(screens().sezonProgressKilitObjeler, 1));
  EXPECT_TRUE(Shown(screens().sezonProgressKilitObjeler, 2));
  EXPECT_EQ(screens().sezonAltMenuTextler[2]->text.size(), 10u) << "dd.MM.yyyy: " << screens().sezonAltMenuTextler[2]->text;
  const int64_t gold = wallet().gold, pearls = wallet().pearls;
  // Both claims must fail for different reasons: free row 1 is not the next row while claimedFree
  // is 0, and pass row 0 is next but has no ticket.
  screens().SezonProgressOdulAl(1);
  screens().SezonProgressPassOdulAl(0);
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_EQ(wallet().gold, gold) << "row 1 before row 0";
  EXPECT_EQ(wallet().pearls, pearls) << "no ticket";
  EXPECT_TRUE(Shown(screens().sezonProgressOdulAl, 0));
  screens().SezonProgressOdulAl(0);
  ASSERT_TRUE(RunUntil([&] { return !Shown(screens().sezonProgressOdulAl, 0); }));
  EXPECT_EQ(wallet().gold, gold + SeasonState::kFreeGold);
  EXPECT_TRUE(Shown(screens().sezonProgressOdulAl, 1));
  const auto* logbook = gm()->GetComponent<game::Logbook>();
  EXPECT_EQ(logbook->SonOlaylarText->text, "Season level reward received");
  wallet().seasonPass = true;
  const int64_t flameBalls = wallet().materials[2];
  // The pass track has its own counter, so its row 0 is still the next one although free row 0 has
  // been claimed.
  screens().SezonProgressPassOdulAl(0);
  ASSERT_TRUE(RunUntil([&] { return !Shown(screens().sezonProgressOdulAlPass, 0); }));
  EXPECT_EQ(wallet().pearls, pearls + SeasonState::kPassPearls);
  EXPECT_EQ(wallet().materials[2], flameBalls + SeasonState::kPassFlameBalls);
  screens().SezonProgressOdulAl(1);
  ASSERT_TRUE(RunUntil([&] { return !Shown(screens().sezonProgressOdulAl, 1); }));
  screens().SezonProgressOdulAl(2);
  for (int i = 0; i < 60; ++i) Round();
  // Row 0 paid 10000 and row 1 paid 20000, together three times kFreeGold. Row 2 is next in order
  // but is refused, as a row must be below the level.
  EXPECT_EQ(wallet().gold, gold + 3 * SeasonState::kFreeGold) << "row 2 is beyond level 2";
  EXPECT_TRUE(Shown(screens().sezonProgressOdulAl, 2));
}

// The premium market's "season level +1" raises the level up to the top
// one; there it is sold out, and no coins are taken.
TEST_F(StandinSeasonTest, TheSeasonLevelOfferStopsAtTheTopLevel) {
  Start(StandinServer::kMap);
  auto& premium = *gm()->GetComponent<game::TazmorMarket>();
  // One below the top, so the first purchase reaches level 30 and the second has to be refused.
  wallet().seasonLevel = SeasonState::kMaxLevel - 1;
  const int64_t coins = wallet().coins;
  premium.OzelMarkettenUrunAl(11);
  ASSERT_TRUE(RunUntil([&] { return wallet().seasonLevel == SeasonState::kMaxLevel; }));
  // Shows that the offer really costs coins; without this, the unchanged balance after the second
  // purchase would prove nothing.
  ASSERT_LT(wallet().coins, coins);
  const int64_t left = wallet().coins;
  premium.OzelMarkettenUrunAl(11);
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_EQ(wallet().seasonLevel, SeasonState::kMaxLevel);
  EXPECT_EQ(wallet().coins, left);
}

}  // namespace
}  // namespace standin
