/*
 * Checks the display half of the NPC classes from the client's side, along with the pure helpers
 * for headings, reward lines and wave counters. The helpers are called directly. The remaining
 * tests share a fixture that connects a client, spawns an NPC with its synchronised fields filled
 * in, changes fields or sends calls on the server's instance, runs frames so the change arrives,
 * and then reads the client's copy. A check made before those frames would still see the old
 * state. Times are simulated, so the waits follow the controller's own constants.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/sign_in_requests.h"
#include "engine/renderers.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "npc/npc_scene_data.h"
#include "npc/npc_test_world.h"
#include "sailing/projectiles.h"

namespace game {
namespace {

// Indexes 0 to 2 need both components to be non-zero. A zero in either one falls through to 3, so
// a ship standing still gets the same picture as one sailing with x and y falling.
TEST(NpcHeading, IndexByTheLegsSigns) {
  struct Case {
    const char* shows;
    engine::Vector3 direction;
    int index;
  };
  const Case cases[] = {
      {"x and y grow", {1, 1, 0}, 0},       {"x falls, y grows", {-1, 1, 0}, 1},
      {"x grows, y falls", {1, -1, 0}, 2},  {"both fall", {-1, -1, 0}, 3},
      {"zero x", {0, 1, 0}, 3},             {"zero y", {1, 0, 0}, 3},
      {"standing still", {0, 0, 0}, 3},     {"z plays no part", {1, 1, -5}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadingIndex(c.direction), c.index) << c.shows;
}

// The bracketed word in the head is only a placeholder: it goes, brackets included, and the bold
// name takes its place. Amounts are text and pass through as given, so "1.000" keeps its point.
TEST(NpcRewardLine, HeadWithBoldNameThenItemsJoined) {
  EXPECT_EQ(NpcRewardLine("You have sunk a (Pelvaro) and received:", "Kara Korsan",
                          {{"1.000", "Experience Point"}, {"20", "Pearl"}}),
            "You have sunk a <b>Kara Korsan</b> and received: 1.000 <b>Experience Point</b>, 20 <b>Pearl</b>");
}

// The wave is the count divided by five, plus one, and the remainder is the progress. 44 ships
// give 44 / 5 = 8, so wave 9 with 4 sunk; 45 would start a tenth wave, which is the boss and
// counts out of 1.
TEST(NpcWaveCounter, NineWavesOfFiveThenTheBoss) {
  struct Case {
    int sunk;
    const char* text;
  };
  const Case cases[] = {{0, "1.Wave (0 / 5) "}, {4, "1.Wave (4 / 5) "}, {5, "2.Wave (0 / 5) "},
                        {44, "9.Wave (4 / 5) "}, {45, "10.Wave (0 / 1) "}};
  for (const Case& c : cases) EXPECT_EQ(BonusWaveCounter(c.sunk, "Wave"), c.text) << c.sunk;
}

class NpcDisplayTest : public NpcTest {
 protected:
  void SetUp() override { Connect(kShipAt, 3); }

  template <class T>
  T* SpawnWith(std::string_view templateName, int can, int most, int kind = 0) {
    // The fields are set in the spawn callback so that the client's copy starts out with them.
    // This is what lets a test create an NPC that arrives with health 0.
    return Spawn<T>(templateName, kNpcAt, [&](T& npc) {
      npc.maxCan.Set(most);
      npc.Can.Set(can);
      // Classes without a synchronised kind have no such field, so `kind` is dropped for them
      // without notice.
      if (npc.npcid) npc.npcid->Set(kind);
    });
  }
  // Acts on the NPC spawned last, because server() follows the latest spawn. The two frames carry
  // the value to the client and let its display react before the caller checks.
  void SetHealth(int can) {
    server().Can.Set(can);
    game_.RunFrames(2);
  }
  static engine::Color Bar(const NpcController& npc) { return npc.canImage->color; }
};

// Halfway and a quarter are strict: exactly half keeps the colour it had,
// exactly a quarter is still yellow.
TEST_F(NpcDisplayTest, BarColoursAtTheStrictThresholdsForShipsAndCreatures) {
  for (std::string_view name : {kBotTemplate, kMonsterTemplate}) {
    // The two branches give pointers to unrelated classes, so one is cast to the shared base to
    // give the conditional a single type.
    NpcController* npc = name == kBotTemplate ? static_cast<NpcController*>(SpawnWith<BotKontrol>(name, 1000, 1000))
                                              : SpawnWith<YaratikKontrol>(name, 1000, 1000);
    ASSERT_NE(npc, nullptr) << name;
    EXPECT_EQ(Bar(*npc), kNpcBarGreen) << name;
    // The order of steps matters here: exactly half changes nothing, so green is expected only
    // because the bar was green before. Coming from 499 it would stay yellow.
    SetHealth(500);
    EXPECT_EQ(Bar(*npc), kNpcBarGreen) << name << ": exactly half keeps green";
    SetHealth(499);
    EXPECT_EQ(Bar(*npc), kNpcBarYellow) << name;
    SetHealth(250);
    EXPECT_EQ(Bar(*npc), kNpcBarYellow) << name << ": exactly a quarter is yellow";
    SetHealth(249);
    EXPECT_EQ(Bar(*npc), kNpcBarRed) << name;
    SetHealth(501);
    EXPECT_EQ(Bar(*npc), kNpcBarGreen) << name << ": over half again";
    // The slider holds the health itself, not its share of the maximum.
    EXPECT_FLOAT_EQ(npc->canslider->value(), 501) << name;
  }
}

TEST_F(NpcDisplayTest, BurningOnceShowsTheDamagedSetForGoodAndNeverForTheDragonOrMonster) {
  BotKontrol* bot = SpawnWith<BotKontrol>(kBotTemplate, 1000, 1000, 2);
  ASSERT_NE(bot, nullptr);
  // Ships have four pictures per kind, one for each heading: 2 * 4 + 3 = 11. Heading 0 of the same
  // kind is therefore number 8, as checked below.
  EXPECT_EQ(bot->spriteRenderer->sprite.name(), "standartgemi11") << "heading 3 of kind 2";
  SetHealth(100);
  EXPECT_TRUE(bot->npcgemiyaniyor);
  EXPECT_TRUE(bot->transform().Find(kNpcBurning)->gameObject().activeSelf());
  EXPECT_EQ(bot->spriteRenderer->sprite.name(), "standartgemi_kirik11");
  SetHealth(1000);
  // The damaged pictures replace the entries of gemiSprites itself, so later heading changes also
  // draw from the damaged set.
  EXPECT_EQ(bot->gemiSprites[0].name(), "standartgemi_kirik8") << "healing keeps the damaged set";

  YaratikKontrol* monster = SpawnWith<YaratikKontrol>(kMonsterTemplate, 1000, 1000, 7);
  ASSERT_NE(monster, nullptr);
  // Creatures have one picture per kind, so the number is the kind itself with no heading added.
  EXPECT_EQ(monster->spriteRenderer->sprite.name(), "canavar7");
  SetHealth(100);
  EXPECT_FALSE(monster->npcgemiyaniyor);
  EXPECT_EQ(monster->spriteRenderer->sprite.name(), "canavar7");

  DragonKontrol* dragon = SpawnWith<DragonKontrol>(kDragonTemplate, 1000, 1000);
  ASSERT_NE(dragon, nullptr);
  SetHealth(100);
  // The red bar proves the low health reached the client, so the missing fire below is the class's
  // rule and not a late update.
  EXPECT_EQ(Bar(*dragon), kNpcBarRed);
  EXPECT_FALSE(dragon->npcgemiyaniyor);
}

// The creation step's pictures are those of the kind held before the
// fields arrive; a kind outside the tables keeps them.
TEST_F(NpcDisplayTest, AKindOutsideTheTablesKeepsItsPictureWithAWarning) {
  BotKontrol* bot = SpawnWith<BotKontrol>(kBotTemplate, 1000, 1000, 99);
  ASSERT_NE(bot, nullptr);
  // Kind 0 at heading 3 gives 0 * 4 + 3 = 3, the picture chosen before kind 99 arrived.
  EXPECT_EQ(bot->spriteRenderer->sprite.name(), "standartgemi3");
  SetHealth(100);
  EXPECT_EQ(bot->spriteRenderer->sprite.name(), "standartgemi3") << "no damaged set for kind 99";
  // A negative kind must be rejected as well as one past the end, or it would index before the
  // table.
  YaratikKontrol* monster = SpawnWith<YaratikKontrol>(kMonsterTemplate, 1000, 1000, -3);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->spriteRenderer->sprite.name(), "canavar0");
}

// Sinking hides the NPC 2.75 s after health reaches 0, with the explosion
// after 1 s where the class has one; the classes differ in whether the
// target is cleared.
TEST_F(NpcDisplayTest, SinkingTimesExplosionsAndTheTargetByClass) {
  struct Case {
    std::string_view name;
    bool explodes, clearsTarget;
  };
  const Case cases[] = {{kBotTemplate, true, true},        {kDragonTemplate, false, true},
                        {kEventShipTemplate, true, false}, {kRaidShipTemplate, true, true},
                        {kMonsterTemplate, false, true},   {kEventCreatureTemplate, false, false}};
  for (const Case& c : cases) {
    NpcController* npc = nullptr;
    if (c.name == kBotTemplate) npc = SpawnWith<BotKontrol>(c.name, 1000, 1000);
    if (c.name == kDragonTemplate) npc = SpawnWith<DragonKontrol>(c.name, 1000, 1000);
    if (c.name == kEventShipTemplate) npc = SpawnWith<EventBotKontrol>(c.name, 1000, 1000);
    if (c.name == kRaidShipTemplate) npc = SpawnWith<RaidMapBotKontrol>(c.name, 1000, 1000);
    if (c.name == kMonsterTemplate) npc = SpawnWith<YaratikKontrol>(c.name, 1000, 1000);
    if (c.name == kEventCreatureTemplate) npc = SpawnWith<EtkinlikYaratikKontrol>(c.name, 1000, 1000);
    ASSERT_NE(npc, nullptr) << c.name;
    gm().hedefgemi = &npc->gameObject();
    SetHealth(0);
    // SetHealth has already run two frames, so this second takes the routine just past its first
    // wait, when the explosion appears as a child of the NPC.
    game_.RunFor(1.0);
    const bool exploded = npc->transform().Find(std::string(kNpcExplosionTemplate) + "(Clone)") != nullptr;
    EXPECT_EQ(exploded, c.explodes) << c.name;
    EXPECT_TRUE(npc->gameObject().activeSelf()) << c.name << " still shows before 2.75 s";
    // 1 + 1.75 = 2.75 s, the sum of the two sinking waits.
    game_.RunFor(1.75);
    EXPECT_FALSE(npc->gameObject().activeSelf()) << c.name;
    EXPECT_EQ(gm().hedefgemi == nullptr, c.clearsTarget) << c.name;
    // Some classes leave the target set, so it is cleared by hand before the next case.
    gm().hedefgemi = nullptr;
  }
}

TEST_F(NpcDisplayTest, AnNpcArrivingAtZeroIsHiddenAtOnceWithoutSinking) {
  BotKontrol* bot = SpawnWith<BotKontrol>(kBotTemplate, 0, 1000);
  ASSERT_NE(bot, nullptr);
  // Checked straight after the spawn, with no time run, so the sinking routine cannot be what hid
  // the ship.
  EXPECT_FALSE(bot->gameObject().activeSelf());
  EXPECT_TRUE(bot->gemiOldumu);
}

// A target destroyed by the server reads as none: no dangling target.
TEST_F(NpcDisplayTest, ATargetDestroyedByTheServerReadsAsNone) {
  EventBotKontrol* ship = SpawnWith<EventBotKontrol>(kEventShipTemplate, 1000, 1000);
  ASSERT_NE(ship, nullptr);
  gm().hedefgemi = &ship->gameObject();
  game_.server().server().Destroy(*server().GetComponent<net::NetworkIdentity>());
  game_.RunFrames(3);
  EXPECT_EQ(gm().hedefgemi.get(), nullptr);
}

TEST_F(NpcDisplayTest, TheCannonballBroadcastLaunchesAnNpcShotAtTheTarget) {
  BotKontrol* bot = SpawnWith<BotKontrol>(kBotTemplate, 1000, 1000);
  ASSERT_NE(bot, nullptr);
  // The call is sent with the server's object for the player's ship. The client must end up with
  // its own object for that ship, which the check on `hedef` compares.
  engine::GameObject* target = &game_.OnServer(*gm().MyShip)->gameObject();
  game_.server().Broadcast<&BotKontrol::RpcGulleYarat>(server(), engine::Ref<engine::GameObject>(target), int32_t{333},
                                                       true);
  game_.RunFrames(1);
  GulleHareket* ball = nullptr;
  for (GulleHareket* found : game_.scene().FindObjectsOfType<GulleHareket>()) ball = found;
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->hedef.get(), &gm().MyShip->gameObject());
  EXPECT_EQ(ball->hasar, 333);
  EXPECT_TRUE(ball->npcAtisi);
  EXPECT_TRUE(ball->kalkanaktiflikdurumu);
}

// The reward reply writes the line, counts the sink and asks for the wallet;
// the standard bot's second word follows its kind.
TEST_F(NpcDisplayTest, RewardRepliesWriteTheLineWithEachClassesWords) {
  int walletAsks = 0;
  game_.server().Answer<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(
      [&](net::NetworkConnection&, SignInRequests&) { ++walletAsks; });
  // Kind 6 is paid in pearls and kind 5, further down, in gold; the reply itself carries only the
  // amounts.
  BotKontrol* pearlBot = SpawnWith<BotKontrol>(kBotTemplate, 1000, 1000, 6);
  ASSERT_NE(pearlBot, nullptr);
  game_.server().Reply<&BotKontrol::OdulDonusu>(server(), game_.server().Connection(), std::string("Korsan"),
                                                std::string("240"), std::string("400"));
  game_.RunFrames(3);
  EXPECT_NE(LastLine().find("<b>Korsan</b>"), std::string::npos) << LastLine();
  EXPECT_NE(LastLine().find("240 <b>Experience Point</b>, 400 <b>Pearl</b>"), std::string::npos) << LastLine();
  EXPECT_EQ(walletAsks, 1);

  BotKontrol* goldBot = SpawnWith<BotKontrol>(kBotTemplate, 1000, 1000, 5);
  ASSERT_NE(goldBot, nullptr);
  game_.server().Reply<&BotKontrol::OdulDonusu>(server(), game_.server().Connection(), std::string("Korsan"),
                                                std::string("180"), std::string("33000"));
  game_.RunFrames(3);
  EXPECT_NE(LastLine().find("33000 <b>Gold</b>"), std::string::npos) << LastLine();

  YaratikKontrol* monster = SpawnWith<YaratikKontrol>(kMonsterTemplate, 1000, 1000, 7);
  ASSERT_NE(monster, nullptr);
  game_.server().Reply<&YaratikKontrol::OdulDonusu>(server(), game_.server().Connection(), std::string("Octobus"),
                                                    std::string("1734"), std::string("275400"));
  game_.RunFrames(3);
  EXPECT_NE(LastLine().find("1734 <b>Experience Point</b>, 275400 <b>Gold</b>"), std::string::npos) << LastLine();

  XmasEventNpcKontrol* xmas = SpawnWith<XmasEventNpcKontrol>(kXmasShipTemplate, 1000, 1000);
  ASSERT_NE(xmas, nullptr);
  game_.server().Reply<&XmasEventNpcKontrol::OdulDonusu>(server(), game_.server().Connection(), std::string("Elf"),
                                                         std::string("1"), std::string("2"), int32_t{199});
  game_.RunFrames(3);
  // The label shows one more than the count sent: 199 reads as 200.
  EXPECT_EQ(NpcSceneData::Of(gm())->AmiralSayacText->text, "200 / 200");
  // One wallet request for each of the four replies, whatever the class.
  EXPECT_EQ(walletAsks, 4);
}

TEST_F(NpcDisplayTest, TheKillEffectFollowsTheKillerAndSkipsAnUnknownOne) {
  BotKontrol* bot = SpawnWith<BotKontrol>(kBotTemplate, 1000, 1000);
  ASSERT_NE(bot, nullptr);
  engine::Transform* killer = &game_.OnServer(*gm().MyShip)->transform();
  game_.server().Broadcast<&BotKontrol::OdulDonusuLevelAtlamaEfekti>(server(), engine::Ref<engine::Transform>(killer));
  // An empty killer must be passed over without disturbing the effect already shown for the first
  // call.
  game_.server().Broadcast<&BotKontrol::OdulDonusuLevelAtlamaEfekti>(server(), engine::Ref<engine::Transform>());
  game_.RunFrames(2);
  engine::Transform* effect = gm().MyShip->transform().Find(std::string(kNpcKillEffectTemplate) + "(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->localScale().x, 8);
  // Just over the 2 s the effect lasts.
  game_.RunFor(2.1);
  EXPECT_EQ(gm().MyShip->transform().Find(std::string(kNpcKillEffectTemplate) + "(Clone)"), nullptr);
}

// The cake explodes only with the local ship nearer than 200 units.
TEST_F(NpcDisplayTest, TheCakeExplodesOnlyNearTheLocalShip) {
  struct Case {
    float distance;
    bool explodes;
  };
  // The limit is strict: at exactly 200 units there is no explosion.
  for (const Case& c : {Case{150, true}, Case{200, false}, Case{250, false}}) {
    PastaControl* cake = Spawn<PastaControl>(kCakeTemplate, {kShipAt.x + c.distance, kShipAt.y, 0}, [](PastaControl& p) {
      p.maxCan.Set(1000);
      p.Can.Set(1000);
    });
    ASSERT_NE(cake, nullptr);
    SetHealth(0);
    game_.RunFor(1.0);
    engine::Transform* boom = cake->transform().Find(std::string(kNpcExplosionTemplate) + "(Clone)");
    EXPECT_EQ(boom != nullptr, c.explodes) << c.distance;
    if (boom) {
      EXPECT_FLOAT_EQ(boom->localScale().x, 16);
    }
  }
}

TEST_F(NpcDisplayTest, ABotSailsItsPlannedRouteAndStopsShowingHeadingThree) {
  BotKontrol* bot = Spawn<BotKontrol>(kBotTemplate, kNpcAt, [](BotKontrol& b) {
    b.maxCan.Set(1000);
    b.Can.Set(1000);
  });
  ASSERT_NE(bot, nullptr);
  // The goal is moved to the centre of its cell, since the route runs over cells and the ship
  // could otherwise stop too far from the point for the 0.1 check.
  const engine::Vector3 goal = gm().tilemap->GetCellCenterWorld(CellOf({kNpcAt.x + 40, kNpcAt.y + 30, 0}));
  server().gidileceksonkonum->Set(goal);
  game_.RunFrames(2);
  EXPECT_FALSE(bot->route.path.empty());
  game_.RunFor(30);
  EXPECT_LT(engine::Vector3::Distance(bot->transform().position(), goal), 0.1f);
  EXPECT_FALSE(bot->route.isMoving);
  // Sailing toward growing x and y shows heading 0, so picture 3 here comes from the stop and not
  // from the last leg.
  EXPECT_EQ(bot->spriteRenderer->sprite, bot->gemiSprites[3]);
}

TEST_F(NpcDisplayTest, TheCombatFlagHoldsTheShipWhileRoutePointsArrive) {
  BotKontrol* bot = Spawn<BotKontrol>(kBotTemplate, kNpcAt, [](BotKontrol& b) {
    b.maxCan.Set(1000);
    b.Can.Set(1000);
    // The flag is up before the ship appears, so there is no moment in which it could start
    // sailing.
    b.savasdurumukontrolsayacbaslatildi->Set(true);
  });
  ASSERT_NE(bot, nullptr);
  server().gidileceksonkonum->Set(gm().tilemap->GetCellCenterWorld(CellOf({kNpcAt.x + 60, kNpcAt.y, 0})));
  const engine::Vector3 before = bot->transform().position();
  game_.RunFor(5);
  EXPECT_EQ(bot->transform().position(), before);
  // No new destination is sent after the flag falls. The ship moving again shows that the point
  // received during combat was kept.
  server().savasdurumukontrolsayacbaslatildi->Set(false);
  game_.RunFor(5);
  EXPECT_NE(bot->transform().position(), before);
}

}  // namespace
}  // namespace game
