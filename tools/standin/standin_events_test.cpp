/*
 * Checks the event cycle and the daily login counter on bare values, then drives a signed-in
 * client against the map server through the running event, the daily reward, the silver shop and a
 * daily quest. The client tests call the methods of the game's own parts and read the result from
 * the objects and texts on screen. An answer shows only after the client has run on, so RunUntil
 * stands between a request and what depends on it.
 */
#include "tools/standin/standin_events.h"

#include "events/daily_login.h"
#include "events/daily_quests.h"
#include "engine/transform.h"
#include "events/event_flags.h"
#include "events/token_shops.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

TEST(EventCycle, RunsThenRestsAndAgain) {
  const EventCycle cycle{60, 30};
  struct Case {
    double at;
    bool runs;
  };
  // One round is 60 + 30 = 90 long. Each phase owns its first moment: 60 already rests and 90 runs
  // again. 150 is 60 into the second round, so it rests too.
  const Case cases[] = {{0, true}, {59.9, true}, {60, false}, {89.9, false}, {90, true}, {150, false}};
  for (const Case& c : cases) EXPECT_EQ(cycle.RunsAt(c.at), c.runs) << c.at;
}

TEST(DailyLoginDays, OneClaimADayAndTheCalendarStartsAgainAfterThirty) {
  DailyLoginDays d;
  EXPECT_TRUE(d.MayClaim(100));
  d.Claim(100);
  EXPECT_FALSE(d.MayClaim(100));
  EXPECT_EQ(d.days, 1);
  // Sets the counter straight to the last day, so the claim on day 101 has to give 1 and not 31.
  d.days = 30;
  d.Claim(101);
  EXPECT_EQ(d.days, 1);
}

using StandinEventsTest = StandinClientTest;

// Signed in while the event runs: its controls turn on and it is
// announced; the daily reward is due; the silver shop sells.
TEST_F(StandinEventsTest, TheEventTheDailyRewardAndTheSilverShop) {
  Start(StandinServer::kMap);
  auto& flags = *game::EventFlags::Of(*gm());
  ASSERT_TRUE(RunUntil([&] { return flags.etkinlikVarmi; }));
  EXPECT_TRUE(flags.etkinlikMarketButon->enabled());
  EXPECT_TRUE(flags.ozelDuyuruObje->activeSelf());
  EXPECT_TRUE(flags.farkliEtkinlikGosterObjeler[0]->activeSelf()) << "the second event's shop is always open";

  auto& login = *game::DailyLogin::Of(*gm());
  ASSERT_TRUE(RunUntil([&] { return login.gunlukGorevHatirlatmaObje->activeSelf(); }));
  login.DailyLoginOdulAl();
  ASSERT_TRUE(RunUntil([&] { return !login.gunlukGorevHatirlatmaObje->activeSelf(); }));
  EXPECT_TRUE(login.gunlukGirisTamamlandiObje[0]->activeSelf());
  // Only the first day's mark may show after one claim.
  EXPECT_FALSE(login.gunlukGirisTamamlandiObje[1]->activeSelf());

  auto& shops = *game::TokenShops::Of(*gm());
  shops.SkullBonesOzelMarketAc();
  // Reads the text anew at each call, so RunUntil sees it change. The dot groups thousands:
  // "1.000" is one thousand.
  auto balance = [&] { return shops.SkullBonesGosterObjeler[1]->GetComponent<engine::Text>()->text; };
  ASSERT_TRUE(RunUntil([&] { return balance() == "1.000"; }));
  shops.skullBones.inputField[0]->SetText("10");
  shops.SkullBonesMalzemeSatinAlmaMenusunuAc(0);
  shops.SkullBonesMalzemeAl();
  // Ten pieces take 1.000 down to 990, one silver each.
  ASSERT_TRUE(RunUntil([&] { return balance() == "990"; }));
  EXPECT_EQ(gm()->menuSatinAlmaBilidirmText->text, "Transaction successful");
  // The hotbar's flame cannonballs: 20 to start, 10 of the daily reward, 10 bought.
  EXPECT_EQ(shops.skullBones.sahipOlunanText[0]->text, "Owned: 40");
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

// A quest taken on map 1 runs there; given up, its kind waits 20 hours.
TEST_F(StandinEventsTest, ADailyQuestIsTakenAndGivenUp) {
  Start(StandinServer::kMap);
  auto& quests = *game::DailyQuests::Of(*gm());
  auto info = [&] {
    return quests.gorevBilgileriNesne->transform().Find("GorevBilgi")->gameObject().GetComponent<engine::Text>()->text;
  };
  quests.GunlukGorevBilgiGoster(0);
  // Waits for the quest's details before starting it, so that "Quest active" below can only come
  // from the start.
  ASSERT_TRUE(RunUntil([&] { return info() == "Quest can be started"; }));
  quests.GunlukGorevBaslat();
  ASSERT_TRUE(RunUntil([&] { return info() == "Quest active"; }));
  const auto* progress = quests.gorevBilgiNesne[0]->transform().Find("GorevIlerlemesi")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(progress->text, "0 / 10");
  quests.GunlukGorevVazgec();
  ASSERT_TRUE(RunUntil([&] { return info() == "Waiting Time: 20 Hour 0 Minute"; }));
}

}  // namespace
}  // namespace standin
