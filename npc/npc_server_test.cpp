/*
 * Checks how an NPC on the server gets its stats, takes damage, dies, comes back and leaves
 * combat. The fixture's Make puts an object from a template into the server's scene and spawns it,
 * and the tests then call the NPC's own methods directly. Game time passes when a test runs frames
 * or seconds, so timers and revival are looked at at chosen moments.
 */
#include <gtest/gtest.h>

#include "engine/tilemap.h"
#include "npc/npc_test_world.h"
#include "sailing/map_layout.h"
#include "scene/sailing.h"

namespace game {
namespace {

TEST(NpcSpawnRatio, RoundsTheSinglePrecisionProductHalfToEven) {
  EXPECT_EQ(SpawnRatioRound(2.5f), 2);
  EXPECT_EQ(SpawnRatioRound(3.5f), 4);
  // An exact 787.5 would go to the even 788, so 787 shows that the single-precision factor leaves
  // the product just short of the half.
  EXPECT_EQ(SpawnRatioRound(1.05f * 750.0f), 787) << "1.05 lies just below itself in single precision";
  EXPECT_EQ(SpawnRatioRound(0.95f * 750.0f), 712);
  // Both quotients are exact halves, so the even neighbour decides: 52.5 goes down to 52 and 47.5
  // goes up to 48.
  EXPECT_EQ(SpawnRatioRound(52500.0f / 1000.0f), 52);
  EXPECT_EQ(SpawnRatioRound(47500.0f / 1000.0f), 48);
}

class NpcServerTest : public NpcTest {
 protected:
  template <class T>
  T& Make(std::string_view templateName) {
    // Spawned, so that it runs as the server's instance.
    engine::GameObject* object = game_.server().scene().Instantiate(templateName, kNpcAt);
    game_.server().server().Spawn(*object->GetComponent<net::NetworkIdentity>(), templateName);
    return *object->GetComponent<T>();
  }
};

TEST_F(NpcServerTest, LevelSetUpByClassWithTheFactor) {
  struct Case {
    const char* shows;
    std::string_view templateName;
    float factor;
    int npcid, map;
    int maxCan, tpOdul, second;  // second: gold, pearls or event points by class
  };
  // Kinds 0 and 21 expect the same numbers, since a kind outside the table falls back to them. The
  // 0.95 row is the raid ship's row scaled: 90000 becomes 85500, 220 becomes 209 and 1700 becomes
  // 1615.
  const Case cases[] = {
      {"standard bot kind 0", kBotTemplate, 1.0f, 0, 3, 1000, 10, 2000},
      {"standard bot outside the table", kBotTemplate, 1.0f, 21, 3, 1000, 10, 2000},
      {"monster Octobus", kMonsterTemplate, 1.0f, 7, 3, 102000, 1734, 275400},
      {"raid ship on map 51", kRaidShipTemplate, 1.0f, 0, 51, 90000, 220, 1700},
      {"raid ship at 0.95", kRaidShipTemplate, 0.95f, 0, 51, 85500, 209, 1615},
  };
  for (const Case& c : cases) {
    NpcController& npc = c.templateName == kBotTemplate       ? static_cast<NpcController&>(Make<BotKontrol>(c.templateName))
                         : c.templateName == kMonsterTemplate ? static_cast<NpcController&>(Make<YaratikKontrol>(c.templateName))
                                                              : Make<RaidMapBotKontrol>(c.templateName);
    npc.DegiskenleriAyarla("npc", c.factor, c.npcid, c.map);
    EXPECT_EQ(npc.maxCan.get(), c.maxCan) << c.shows;
    EXPECT_EQ(npc.Can.get(), c.maxCan) << c.shows;
    EXPECT_EQ(npc.tpOdul, c.tpOdul) << c.shows;
    EXPECT_EQ(npc.paraOdul, c.second) << c.shows;
    EXPECT_EQ(npc.name(), "npc") << c.shows;
  }
  NpcController& spirit = Make<EtkinlikYaratikKontrol>(kEventCreatureTemplate);
  spirit.DegiskenleriAyarla("spirit", 1.05f, 0, 3);
  EXPECT_EQ(spirit.maxCan.get(), 52500);
  EXPECT_EQ(spirit.tpOdul, 787);
  EXPECT_EQ(spirit.inciOdul, 787);
  EXPECT_EQ(spirit.etkinlikPuanOdul, 52);
  NpcController& event = Make<EventBotKontrol>(kEventShipTemplate);
  event.DegiskenleriAyarla("event", 1.05f, 0, 3);
  EXPECT_EQ(event.maxCan.get(), 210000);
  EXPECT_EQ(event.etkinlikPuanOdul, 210);
  EXPECT_EQ(event.bronzOdul, 21000);
  NpcController& leo = Make<BonusMapNpc>(kBonusShipTemplate);
  // Stored ahead of the set-up, the order BonusDusmanHaritaGemiUret keeps too.
  leo.yapilanBonusHarita = 2;
  leo.DegiskenleriAyarla("leo", 1, 10, 101);
  EXPECT_EQ(leo.maxCan.get(), 24500000);
  EXPECT_EQ(leo.hasar, 17500);
}

// Damage is recorded per player; at 0 the NPC dies and is revived 3 s later
// on open sea of its map with fresh stats.
TEST_F(NpcServerTest, DamageDeathAndRevivalOnOpenSea) {
  Connect(kShipAt, 3);
  BotKontrol& bot = Make<BotKontrol>(kBotTemplate);
  // The spawners hand an NPC its sea; this bot is made without them, so the test supplies the sea
  // on which the revival finds a place.
  bot.serverTilemap = BuildWorldSea();
  bot.DegiskenleriAyarla("bot", 1, 2, 3);
  game_.RunFrames(1);
  Player* killer = game_.OnServer(*gm().MyShip);
  killer->oyuncununid.Set(77);
  bot.SonSaldiranOyuncuDegerAta(&killer->gameObject());
  bot.NpcninCaniniAzalt(1000);
  bot.NpcninCaniniAzalt(2500);
  // The hits are summed as dealt, 1000 + 2500, with no cut at the health that was left.
  EXPECT_EQ(bot.oyuncuHasarKaydi[77], 3500);
  EXPECT_TRUE(bot.gemiOldumu);
  game_.RunFor(3.1);
  EXPECT_FALSE(bot.gemiOldumu);
  // The revived bot's health is 3000 times a factor from 0.95 to 1.05, hence 2850 to 3150.
  EXPECT_GE(bot.maxCan.get(), 2850);
  EXPECT_LE(bot.maxCan.get(), 3150);
  EXPECT_TRUE(bot.oyuncuHasarKaydi.empty());
  EXPECT_TRUE(bot.serverTilemap->HasTile(bot.serverTilemap->WorldToCell(bot.transform().position())));
  EXPECT_EQ(bot.gidileceksonkonum->get(), bot.transform().position());
}

TEST_F(NpcServerTest, TheCombatTimerClearsTheFlagAfterAWholeQuietWindow) {
  BotKontrol& bot = Make<BotKontrol>(kBotTemplate);
  bot.DegiskenleriAyarla("bot", 1, 0, 3);
  bot.savasdurumukontrolsayacbaslatildi->Set(true);
  bot.StartCoroutine(bot.SavasDurumuKontrolSayaci());
  // The times fit a window of 10 s: the hit at 5 s spoils the first window, looked at just after
  // 10 s, and the second passes quietly before 20.1 s.
  game_.RunFor(5);
  bot.NpcninCaniniAzalt(10);
  game_.RunFor(5.1);
  EXPECT_TRUE(bot.savasdurumukontrolsayacbaslatildi->get()) << "health changed inside the window";
  game_.RunFor(10);
  EXPECT_FALSE(bot.savasdurumukontrolsayacbaslatildi->get());
  EXPECT_EQ(bot.sonsaldiranoyuncu.get(), nullptr);
}

}  // namespace
}  // namespace game
