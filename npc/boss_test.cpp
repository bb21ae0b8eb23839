/*
 * Checks the boss ships from both ends of the connection. BossTest watches a client's copy: its
 * helpers change health or destination on the server's copy, run two frames and then read what the
 * client shows. BossServerTest needs no client view; it makes bosses in the server's scene, sets
 * their stats and checks damage, kills, spawn counters and the combat timer. Many tests run a
 * table of cases in one world, so state shared between cases is reset at the top of the loop or at
 * its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localisation.h"
#include "engine/renderers.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "events/special_boss_effects.h"
#include "net/network_identity.h"
#include "npc/npc_scene_data.h"
#include "npc/npc_spawners.h"
#include "npc/npc_test_world.h"

namespace game {
namespace {

class BossTest : public NpcTest {
 protected:
  void SetUp() override { Connect(kShipAt, 3); }

  // The client's copy of a boss from `templateName` at `at`, with `can` of `most`.
  NpcController* Boss(std::string_view templateName, engine::Vector3 at, int can = 1000, int most = 1000,
                      int kind = 0) {
    // The fields are filled through the spawn callback. Not every boss class has npcid, hence the
    // test before it is set; `kind` is ignored for a class without it.
    return Spawn<NpcController>(templateName, at, [&](NpcController& boss) {
      boss.maxCan.Set(most);
      boss.Can.Set(can);
      if (boss.npcid) boss.npcid->Set(kind);
    });
  }
  // Sets health on the server's copy, not the client's; the two frames let the change reach the
  // client before a test looks at it.
  void SetHealth(int can) {
    server().Can.Set(can);
    game_.RunFrames(2);
  }
  void SendTo(engine::Vector3 destination) {
    server().syncGidilecekkonum->Set(destination);
    game_.RunFrames(2);
  }
  // An instantiated template carries "(Clone)" after its name, so the explosion is found as a
  // child of the boss under that name.
  bool Exploded(const NpcController& boss) {
    return boss.transform().Find(std::string(kNpcExplosionTemplate) + "(Clone)") != nullptr;
  }
  bool EffectsOn() { return gm().GetComponent<SpecialBossEffects>()->acik; }
  // A boss without a sprite renderer gives the empty string, so a comparison with a picture name
  // fails instead of crashing.
  std::string Shown(const NpcController& boss) { return boss.spriteRenderer ? boss.spriteRenderer->sprite.name() : ""; }
};

// What sets the boss classes apart as a player sees them; every one keeps
// the player's target and explodes near the local ship.
TEST_F(BossTest, EachBossClassSinksKeepsTheTargetAndRunsItsOwnSteps) {
  struct Case {
    std::string_view templateName;
    std::string_view tag;
    bool turns, combatFlag, loopsTimer, nearbyEffects;
  };
  // The rows differ in four flags: only the baron does not turn, only the skull admiral and the
  // baron lack the combat flag, and only the two "ozel" bosses switch the nearby effects.
  const Case cases[] = {
      {kMapAdmiralTemplate, "admiralgemi", true, true, false, false},
      {kDragonAdmiralTemplate, "dragonadmiral", true, true, false, false},
      {kEventAdmiralTemplate, "eventadmiralgemi", true, true, true, false},
      {kOzelEventAdmiralTemplate, "ozeleventadmiral", true, true, true, true},
      {kXmasOzelEventAdmiralTemplate, "xmasozeleventadmiral", true, true, true, true},
      {kRaidAdmiralTemplate, "raidadmiralgemi", true, true, true, false},
      {kSkullAdmiralTemplate, "skulladmiralgemi", true, false, false, false},
      {kXmasAdmiralTemplate, "xmaseventadmiralgemi", true, true, true, false},
      {kBaronTemplate, "baronadmiral", false, false, false, false},
  };
  for (const Case& c : cases) {
    // The effects component belongs to the game manager and outlives each boss, so a special boss
    // earlier in the table could leave it on for the next row.
    gm().GetComponent<SpecialBossEffects>()->acik = false;
    NpcController* boss = Boss(c.templateName, {kShipAt.x + 100, kShipAt.y, 0});
    ASSERT_NE(boss, nullptr) << c.templateName;
    EXPECT_EQ(boss->gameObject().tag(), c.tag);
    EXPECT_EQ(boss->kind().turns, c.turns) << c.templateName;
    // This asks whether the class has the synchronised combat flag at all, not whether the flag is
    // set.
    EXPECT_EQ(boss->savasdurumukontrolsayacbaslatildi.has_value(), c.combatFlag) << c.templateName;
    EXPECT_EQ(boss->kind().combatTimerLoops, c.loopsTimer) << c.templateName;
    EXPECT_EQ(boss->route.path.size(), 0u) << c.templateName << " plans no route";
    // The boss is made the player's target before it sinks, so that the check at the end can tell
    // whether sinking cleared it.
    gm().hedefgemi = &boss->gameObject();
    // 1.8 s is just past the 1.75 s at which a special boss first looks for the local ship, and at
    // a distance of 100 that look switches the effects on.
    game_.RunFor(1.8);
    EXPECT_EQ(EffectsOn(), c.nearbyEffects) << c.templateName;
    SetHealth(0);
    game_.RunFor(1.0);
    EXPECT_TRUE(Exploded(*boss)) << c.templateName;
    // With the second before it this makes 2.75 s since health reached 0, by which time the
    // client's copy must be inactive.
    game_.RunFor(1.75);
    EXPECT_FALSE(boss->gameObject().activeSelf()) << c.templateName;
    EXPECT_EQ(gm().hedefgemi.get(), &boss->gameObject()) << c.templateName << " leaves the target alone";
    // The target is dropped by hand because the boss leaves it alone; the next row then starts
    // without one.
    gm().hedefgemi = nullptr;
  }
}

// The explosion shows only with the local ship nearer than 200, at 16.
TEST_F(BossTest, TheSinkingExplosionNeedsTheLocalShipNearerThan200) {
  struct Case {
    float distance;
    bool explodes;
  };
  // 200 itself is in the table because the limit is exclusive: 150 explodes, 200 does not.
  for (const Case& c : {Case{150, true}, Case{200, false}, Case{250, false}}) {
    NpcController* admiral = Boss(kMapAdmiralTemplate, {kShipAt.x + c.distance, kShipAt.y, 0});
    ASSERT_NE(admiral, nullptr);
    SetHealth(0);
    game_.RunFor(1.0);
    EXPECT_EQ(Exploded(*admiral), c.explodes) << c.distance;
    // The size can be read only where an explosion exists; for the far cases Find returns null.
    if (Exploded(*admiral)) {
      EXPECT_FLOAT_EQ(admiral->transform().Find(std::string(kNpcExplosionTemplate) + "(Clone)")->localScale().x, 16);
    }
  }
}

// Bosses sail straight at 5 a second, keep their heading on arrival and
// hold while the combat flag is set.
TEST_F(BossTest, TheAdmiralSailsStraightKeepsItsHeadingAndHoldsInCombat) {
  const engine::Vector3 start{kShipAt.x + 100, kShipAt.y, 0};
  // The last argument is the level, 2. Pictures come in fours per level, so heading h of level 2
  // is picture 2 * 4 + h: 8 for heading 0 and 11 for heading 3.
  NpcController* admiral = Boss(kMapAdmiralTemplate, start, 1000, 1000, 2);
  ASSERT_NE(admiral, nullptr);
  // Sending the boss to where it already stands covers the zero-length move: it must not start
  // moving, and it still shows heading 3.
  SendTo(start);
  EXPECT_FALSE(admiral->route.isMoving) << "a destination on the spot starts no move";
  EXPECT_EQ(Shown(*admiral), "admiralgemi11") << "heading 3 of level 2";
  // Towards +x and +y is heading 0, hence picture 8. The way is about 28.3 long, which takes about
  // 5.7 s at 5 a second.
  SendTo({start.x + 20, start.y + 20, 0});
  EXPECT_TRUE(admiral->route.isMoving);
  EXPECT_EQ(Shown(*admiral), "admiralgemi8");
  // 2 s at 5 a second is 10 along the line. The 5 s after that bring the total to 7 s, enough to
  // arrive, and the position must then equal the destination exactly.
  game_.RunFor(2);
  EXPECT_NEAR(engine::Vector3::Distance(admiral->transform().position(), start), 10, 0.2);
  game_.RunFor(5);
  EXPECT_EQ(admiral->transform().position(), (engine::Vector3{start.x + 20, start.y + 20, 0}));
  EXPECT_FALSE(admiral->route.isMoving);
  EXPECT_EQ(Shown(*admiral), "admiralgemi8") << "no turn to heading 3 on arrival";

  // The flag is set before the new destination is sent, so the boss has no free frame in which to
  // sail. It still turns to heading 3, towards -x and -y, while its position stays put.
  server().savasdurumukontrolsayacbaslatildi->Set(true);
  SendTo(start);
  EXPECT_EQ(Shown(*admiral), "admiralgemi11") << "it turns at once";
  const engine::Vector3 held = admiral->transform().position();
  game_.RunFor(3);
  EXPECT_EQ(admiral->transform().position(), held);
  // No destination is sent again: the one received during the hold must have been kept, and one
  // second of sailing covers 5.
  server().savasdurumukontrolsayacbaslatildi->Set(false);
  game_.RunFor(1);
  EXPECT_NEAR(engine::Vector3::Distance(admiral->transform().position(), held), 5, 0.2);
}

TEST_F(BossTest, BurningSwapsToTheDamagedSetOfTheLevelOnceAndTheDragonOnlyReddens) {
  // Level 9 has pictures 36 to 39, and the boss starts on heading 3, so its damaged picture is
  // number 39.
  NpcController* admiral = Boss(kMapAdmiralTemplate, {kShipAt.x + 100, kShipAt.y, 0}, 1000, 1000, 9);
  ASSERT_NE(admiral, nullptr);
  // A quarter of 1000 is 250 and the comparison is strict, so 250 stays whole and 249 burns.
  SetHealth(250);
  EXPECT_FALSE(admiral->npcgemiyaniyor) << "exactly a quarter does not burn";
  SetHealth(249);
  EXPECT_TRUE(admiral->npcgemiyaniyor);
  EXPECT_EQ(Shown(*admiral), "admiralgemi_kirik39");
  EXPECT_TRUE(admiral->transform().Find(kNpcBurning)->gameObject().activeSelf());

  NpcController* dragon = Boss(kDragonAdmiralTemplate, {kShipAt.x + 100, kShipAt.y, 0});
  ASSERT_NE(dragon, nullptr);
  // A tenth of full health is far below the burning limit, yet the dragon only gets the red bar.
  SetHealth(100);
  EXPECT_FALSE(dragon->npcgemiyaniyor);
  EXPECT_EQ(dragon->canImage->color, kNpcBarRed);
}

// The dragon's heading is its animator's controller, replaced only by a different one.
TEST_F(BossTest, TheDragonAdmiralSwitchesItsAnimationByHeading) {
  const engine::Vector3 start{kShipAt.x + 100, kShipAt.y, 0};
  NpcController* dragon = Boss(kDragonAdmiralTemplate, start);
  ASSERT_NE(dragon, nullptr);
  ASSERT_TRUE(dragon->animator);
  EXPECT_EQ(dragon->gemiadioyuncularacik, "Zerezoriva");
  struct Case {
    engine::Vector3 to;
    const char* controller;
  };
  // The order matters: -x with +y gives dragon1, +x with -y gives dragon2, and the last
  // destination lies further along that same heading, so the controller must stay as it is.
  for (const Case& c : {Case{{start.x - 30, start.y + 30, 0}, "dragon1"}, Case{{start.x + 30, start.y - 30, 0}, "dragon2"},
                        Case{{start.x + 60, start.y - 60, 0}, "dragon2"}}) {
    SendTo(c.to);
    EXPECT_EQ(dragon->animator->runtimeAnimatorController.name(), c.controller);
  }
}

// The special bosses look for the local ship every 1.75 s; 3000 away is far.
TEST_F(BossTest, TheSpecialBossSwitchesTheEffectsWithinButNotAt3000) {
  struct Case {
    float distance;
    bool on;
  };
  // The pair stands on both sides of the exclusive limit: 2999 counts as near, 3000 as far.
  for (const Case& c : {Case{2999, true}, Case{3000, false}}) {
    gm().GetComponent<SpecialBossEffects>()->acik = false;
    NpcController* boss = Boss(kOzelEventAdmiralTemplate, {kShipAt.x + c.distance, kShipAt.y, 0});
    ASSERT_NE(boss, nullptr);
    // 1.6 s ends before the first look at 1.75 s; the 0.3 s that follow bring the time to 1.9 s
    // and so include it.
    game_.RunFor(1.6);
    EXPECT_FALSE(EffectsOn()) << c.distance << ": the first look comes after 1.75 s";
    game_.RunFor(0.3);
    EXPECT_EQ(EffectsOn(), c.on) << c.distance;
    // The object is destroyed on the server, and the frames after it let the client remove its
    // copy. The near boss has to switch the effects off as it goes; for the far one they were
    // never on.
    game_.server().server().Destroy(*server().GetComponent<net::NetworkIdentity>());
    game_.RunFrames(3);
    EXPECT_FALSE(EffectsOn()) << c.distance << ": off when destroyed near, unchanged when far";
  }
}

TEST_F(BossTest, TheChristmasAdmiralNamesAndPicturesByItsIndexButBurnsAlike) {
  // Index 5 takes pictures 5 * 4 = 20 to 23, and heading 3 shows the last of them.
  NpcController* admiral = Boss(kXmasAdmiralTemplate, {kShipAt.x + 100, kShipAt.y, 0}, 1000, 1000, 5);
  ASSERT_NE(admiral, nullptr);
  EXPECT_EQ(Shown(*admiral), "xmasadmiral23") << "entries 20 to 23, heading 3";
  // The boss holds only the four pictures of its index, so entry 0 of its set is number 20 of the
  // whole series.
  EXPECT_EQ(admiral->gemiSprites[0].name(), "xmasadmiral20");
  EXPECT_EQ(admiral->gemiadioyuncularacik, "Admiral " + gm().DilSistemiObje->OzelEtkinlikNpcAdiCek(5));
  // The damaged set does not depend on the index: the four pictures start at 0 again, and heading
  // 3 shows number 3.
  SetHealth(100);
  EXPECT_EQ(Shown(*admiral), "xmasadmiral_kirik3");
  EXPECT_EQ(admiral->gemiSprites[0].name(), "xmasadmiral_kirik0");

  NpcController* past = Boss(kXmasAdmiralTemplate, {kShipAt.x + 100, kShipAt.y, 0}, 1000, 1000, 48);
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(past->gemiadioyuncularacik, "Admiral ") << "an index past the list names no country";
}

TEST_F(BossTest, TheBaronNeverTurnsAndBurnsOnItsFirstDamagedPicture) {
  NpcController* baron = Boss(kBaronTemplate, {kShipAt.x + 100, kShipAt.y, 0});
  ASSERT_NE(baron, nullptr);
  // Since the baron has no headings it shows entry 0, where a turning boss would start on entry 3.
  // The same holds for its damaged picture below.
  EXPECT_EQ(Shown(*baron), "baron0");
  EXPECT_EQ(baron->transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi")->gameObject()
                .GetComponent<engine::Label>()->text,
            "Baron");
  SetHealth(100);
  EXPECT_EQ(Shown(*baron), "baron_kirik0");
}

// The spawners component is added in the constructor, before any test body makes a boss, because a
// kill clears the counters kept there.
class BossServerTest : public NpcTest {
 protected:
  BossServerTest() {
    engine::GameObject* manager = game_.server().scene().CreateObject("GameManager");
    spawners = manager->AddComponent<NpcSpawners>();
  }
  // Instantiates the template in the server's scene, spawns it as a networked object and returns
  // the requested component. Stats are not set here: each test calls DegiskenleriAyarla itself.
  template <class T>
  T& Make(std::string_view templateName) {
    engine::GameObject* object = game_.server().scene().Instantiate(templateName, kNpcAt);
    game_.server().server().Spawn(*object->GetComponent<net::NetworkIdentity>(), templateName);
    return *object->GetComponent<T>();
  }
  NpcSpawners* spawners = nullptr;
};

TEST_F(BossServerTest, SetUpsApplyEachClassesStatsWithoutAFactor) {
  struct Case {
    const char* shows;
    std::function<NpcController&()> make;
    int maxCan, Admiralid;
    float tpOdul, elmasOdul;
  };
  // Each lambda names its return type, NpcController&, because plain deduction would drop the
  // reference and return a copy instead of the boss in the scene.
  const Case cases[] = {
      {"map admiral level 3, kind from its spawner", [&]() -> NpcController& {
         // The arguments are name, level, Admiralid and map, so this is level 3, Admiralid 1, map
         // 4.
         auto& a = Make<AdmiralController>(kMapAdmiralTemplate);
         a.DegiskenleriAyarla("Amiral", 3, 1, 4);
         return a;
       }, 600000, 1, 2.6f, 10},
      {"raid admiral on map 51", [&]() -> NpcController& {
         auto& a = Make<RaidAdmiralKontrol>(kRaidAdmiralTemplate);
         a.DegiskenleriAyarla("Raid", 51);
         return a;
       }, 20000000, 3, 0.75f, 4.75f},
      {"raid admiral on map 52", [&]() -> NpcController& {
         auto& a = Make<RaidAdmiralKontrol>(kRaidAdmiralTemplate);
         a.DegiskenleriAyarla("Raid", 52);
         return a;
       }, 50000000, 3, 0.8f, 5.2f},
      {"raid admiral elsewhere keeps nothing", [&]() -> NpcController& {
         // Map 7 is neither 51 nor 52, so no health is set and it stays 0, while Admiralid is
         // still 3.
         auto& a = Make<RaidAdmiralKontrol>(kRaidAdmiralTemplate);
         a.DegiskenleriAyarla("Raid", 7);
         return a;
       }, 0, 3, 10, 10},
      {"Divod-ori-Zuvur admiral", [&]() -> NpcController& {
         auto& a = Make<SkullAdmiralKontrol>(kSkullAdmiralTemplate);
         a.DegiskenleriAyarla("Skull", 53);
         return a;
       }, 20000000, 4, 2, 5},
      {"Christmas admiral", [&]() -> NpcController& {
         auto& a = Make<XmasEventAdmiralKontrol>(kXmasAdmiralTemplate);
         a.DegiskenleriAyarla("Xmas", 3, 12);
         return a;
       }, 40000000, 6, 2, 10},
      {"baron", [&]() -> NpcController& {
         auto& a = Make<BaronKontrol>(kBaronTemplate);
         a.DegiskenleriAyarla("Baron", 9);
         return a;
       }, 25000000, 9, 3.6f, 6},
      {"dragon admiral", [&]() -> NpcController& {
         auto& a = Make<DragonAdmiralController>(kDragonAdmiralTemplate);
         a.DegiskenleriAyarla("Dragon", 18);
         return a;
       }, 10000000, 8, 1, 4},
  };
  for (const Case& c : cases) {
    NpcController& boss = c.make();
    EXPECT_EQ(boss.maxCan.get(), c.maxCan) << c.shows;
    // Setting the stats also fills the health up to its maximum.
    EXPECT_EQ(boss.Can.get(), c.maxCan) << c.shows;
    EXPECT_EQ(boss.Admiralid, c.Admiralid) << c.shows;
    EXPECT_FLOAT_EQ(boss.tpOdul, c.tpOdul) << c.shows;
    EXPECT_FLOAT_EQ(boss.elmasOdul, c.elmasOdul) << c.shows;
  }
  auto& xmas = Make<XmasEventAdmiralKontrol>(kXmasAdmiralTemplate);
  // Map 3 and index 12 differ on purpose of the check: arguments taken in the wrong order would
  // show in both expectations.
  xmas.DegiskenleriAyarla("Xmas", 3, 12);
  EXPECT_EQ(xmas.NpcIDCek(), 12) << "the map comes before the index";
  EXPECT_EQ(xmas.HaritaKac, 3);
}

// The kill is the damage that brings health to 0; later damage lowers it
// without a second kill. The map admiral of kind 1 clears its map's counter.
TEST_F(BossServerTest, TheKillClearsTheCounterOfItsMapAndTheBossIsRemovedAfter3s) {
  struct Case {
    const char* shows;
    int map, admiralid;
    int clearedAt;  // -1: nothing cleared
  };
  // Counters are indexed by map - 1, so map 3 clears entry 2 and map 20 entry 19. The last two
  // rows clear nothing, one for its Admiralid and one for its map.
  const Case cases[] = {{"map 3, kind 1", 3, 1, 2}, {"map 20", 20, 1, 19},
                        {"another kind", 3, 2, -1}, {"a map above 20", 25, 1, -1}};
  for (const Case& c : cases) {
    // A start value of 5 tells a cleared entry from an untouched one, and refilling removes the
    // zero the previous row left.
    spawners->admiralHaritaSayac.fill(5);
    auto& admiral = Make<AdmiralController>(kMapAdmiralTemplate);
    admiral.DegiskenleriAyarla("Amiral", 0, c.admiralid, c.map);
    int kills = 0;
    admiral.bossKilled = [&](NpcController&) { ++kills; };
    bool removed = false;
    // The hook only records that removal was asked for, so the boss can still be inspected.
    admiral.destroyOnServer = [&](NpcController&) { removed = true; };
    game_.RunFrames(1);
    // Level 0 has 30000 health: 29999 leaves 1, the next point brings it to 0 and counts as the
    // kill, and 500 more take it to -500 without another.
    admiral.NpcninCaniniAzalt(29999);
    EXPECT_EQ(kills, 0) << c.shows;
    admiral.NpcninCaniniAzalt(1);
    admiral.NpcninCaniniAzalt(500);
    EXPECT_EQ(kills, 1) << c.shows;
    EXPECT_EQ(admiral.Can.get(), -500) << c.shows;
    for (int i = 0; i < NpcSpawners::kWorldMaps; ++i) {
      EXPECT_EQ(spawners->admiralHaritaSayac[static_cast<size_t>(i)], i == c.clearedAt ? 0 : 5) << c.shows << " " << i;
    }
    // Removal is due 3 s after the kill: not yet at 2.9 s, done by 3.1 s.
    game_.RunFor(2.9);
    EXPECT_FALSE(removed) << c.shows;
    game_.RunFor(0.2);
    EXPECT_TRUE(removed) << c.shows;
  }
}

TEST_F(BossServerTest, TheDragonAdmiralClearsTheDragonCounterOfMaps17To20AndEventBossesTakeNoDamage) {
  struct Case {
    int map;
    int clearedAt;
  };
  // The dragon's counters are indexed by map - 17: map 17 clears entry 0 and map 20 entry 3, while
  // map 16 lies just below the range and clears none.
  for (const Case& c : {Case{17, 0}, Case{20, 3}, Case{16, -1}}) {
    spawners->dragonAdmiralHaritaSayac.fill(5);
    auto& dragon = Make<DragonAdmiralController>(kDragonAdmiralTemplate);
    dragon.DegiskenleriAyarla("Dragon", c.map);
    // One hit equal to the dragon's full health brings it exactly to 0, which is a kill.
    dragon.NpcninCaniniAzalt(10000000);
    for (int i = 0; i < NpcSpawners::kDragonMaps; ++i) {
      EXPECT_EQ(spawners->dragonAdmiralHaritaSayac[static_cast<size_t>(i)], i == c.clearedAt ? 0 : 5) << c.map;
    }
  }
  auto& event = Make<EventAdmiralKontrol>(kEventAdmiralTemplate);
  event.DegiskenleriAyarla("Jack", 3);
  event.NpcninCaniniAzalt(1000);
  EXPECT_EQ(event.Can.get(), 80000000) << "the event boss's intake is the server's own";
}

// Both forms of the combat timer let the flag fall after the first whole
// quiet 10 s.
TEST_F(BossServerTest, BothCombatTimersFallAfterTheFirstQuietWindow) {
  auto& admiral = Make<AdmiralController>(kMapAdmiralTemplate);
  admiral.DegiskenleriAyarla("Amiral", 0, 1, 3);
  auto& raid = Make<RaidAdmiralKontrol>(kRaidAdmiralTemplate);
  raid.DegiskenleriAyarla("Raid", 51);
  // The map admiral's timer does not loop and the raid admiral's does, so this pair covers both
  // forms. The casts give the list a single element type.
  for (NpcController* boss : {static_cast<NpcController*>(&admiral), static_cast<NpcController*>(&raid)}) {
    boss->savasdurumukontrolsayacbaslatildi->Set(true);
    boss->StartCombatTimer();
  }
  // The hit at 5 s falls inside the first window of 10 s, so at 10.1 s both flags must still be
  // set. The second window passes without damage, and by 20.1 s both have fallen.
  game_.RunFor(5);
  admiral.Can.Set(admiral.Can.get() - 10);
  raid.Can.Set(raid.Can.get() - 10);
  game_.RunFor(5.1);
  EXPECT_TRUE(admiral.savasdurumukontrolsayacbaslatildi->get());
  EXPECT_TRUE(raid.savasdurumukontrolsayacbaslatildi->get());
  game_.RunFor(10);
  EXPECT_FALSE(admiral.savasdurumukontrolsayacbaslatildi->get());
  EXPECT_FALSE(raid.savasdurumukontrolsayacbaslatildi->get());
  EXPECT_FLOAT_EQ(raid.hiz, NpcController::kSpeed);
}

}  // namespace
}  // namespace game
