#include "tools/standin/standin_event_pages.h"

#include "engine/ui_selectable.h"
#include "events/event_pages.h"
#include "events/token_shops.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

// Each reward once, from its own goal; unknown rewards are never granted.
TEST(TeamEventStore, AClaimIsGrantedOnceFromItsGoal) {
  struct Case {
    const char* what;
    int64_t damage;
    int32_t reward;
    // The expected result of the first claim; 0 also means that MayClaim must be false beforehand.
    int32_t code;
  };
  const Case cases[] = {
      {"nothing dealt", 0, 1, 0},
      {"one short of the goal", TeamEventStore::kGoal - 1, 1, 0},
      {"at the goal", TeamEventStore::kGoal, 1, 1},
      {"the second below its goal", TeamEventStore::kSecondGoal - 1, 2, 0},
      {"the second at its goal", TeamEventStore::kSecondGoal, 2, 2},
      {"no reward 0", TeamEventStore::kSecondGoal, 0, 0},
      {"no reward 3", TeamEventStore::kSecondGoal, 3, 0},
  };
  for (const Case& c : cases) {
    // A new store for each case, so that damage and claimed flags do not carry over.
    TeamEventStore store;
    store.AddDamage(7, c.damage);
    // Must change nothing: if it were subtracted, the case at the goal would fall to 99,500 and
    // its claim would fail.
    store.AddDamage(7, -500);
    EXPECT_EQ(store.MayClaim(7, c.reward), c.code != 0) << c.what;
    EXPECT_EQ(store.Claim(7, c.reward), c.code) << c.what;
    EXPECT_EQ(store.Claim(7, c.reward), 0) << c.what << ": a second claim";
    EXPECT_FALSE(store.MayClaim(7, c.reward)) << c.what;
    // Account 8 is first touched here, so it shows that damage and claims are kept per account.
    EXPECT_EQ(store.Claim(8, c.reward), 0) << c.what << ": another account dealt nothing";
  }
}

// The prizes go round over every account's openings; the latest are kept
// newest first, the oldest dropping off.
TEST(TeamEventStore, OpeningsOfAllAccountsShareTheRoundAndTheLatestList) {
  TeamEventStore store;
  EXPECT_EQ(store.Open(1).amount, TeamEventStore::kPrizes[0].amount);
  EXPECT_EQ(store.Open(2).amount, TeamEventStore::kPrizes[1].amount);
  EXPECT_EQ(store.Open(1).amount, TeamEventStore::kPrizes[2].amount);
  ASSERT_EQ(store.latest().size(), 3u);
  EXPECT_EQ(store.latest()[0].playerId, 1);
  EXPECT_EQ(store.latest()[1].playerId, 2);
  EXPECT_EQ(store.latest()[2].prize.item, TeamEventStore::kPrizes[0].item);
  // Runs for ids 3 to 21, which makes 22 openings with the three above. With 20 kept, the first
  // two drop off, leaving id 21 in front and the third opening, by player 1, at the back.
  for (size_t i = 3; i < TeamEventStore::kLatest + 2; ++i) store.Open(static_cast<int32_t>(i));
  ASSERT_EQ(store.latest().size(), TeamEventStore::kLatest);
  EXPECT_EQ(store.latest().front().playerId, static_cast<int32_t>(TeamEventStore::kLatest + 1));
  EXPECT_EQ(store.latest().back().playerId, 1) << "the third opening is the oldest kept";
}

using StandinEventPagesTest = StandinClientTest;

// A cannon hit on another player counts toward the goal; at the goal the
// first reward is due, paid once into the wallet, and the home page follows.
TEST_F(StandinEventPagesTest, DamageCountsAndTheFirstRewardIsPaidOnce) {
  Start(3);
  game::Player* mate = Target(50);
  ASSERT_TRUE(mate);
  Fire(*mate);
  auto& pages = *game::EventPages::Of(*gm());
  auto home = [&] { return pages.skullbonesOyuncuHasarText->text; };
  // Reads the first reward's button, which shows on the client whether the server reported that
  // reward as due.
  auto firstPressable = [&] {
    return game::TokenShops::Of(*gm())->SkullBonesGosterObjeler[0]->GetComponent<engine::Button>()->interactable;
  };
  pages.SkullAndBonesAnaSayfaGoster();
  // The single hit above is worth 1,000 damage, shown with a dot between the thousands.
  ASSERT_TRUE(RunUntil([&] { return home() == "1.000 / 100.000"; })) << home();
  EXPECT_FALSE(firstPressable());

  const int32_t id = gm()->MyShip->oyuncununid.get();
  // Added straight to the server's store to spare a hundred more shots: 1,000 + 100,000 = 101,000.
  // The client sees it only after asking for the page again.
  server->teamEvent().AddDamage(id, TeamEventStore::kGoal);
  pages.SkullAndBonesAnaSayfaGoster();
  ASSERT_TRUE(RunUntil([&] { return home() == "101.000 / 100.000"; })) << home();
  EXPECT_TRUE(firstPressable());
  const int64_t silver = server->wallets().Of(id).silver;
  pages.SkullBonesOdulAl(1);
  // The button going dead is the sign that the claim went through, so the wallet can be compared
  // afterwards.
  ASSERT_TRUE(RunUntil([&] { return !firstPressable(); }));
  EXPECT_EQ(server->wallets().Of(id).silver, silver + 5000);
  EXPECT_EQ(gm()->GetComponent<game::Logbook>()->SonOlaylarText->text,
            "Received rewards: 5.000 <b>Silver</b>, 5.000 <b>Pearl</b>");
  pages.SkullBonesOdulAl(1);
  // The total of 101,000 is far below the second goal of 2,500,000.
  pages.SkullBonesOdulAl(2);
  // Refused claims leave no change to wait for, so a fixed number of rounds gives a wrong payment
  // time to show up.
  for (int i = 0; i < 60; ++i) Round();
  EXPECT_EQ(server->wallets().Of(id).silver, silver + 5000) << "neither paid again nor the second before its goal";
}

// The page shows the chests held; each opening pays its prize and tops the
// list; a visit starts the list anew and shows the count left.
TEST_F(StandinEventPagesTest, OpeningChestsFillsTheListAndTheCountFollowsOnTheNextVisit) {
  Start(StandinServer::kMap);
  auto& pages = *game::EventPages::Of(*gm());
  auto count = [&] { return pages.skullbonesKorsanSandigiText->text; };
  auto line = [&](size_t i) { return pages.skullbonesKorsanSandigiVerilerText[i]->text; };
  pages.SkullAndBonesKorsanSandigiSayfaGoster();
  ASSERT_TRUE(RunUntil([&] { return count() == "10"; })) << count();
  const int32_t id = gm()->MyShip->oyuncununid.get();
  // Slot 2 is the material of the first prize in the round; the stock is noted before opening
  // because the account may already hold some.
  const int64_t flame = server->wallets().Of(id).materials[2];
  for (int i = 0; i < 3; ++i) pages.SkullAndBonesKorsanSandigiAc();
  // Answers fill the list from the top, so text in the third line means that all three openings
  // were answered.
  ASSERT_TRUE(RunUntil([&] { return !line(2).empty(); }));
  EXPECT_EQ(line(0), "You have opened a Chest of Pirate and received: 250 <b>Silver</b>");
  EXPECT_EQ(line(2), "You have opened a Chest of Pirate and received: 1.500 <b>Flame Cannonball</b>");
  EXPECT_EQ(server->wallets().Of(id).materials[2], flame + 1500);
  EXPECT_EQ(server->teamEvent().latest().size(), 3u);
  EXPECT_EQ(count(), "10") << "an opening does not ask for the count";
  pages.SkullAndBonesKorsanSandigiSayfaGoster();
  // Checked without running a round: the visit itself clears the list, before the server answers.
  EXPECT_TRUE(line(0).empty());
  ASSERT_TRUE(RunUntil([&] { return count() == "7"; })) << count();
}

// With every chest opened, an opening is not answered and takes nothing.
TEST_F(StandinEventPagesTest, NoChestNoAnswer) {
  Start(StandinServer::kMap);
  const int32_t id = gm()->MyShip->oyuncununid.get();
  // Leaves one chest for two openings. Nothing was bought in the shop, so the first opening brings
  // the total to 0.
  server->teamEvent().Of(id).chests = 1;
  auto& pages = *game::EventPages::Of(*gm());
  pages.SkullAndBonesKorsanSandigiAc();
  pages.SkullAndBonesKorsanSandigiAc();
  // The refused opening sends no reply, which leaves the server's warning as the thing to wait
  // for.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("pirate chest refused"); }));
  EXPECT_EQ(server->teamEvent().latest().size(), 1u);
  EXPECT_EQ(server->teamEvent().Of(id).chests, 0);
}

}  // namespace
}  // namespace standin
