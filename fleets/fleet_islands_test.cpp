// The island owners, the tower page, and the islands' server half.
#include "fleets/fleet_test_world.h"

#include "engine/scene.h"
#include "testing/world.h"

namespace game {
namespace {

// Covers both ends of the islands: the owner table and tower page a client shows, through
// FleetTest, and the server half, through a fixture with a small scene of its own. The client
// tests feed replies of odd lengths and look at what changed and what stayed. The server tests
// call the component directly, or start its coroutines and step the clock with RunFor to just
// before and just after the moment something is due.
TEST_F(FleetTest, OwnersFillASixteenEntryTableWhateverLengthArrives) {
  game_.server().Reply<&ShipFleet::MiniMapFiloGuncelleDonus>(OnServer(), std::vector<std::string>{"", "", "Wolves"},
                                                             std::vector<int32_t>{0, 0, kOwnFleet});
  game_.RunFrames(4);
  std::array<int, 16> expected{};
  expected[2] = kOwnFleet;
  EXPECT_EQ(gm().MapFiloIdleri, expected);
  EXPECT_EQ(gm().miniMapFiloAdlari[2]->text, "Wolves");
  // A marker in the last label: the 20 names sent next must reach it, and the empty list after
  // that must leave it alone.
  gm().miniMapFiloAdlari[15]->text = "kept";
  screen().MiniMapKlanlariniYazdir(std::vector<std::string>(20, "Orcs"), std::vector<int32_t>(20, 9));
  expected.fill(9);
  EXPECT_EQ(gm().MapFiloIdleri, expected) << "only 16 islands exist";
  EXPECT_EQ(gm().miniMapFiloAdlari[15]->text, "Orcs");
  screen().MiniMapKlanlariniYazdir({}, {4});
  expected.fill(0);
  expected[0] = 4;
  EXPECT_EQ(gm().MapFiloIdleri, expected) << "the entries that did not come are no one's";
  EXPECT_EQ(gm().miniMapFiloAdlari[15]->text, "Orcs") << "labels that did not come stay";
}

TEST_F(FleetTest, TheTowerPageOffersTheGradesAboveTheOneStanding) {
  const struct {
    const char* what;
    // Counts from 0, so grade 1 is 0 and -1 means nothing stands.
    int32_t standing;
    // The banned case has -1 standing, which alone would offer all three grades, so only the ban
    // can hide them.
    bool banned;
    std::array<bool, 3> offered;
  } cases[] = {{"grade 1 stands", 0, false, {false, true, true}}, {"grade 2 stands", 1, false, {false, false, true}},
               {"grade 3 stands", 2, false, {false, false, false}}, {"nothing stands", -1, false, {true, true, true}},
               {"a banned place", -1, true, {false, false, false}}};
  for (size_t p = 0; p < std::size(cases); ++p) {
    std::vector<int32_t> grades(std::size(cases));
    std::vector<bool> bans(std::size(cases));
    for (size_t q = 0; q < std::size(cases); ++q) {
      grades[q] = cases[q].standing;
      bans[q] = cases[q].banned;
    }
    // Switched on first, so that a hidden button is the doing of the call below.
    for (auto& button : screen().filoKuleYukseltButonObje) button->SetActive(true);
    screen().FiloKulelerGosterMenuDuzenle(grades, "30000000", bans, "5");
    for (size_t g = 0; g < 3; ++g) {
      EXPECT_EQ(screen().filoKuleYukseltButonObje[3 * p + g]->activeSelf(), cases[p].offered[g]) << cases[p].what << " " << g;
    }
    // Button 33 belongs to the place at index 11, and only five places were sent.
    EXPECT_TRUE(screen().filoKuleYukseltButonObje[3 * 11]->activeSelf()) << "a place the reply leaves out stays";
  }
  EXPECT_EQ(screen().filoKasasindakiPara->text, "30.000.000");
}

// The server half needs no client: a scene of its own on a manual clock.
class FleetIslandsServerTest : public ::testing::Test {
 protected:
  FleetIslandsServerTest() {
    world.Load([](engine::Scene& scene) { scene.CreateObject("Sunucu")->AddComponent<FleetIslandsServer>(); });
  }
  FleetIslandsServer& server() { return *world.scene().Find("Sunucu")->GetComponent<FleetIslandsServer>(); }

  testkit::World world;
};

TEST_F(FleetIslandsServerTest, ThePresenceTestReachesNinetyUnitsFromTheIslandCentre) {
  // On map 5 a y of 6712 is 90 from the centre and inside, 6713 is 91 and outside, and 90 in z
  // counts the same. Map 3 is no island and is measured from -1000, -1000, so y -950 is 50 away.
  // Map 20 is the last island; 21 gets the fallback point, far from the spot tried.
  const struct {
    engine::Vector3 at;
    int map;
    bool on;
  } cases[] = {{{786, 6712, 0}, 5, true},   {{786, 6713, 0}, 5, false}, {{786, 6622, 90}, 5, true},
               {{786, 6622, 0}, 3, false},  {{-1000, -950, 0}, 3, true}, {{19494, 24711, 0}, 20, true},
               {{19494, 24711, 0}, 21, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(FleetIslandsServer::FiloAdasindaOyuncuVarmi(c.at, c.map), c.on) << c.at.x << "," << c.at.y << " map " << c.map;
  }
  EXPECT_EQ(FleetIslandsServer::FiloBaronSpawnKonumDondur(5), (engine::Vector3{640, 6730, 0}));
  // Map 19 is entry 14 of the spawn table; map 3 below has no entry and gets the last one.
  EXPECT_EQ(FleetIslandsServer::FiloBaronSpawnKonumDondur(19), (engine::Vector3{12395, 25810, 0}));
  EXPECT_EQ(FleetIslandsServer::FiloBaronSpawnKonumDondur(3), (engine::Vector3{19630, 24575, 0}));
}

TEST_F(FleetIslandsServerTest, ABanLiftsAfterHalfAnHourOnlyForTheFleetStillHoldingTheIsland) {
  FleetIslandsServer& s = server();
  s.miniMapFiloKuleDikmeYasagi[2][4] = true;
  s.miniMapFiloKuleDikmeYasagi[3][4] = true;
  s.MapFiloIdleri[2] = kOwnFleet;
  s.MapFiloIdleri[3] = kOwnFleet;
  // Map 7 is island 2 and map 8 is island 3, matching the indexes set above.
  s.StartCoroutine(s.FiloKuleDikmeYasakAc(7, kOwnFleet, 4));
  s.StartCoroutine(s.FiloKuleDikmeYasakAc(8, kOwnFleet, 4));
  // Slot 12 is out of range, so this one must end without touching the table.
  s.StartCoroutine(s.FiloKuleDikmeYasakAc(8, kOwnFleet, 12));
  // The owner changes once the coroutines already hold kOwnFleet, so the check after the wait has
  // to see 9.
  s.MapFiloIdleri[3] = 9;
  world.RunFor(1799, 1);
  EXPECT_TRUE(s.miniMapFiloKuleDikmeYasagi[2][4]);
  world.RunFor(2, 1);
  EXPECT_FALSE(s.miniMapFiloKuleDikmeYasagi[2][4]);
  EXPECT_TRUE(s.miniMapFiloKuleDikmeYasagi[3][4]) << "the island changed hands";
}

TEST_F(FleetIslandsServerTest, ABuiltTowerStandsOnItsPlaceOnlyForAKnownGradeAndPlace) {
  FleetIslandsServer& s = server();
  // Slot 2 is place 3, the one built below.
  s.filoKuleKonum[0][2] = {866, 6696, 0};
  s.filoKuleler = {engine::Template("kule1", [](engine::Scene& sc) { return sc.CreateObject("kule1"); })};
  std::vector<std::pair<int, int>> setUp;
  s.setUpTower = [&](engine::GameObject&, int map, int place) { setUp.emplace_back(map, place); };
  EXPECT_FALSE(s.FiloKulesiBuilt(1, 0, 3)) << "no template for grade 2";
  // Island 16 and, in the next line, place 13 are each one past the last.
  EXPECT_FALSE(s.FiloKulesiBuilt(0, 16, 3));
  EXPECT_FALSE(s.FiloKulesiBuilt(0, 0, 13));
  ASSERT_TRUE(s.FiloKulesiBuilt(0, 0, 3));
  ASSERT_TRUE(s.mapFiloAdalarObje[0][2]);
  EXPECT_EQ(s.mapFiloAdalarObje[0][2]->transform().localPosition(), (engine::Vector3{866, 6696, 0}));
  // Four builds were tried and one set-up ran, so the refused ones never reached the callback.
  EXPECT_EQ(setUp, (std::vector<std::pair<int, int>>{{5, 3}}));
}

// The countdown announces every 10 s from its start value and spawns once
// the value is 1 or less; the first wait is 1 s.
TEST_F(FleetIslandsServerTest, TheBaronCountdownAnnouncesThenSpawns) {
  // From 5, the 5 is announced at 1 s and -5 spawns at 11 s. From 1 it spawns at 1 s unannounced.
  // From 60 there are six announcements, so the spawn comes at 1 + 6 * 10 = 61 s.
  const struct {
    int start;
    std::vector<int> announced;
    double spawnAfter;
  } cases[] = {{5, {5}, 11}, {1, {}, 1}, {60, {60, 50, 40, 30, 20, 10}, 61}};
  for (const auto& c : cases) {
    FleetIslandsServer* s = &server();
    // The callbacks set in the round before captured locals that are gone by now, so no coroutine
    // of that round may run on.
    s->StopAllCoroutines();
    std::vector<int> announced;
    std::vector<std::string> texts;
    // Stays at -1 when nothing spawns, which fails the time check.
    double spawnedAt = -1;
    const double start = world.scene().time().timeAsDouble();
    s->DuyuruYazdir = [&](const std::string& text, int type, int n) {
      EXPECT_EQ(type, 12);
      texts.push_back(text);
      announced.push_back(n);
    };
    s->FiloDusmanBaronUret = [&](const std::string&, int map, engine::Vector3) {
      EXPECT_EQ(map, 10);
      spawnedAt = world.scene().time().timeAsDouble() - start;
    };
    s->StartCoroutine(s->FiloBaronGeriSayim(c.start, "Baron", 10, {}));
    // Steps of 0.05 s keep the measured time within the 0.1 s allowed below.
    world.RunFor(c.spawnAfter + 1, 0.05);
    EXPECT_EQ(announced, c.announced) << c.start;
    EXPECT_NEAR(spawnedAt, c.spawnAfter, 0.1) << c.start;
    if (!texts.empty()) {
      EXPECT_EQ(texts[0], "Baron [5/2] ");
    }
  }
}

}  // namespace
}  // namespace game
