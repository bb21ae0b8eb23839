/*
 * Runs the spawners in a server scene on the world's sea and checks what they make, where it
 * stands and what is said about it. The fixture fills in the callbacks: spawns are noted and
 * passed on to the server, while announcements and chat lines are collected. An announcement is
 * kept with the number of spawns noted before it, which shows the order of the two. Tests of the
 * placement search replace the sea with one of their own, and one of them replays a random seed to
 * know the draws beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "events/chests.h"
#include "engine/tilemap.h"
#include "net/network_identity.h"
#include "npc/npc_classes.h"
#include "npc/npc_spawners.h"
#include "npc/npc_test_world.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"
#include "scene/chests.h"
#include "scene/npc.h"
#include "scene/sailing.h"

namespace game {
namespace {

class NpcSpawnersTest : public NpcTest {
 protected:
  NpcSpawnersTest() {
    engine::GameObject* manager = game_.server().scene().CreateObject("GameManager");
    spawners = manager->AddComponent<NpcSpawners>();
    SetNpcSpawnerTemplates(*spawners, game_.server().scene());
    spawners->tilemap = BuildWorldSea();
    // The name is noted before the server spawns the object, so the list's length at an
    // announcement counts the spawns already begun.
    spawners->spawn = [this](net::NetworkIdentity& identity, std::string_view name) {
      spawned.push_back(std::string(name));
      game_.server().server().Spawn(identity, name);
    };
    spawners->announce = [this](const std::string& text, int32_t type, int32_t number) {
      said.push_back({text, type, number, spawned.size()});
    };
    // The sender's name is dropped and the id joined to the text, which is why the expected chat
    // line ends in a number.
    spawners->chat = [this](const std::string& message, const std::string&, int32_t id) {
      chatted.push_back(message + " from " + std::to_string(id));
    };
  }

  // The cell's centre rather than kNpcAt itself, so that a placed object's position can be
  // compared with it exactly.
  engine::Vector3 Open() { return spawners->tilemap->GetCellCenterWorld(CellOfSea(kNpcAt)); }
  engine::Vector3Int CellOfSea(engine::Vector3 at) { return spawners->tilemap->WorldToCell(at); }
  // A land point of map 3: the centre of its fleet-free square is sea, so a
  // spot far outside the drawn island range serves.
  engine::Vector3 Land() { return {-500, -500, 0}; }

  struct Said {
    std::string text;
    int32_t type, number;
    size_t spawnedBefore;
  };
  NpcSpawners* spawners = nullptr;
  std::vector<std::string> spawned, chatted;
  engine::LogCapture logged;
  std::vector<Said> said;
};

// Takes each boss through a refused and an accepted placement with the same call. On land it must
// return null with no spawn and no announcement; on the open cell it must stand on the centre and
// be announced once.
TEST_F(NpcSpawnersTest, AGivenPositionOnLandDestroysTheBossUnspawnedWithItsLogLine) {
  struct Case {
    const char* what;
    std::function<NpcController*(NpcSpawners&, engine::Vector3)> make;
    const char* log;
  };
  const Case cases[] = {
      {"map admiral", [](NpcSpawners& s, engine::Vector3 at) { return s.DusmanAmiralUret("A", 0, 1, 3, at); },
       "Amiral olusuyorken yok oldu"},
      {"dragon admiral", [](NpcSpawners& s, engine::Vector3 at) { return s.DragonAmiralUret("D", 3, at); },
       "Amiral olusuyorken yok oldu"},
      {"event admiral", [](NpcSpawners& s, engine::Vector3 at) { return s.EventDusmanAmiralUret("E", 3, at); },
       "eventAmiral olusuyorken yok oldu"},
      {"raid admiral", [](NpcSpawners& s, engine::Vector3 at) { return s.RaidMapDusmanAmiralUret("R", 51, at); },
       "raidAmiral olusuyorken yok oldu"},
      {"baron", [](NpcSpawners& s, engine::Vector3 at) { return s.FiloDusmanBaronUret("B", 3, at); },
       "Amiral olusuyorken yok oldu"},
  };
  for (const Case& c : cases) {
    spawned.clear();
    said.clear();
    logged.Clear();
    EXPECT_EQ(c.make(*spawners, Land()), nullptr) << c.what;
    EXPECT_TRUE(spawned.empty()) << c.what;
    EXPECT_TRUE(said.empty()) << c.what;
    EXPECT_TRUE(logged.Contains(engine::LogLevel::Plain, c.log)) << c.what;
    NpcController* boss = c.make(*spawners, Open());
    ASSERT_NE(boss, nullptr) << c.what;
    EXPECT_EQ(boss->transform().position(), Open()) << c.what;
    ASSERT_EQ(said.size(), 1u) << c.what;
    EXPECT_EQ(said[0].type, 1) << c.what;
    EXPECT_EQ(said[0].spawnedBefore, 1u) << c.what << ": announced after the spawn";
  }
  // What is left in the list is the last case's announcement, the baron's, on map 3 with its label
  // 2/1.
  EXPECT_EQ(said[0].text, "Baron 2/1 " + KonumCıktıAl(Open().x, Open().y));
}

// The kind 3 shows in the admiral's id, while the announcement's number is the map, which happens
// to be 3 here too.
TEST_F(NpcSpawnersTest, TheMapAdmiralIsAnnouncedByItsLevelsNameAndIsSetUp) {
  NpcController* admiral = spawners->DusmanAmiralUret("Amiral", 3, 1, 3, Open());
  ASSERT_NE(admiral, nullptr);
  EXPECT_EQ(admiral->maxCan.get(), 600000);
  EXPECT_EQ(admiral->NpcIDCek(), 3);
  EXPECT_EQ(admiral->name(), "Amiral");
  ASSERT_EQ(said.size(), 1u);
  // Finding the word at position 0 tests for a prefix; the rest of the name comes from the name
  // table and is not pinned down here.
  EXPECT_EQ(said[0].text.rfind("Admiral ", 0), 0u) << said[0].text;
  EXPECT_NE(said[0].text.find(" 2/1 "), std::string::npos) << said[0].text;
  EXPECT_EQ(said[0].number, 3);
}

// The Christmas admirals take the names 0 to 47 in turn; a failed placement keeps the next one's.
TEST_F(NpcSpawnersTest, TheChristmasNameCounterWrapsAfter48AndSkipsAFailure) {
  std::vector<int> ids;
  // 49 admirals are one more than the names, so the last shows the return to 0. The refusal comes
  // before the eleventh, and ids[10] still has to be 10.
  for (int i = 0; i < 49; ++i) {
    if (i == 10) {
      EXPECT_EQ(spawners->XmasEventDusmanAmiralUret("X", 3, Land()), nullptr);
    }
    NpcController* admiral = spawners->XmasEventDusmanAmiralUret("X", 3, Open());
    ASSERT_NE(admiral, nullptr);
    ids.push_back(admiral->NpcIDCek());
    EXPECT_EQ(said.back().type, 14);
    EXPECT_EQ(said.back().number, admiral->NpcIDCek());
  }
  for (int i = 0; i < 48; ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], i);
  EXPECT_EQ(ids[48], 0);
}

TEST_F(NpcSpawnersTest, TheSkullAdmiralStandsAtTheCentreOfMap53AndTheSnowmanSpeaksBeforeItIsSpawned) {
  NpcController* skull = spawners->SkullBonesAmiralUret("S", 7);
  ASSERT_NE(skull, nullptr);
  const engine::Vector3 centre = spawners->tilemap->GetCellCenterWorld(CellOfSea(NpcSpawners::kSkullAdmiralAt));
  EXPECT_EQ(skull->transform().position(), centre);
  EXPECT_EQ(said.back().text, "Admiral Skull 4/1") << "the label of the map it was told";

  // Cleared so that a count of 0 spawns before the announcement speaks of the snowman and not of
  // the skull admiral made above.
  said.clear();
  spawned.clear();
  NpcController* snowman = spawners->XmasOzelEventDusmanAmiralUret("Snow", 3);
  ASSERT_NE(snowman, nullptr);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, "Snowman 2/1");
  EXPECT_EQ(said[0].spawnedBefore, 0u) << "announced before it is spawned";
  EXPECT_EQ(chatted, std::vector<std::string>{"Snowman [2/1] from 74685"});
  EXPECT_EQ(spawned.size(), 1u);
}

// Random placement ends on open sea when there is any, and after 100
// draws on whatever the last one gave.
TEST_F(NpcSpawnersTest, RandomPlacementTakesAnOpenCellOrTheHundredthDraw) {
  for (int i = 0; i < 5; ++i) {
    NpcController* bot = spawners->StandartNpcUret("Bot", 3, 2);
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(spawners->IsWalkable(CellOfSea(bot->transform().position())));
    EXPECT_GE(bot->maxCan.get(), 2850);
    EXPECT_LE(bot->maxCan.get(), 3150);
    EXPECT_EQ(bot->gidileceksonkonum->get(), bot->transform().position());
  }
  // A sea of one open cell: the draws almost never find it, yet a place is taken.
  auto nearlyFull = std::make_shared<engine::Tilemap>(spawners->tilemap->CellSize(), spawners->tilemap->Origin());
  const engine::Vector3Int only = CellOfSea(HaritaOrtaNoktasiDondur(3));
  nearlyFull->SetTile(only, true);
  spawners->tilemap = nearlyFull;
  // The place itself is not checked, since it may be the open cell or the land of draw 100; what
  // counts is that the monster is made and spawned.
  NpcController* monster = spawners->DusmanYaratikUret("Monster", 3, 1);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(spawned.back(), kMonsterTemplate);
}

// Each placement draw is a point of the map outside its fleet island; the
// 100th is taken whether it is open or not, and a draw that finds open sea
// ends the search there.
TEST_F(NpcSpawnersTest, RandomPlacementStopsAtTheFirstOpenDrawAndTakesTheHundredthUntested) {
  // The cases rest on this seed and map. The 101st draw must fall in a cell that draws 1 to 99 do
  // not hit, and the 50th and 80th in cells not hit before the 50th, or the search would end
  // sooner. A new seed or map has to keep that.
  constexpr uint32_t kSeed = 24;
  constexpr int kMap = 7;
  engine::Random::InitState(kSeed);
  std::vector<engine::Vector3Int> draws;
  // One draw more than the spawner makes, so that the second case can open a cell the search must
  // not get to.
  for (int i = 0; i < NpcSpawners::kPlacementDraws + 1; ++i) {
    draws.push_back(CellOfSea(FiloAdasiDisindaSpawnKonumDondur(kMap)));
  }
  struct Case {
    const char* what;
    std::vector<size_t> open;  // the draws whose cells are sea
    size_t taken;
  };
  const Case cases[] = {
      {"all land: the hundredth", {}, 99},
      {"only the 101st is sea: still the hundredth", {100}, 99},
      {"the 50th and the 80th are sea: the 50th", {49, 79}, 49},
      {"the first is sea", {0}, 0},
  };
  const std::shared_ptr<engine::Tilemap> world = spawners->tilemap;
  for (const Case& c : cases) {
    // The new sea has the world's cell size and origin, so the recorded cells mean the same places
    // on it; it has no tiles until the loop below sets them.
    auto sea = std::make_shared<engine::Tilemap>(world->CellSize(), world->Origin());
    for (size_t i : c.open) sea->SetTile(draws[i], true);
    spawners->tilemap = sea;
    spawned.clear();
    // The pirate chest draws nothing before its place.
    engine::Random::InitState(kSeed);
    // The same seed makes RandomCell repeat the recorded draws in order, so draws[c.taken] is the
    // cell it has to end on.
    KorsanSandigiKontrol* chest = spawners->KorsanSandikUret("Pirate", kMap);
    ASSERT_NE(chest, nullptr) << c.what;
    EXPECT_EQ(chest->transform().position(), sea->GetCellCenterWorld(draws[c.taken])) << c.what;
    EXPECT_EQ(spawned, std::vector<std::string>{std::string(kPirateChestTemplate)}) << c.what << ": placement never fails";
  }
}

// The four named chests are set up, placed on open sea of their map and
// spawned, silently; the standard chest's roll of 0 to 99 gives every tier.
TEST_F(NpcSpawnersTest, TheNamedChestsAreSetUpAndPlacedAtRandom) {
  struct Case {
    const char* what;
    std::function<ChestBase*(NpcSpawners&)> make;
    std::string_view templateName;
  };
  const Case cases[] = {
      {"standard", [](NpcSpawners& s) { return s.SandikUret("Sandik", 3); }, kChestTemplate},
      {"event", [](NpcSpawners& s) { return s.EtkinlikSandikUret("Sandik", 3); }, kEventChestTemplate},
      {"Christmas", [](NpcSpawners& s) { return s.XmasEventSandikUret("Sandik", 3); }, kXmasChestTemplate},
      {"pirate", [](NpcSpawners& s) { return s.KorsanSandikUret("Sandik", 3); }, kPirateChestTemplate},
  };
  logged.Clear();
  for (const Case& c : cases) {
    spawned.clear();
    ChestBase* chest = c.make(*spawners);
    ASSERT_NE(chest, nullptr) << c.what;
    EXPECT_EQ(chest->gameObject().name(), "Sandik") << c.what;
    EXPECT_EQ(chest->SandikName, "Sandik") << c.what;
    EXPECT_EQ(chest->Sandikharita, 3) << c.what;
    const engine::Vector3 at = chest->transform().position();
    EXPECT_TRUE(spawners->IsWalkable(CellOfSea(at))) << c.what;
    EXPECT_EQ(at, spawners->tilemap->GetCellCenterWorld(CellOfSea(at))) << c.what;
    const engine::Vector2 origin = MapOrigin(3);
    // The drawn point is expected 200 to 2300 from the map's origin, and 25 is allowed for the
    // move to the cell's centre.
    EXPECT_GE(at.x, origin.x + 200 - 25) << c.what;
    EXPECT_LT(at.x, origin.x + 2300 + 25) << c.what;
    EXPECT_EQ(spawned, std::vector<std::string>{std::string(c.templateName)}) << c.what;
  }
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(logged.Lines().empty()) << "the named chests never log";

  std::set<int> tiers;
  // A roll shows one tier, so many are needed to see the three; a tier besides 0, 1 and 2 would
  // fail the comparison as well.
  for (int i = 0; i < 400; ++i) tiers.insert(spawners->SandikUret("Sandik", 3)->sandikID.get());
  EXPECT_EQ(tiers, (std::set<int>{0, 1, 2}));
}

TEST_F(NpcSpawnersTest, TheFortuneChestStandsWhereItIsToldOrIsDestroyedWithItsLogLine) {
  EXPECT_EQ(spawners->ServetSandikUret(Land()), nullptr);
  EXPECT_TRUE(spawned.empty());
  EXPECT_TRUE(logged.Contains(engine::LogLevel::Plain, "servet sandigi olusuyorken yok oldu"));
  // A frame passes so that the destruction has taken effect before the scene is searched.
  game_.RunFrames(1);
  EXPECT_EQ(game_.server().scene().FindObjectsOfType<ServetSandigi>(true).size(), 0u) << "destroyed, not left over";

  // A point 3 and 4 units off the centre is still in the same cell, so the chest has to be moved
  // back to the centre.
  const engine::Vector3 off{Open().x + 3, Open().y - 4, 0};
  ServetSandigi* chest = spawners->ServetSandikUret(off);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->transform().position(), Open()) << "at the centre of its cell";
  EXPECT_EQ(spawned, std::vector<std::string>{std::string(kFortuneChestTemplate)});
  EXPECT_TRUE(said.empty());
}

}  // namespace
}  // namespace game
