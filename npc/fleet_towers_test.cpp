#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/collider.h"
#include "engine/ui_slider.h"
#include "fleets/fleets.h"
#include "npc/fleet_towers.h"
#include "npc/npc_test_world.h"
#include "sailing/projectiles.h"
#include "scene/fleet_tower_objects.h"

namespace game {
namespace {

constexpr int32_t kOwnFleet = 5, kAlly = 6, kStranger = 9;
// Place 1 of the island of map 7 (index 2), and a point of map 7's sea.
constexpr engine::Vector3 kMap7Tower{13872, 6509, 0};
constexpr engine::Vector3 kMap7Sea{13000, 6500, 0};

class FleetTowerTest : public NpcTest {
 protected:
  FleetTowerTest() { RegisterFleetTowerTemplates(game_.server().scene()); }

  // The local ship's map and fleet as the server sets them, and its rank as
  // the sign-in reply leaves it.
  Player& Be(int map, int32_t fleet, int32_t rank = 4) {
    if (!gm().MyShip) Connect(kMap7Sea, map);
    Player& ship = *gm().MyShip;
    game_.OnServer(ship)->harita.Set(static_cast<uint8_t>(map));
    game_.OnServer(ship)->oyuncununklanid.Set(fleet);
    game_.RunFrames(2);
    ship.oyuncununklanuyetagid = rank;
    return ship;
  }
  FiloKuleSaldiri* Tower(engine::Vector3 at = kMap7Tower, int grade = 0) {
    FiloKuleSaldiri* copy = game_.SpawnFromServer<FiloKuleSaldiri>(kFleetTowerGrades[grade].templateName, at, {}, &onServer);
    return copy;
  }
  std::string Label(const FiloKuleSaldiri& tower) {
    return tower.transform().Find(kNpcNameLabel)->gameObject().GetComponent<engine::Label>()->text;
  }
  void Owners(int map, int32_t owner, const std::string& name) {
    gm().MapFiloIdleri[static_cast<size_t>(map - 5)] = owner;
    gm().miniMapFiloAdlari[static_cast<size_t>(map - 5)]->text = name;
  }

  FiloKuleSaldiri* onServer = nullptr;
};

// The owner is the one of the tower's own island, green for the own fleet or
// an ally, red for any other and for an island nobody holds, whichever map
// the viewer is on.
TEST_F(FleetTowerTest, TheOwnerLabelIsColouredByFriendshipWithTheTowersOwnIsland) {
  struct Case {
    const char* shows;
    int viewerMap;
    int32_t viewerFleet, owner;
    std::vector<int> allies;
    std::string label;
  };
  const Case cases[] = {
      {"own fleet", 7, kOwnFleet, kOwnFleet, {}, "<color=green>Sea Wolves</color> Fleet Tower"},
      {"an ally", 7, kOwnFleet, kAlly, {kStranger, kAlly}, "<color=green>Sea Wolves</color> Fleet Tower"},
      {"a stranger", 7, kOwnFleet, kStranger, {kAlly}, "<color=red>Sea Wolves</color> Fleet Tower"},
      {"nobody's island to a ship without a fleet", 7, 0, 0, {}, "<color=red>Sea Wolves</color> Fleet Tower"},
      {"viewer on map 3, below the islands", 3, kOwnFleet, kOwnFleet, {}, "<color=green>Sea Wolves</color> Fleet Tower"},
      {"viewer on the team map", 53, kOwnFleet, kStranger, {}, "<color=red>Sea Wolves</color> Fleet Tower"},
      {"viewer on map 8 sees map 7's owner", 8, kOwnFleet, kOwnFleet, {}, "<color=green>Sea Wolves</color> Fleet Tower"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Be(c.viewerMap, c.viewerFleet);
    gm().SetAllies(c.allies);
    Owners(7, c.owner, "Sea Wolves");
    Owners(8, kStranger, "Pirates");
    FiloKuleSaldiri* tower = Tower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(Label(*tower), c.label);
  }
}

// Only the server keeps the place marker; the bar follows the health by the
// NPC colours, exactly half keeping the colour shown.
TEST_F(FleetTowerTest, AClientDropsThePlaceMarkerAndShowsTheHealthBar) {
  Be(7, kOwnFleet);
  FiloKuleSaldiri* tower = Tower();
  ASSERT_NE(tower, nullptr);
  game_.RunFrames(1);
  EXPECT_EQ(tower->transform().Find("KuleYeri"), nullptr);
  EXPECT_NE(onServer->transform().Find("KuleYeri"), nullptr);
  EXPECT_EQ(tower->canslider->maxValue(), 6000000);
  struct Step {
    int32_t can;
    engine::Color fill;
  };
  const Step steps[] = {{3000001, kNpcBarGreen}, {3000000, kNpcBarGreen}, {2999999, kNpcBarYellow},
                        {3000000, kNpcBarYellow}, {1499999, kNpcBarRed}, {6000000, kNpcBarGreen}};
  for (const Step& step : steps) {
    onServer->Can.Set(step.can);
    game_.RunFrames(2);
    EXPECT_EQ(tower->canslider->value(), static_cast<float>(step.can));
    EXPECT_EQ(tower->canImage->color, step.fill) << step.can;
  }
}

TEST_F(FleetTowerTest, TheCannonballBroadcastLaunchesATowerShotOnlyWithATarget) {
  Be(7, kOwnFleet);
  ASSERT_NE(Tower(), nullptr);
  auto balls = [this] { return game_.scene().FindObjectsOfType<GulleHareket>().size(); };
  game_.server().Broadcast<&FiloKuleSaldiri::RpcGulleYarat>(*onServer, engine::Ref<engine::GameObject>(), int32_t{8000},
                                                            false);
  game_.RunFrames(1);
  EXPECT_EQ(balls(), 0u);
  engine::GameObject* target = &game_.OnServer(*gm().MyShip)->gameObject();
  game_.server().Broadcast<&FiloKuleSaldiri::RpcGulleYarat>(*onServer, engine::Ref<engine::GameObject>(target),
                                                            int32_t{8000}, true);
  game_.RunFrames(1);
  GulleHareket* ball = nullptr;
  for (GulleHareket* found : game_.scene().FindObjectsOfType<GulleHareket>()) ball = found;
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->hedef.get(), &gm().MyShip->gameObject());
  EXPECT_EQ(ball->hasar, 8000);
  EXPECT_TRUE(ball->npcAtisi);
  EXPECT_TRUE(ball->kalkanaktiflikdurumu);
}

// The trigger by the island offers the tower page to a leader, co-leader or
// officer of the fleet holding the island of the map the ship is on; a map
// without an island, a ship without a fleet and a plain member get nothing.
TEST_F(FleetTowerTest, TheIslandTriggerOffersThePageToTheOwningFleetsOfficersOnly) {
  struct Case {
    const char* shows;
    int32_t rank, fleet;
    int map;
    int32_t owner;
    bool offered;
  };
  const Case cases[] = {
      {"leader", 1, kOwnFleet, 7, kOwnFleet, true},
      {"co-leader", 2, kOwnFleet, 7, kOwnFleet, true},
      {"officer", 3, kOwnFleet, 7, kOwnFleet, true},
      {"member", 4, kOwnFleet, 7, kOwnFleet, false},
      {"no rank told", 0, kOwnFleet, 7, kOwnFleet, false},
      {"another fleet's island", 1, kOwnFleet, 7, kStranger, false},
      {"no fleet on nobody's island", 1, 0, 7, 0, false},
      {"first island map", 1, kOwnFleet, 5, kOwnFleet, true},
      {"last island map", 1, kOwnFleet, 20, kOwnFleet, true},
      {"map 4, below the islands", 1, kOwnFleet, 4, kOwnFleet, false},
      {"map 21, past them", 1, kOwnFleet, 21, kOwnFleet, false},
      {"the team map", 1, kOwnFleet, 53, kOwnFleet, false},
  };
  FleetScreen& fleets = *FleetScreen::Of(gm());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Player& ship = Be(c.map, c.fleet, c.rank);
    gm().MapFiloIdleri.fill(kStranger);
    if (c.map >= 5 && c.map <= 20) gm().MapFiloIdleri[static_cast<size_t>(c.map - 5)] = c.owner;
    // The trigger of map 7's island, which the ship sails into and out of.
    engine::GameObject* island = game_.scene().Find("FiloAdaTetikleri/Ada7");
    ASSERT_NE(island, nullptr);
    ship.transform().SetPosition(island->transform().position());
    game_.RunFrames(2);
    EXPECT_EQ(gm().KuleAcObje->activeSelf(), c.offered);
    fleets.filoKulelerCanvasObje->SetActive(true);
    ship.transform().SetPosition(kMap7Sea);
    game_.RunFrames(2);
    EXPECT_FALSE(gm().KuleAcObje->activeSelf());
    EXPECT_FALSE(fleets.filoKulelerCanvasObje->activeSelf());
  }
}

class FleetTowerServerTest : public FleetTowerTest {
 protected:
  // A tower of the server's, spawned, and the island owners its warning
  // names.
  FiloKuleSaldiri& ServerTower(int grade = 0) {
    auto* islands = game_.server().scene().CreateObject("Adalar")->AddComponent<FleetIslandsServer>();
    islands->MapFiloIdleri[2] = 42;
    Tower(kMap7Tower, grade);
    onServer->DegiskenleriAyarla(7, 1);
    onServer->announce = [this](const std::string& text, int32_t type, int32_t number) {
      warnings.emplace_back(text, type, number);
    };
    return *onServer;
  }
  Player& Attacker(engine::Vector3 offset) {
    Player* copy = game_.SpawnOtherShip(kMap7Tower + offset, [](Player& p) {
      p.MaksCan.Set(1000);
      p.Can.Set(1000);
    });
    return *game_.OnServer(*copy);
  }
  float Now() { return game_.server().scene().time().time(); }
  // Long waits in quarter seconds, which the one-second steps fall on exactly.
  void Pass(double seconds) { game_.RunFrames(static_cast<int>(seconds * 4), 0.25); }

  std::vector<std::tuple<std::string, int32_t, int32_t>> warnings;
};

// A target is kept for 20 shots while it lives within range; one that dies
// or sails off gives way to the next attacker without a fresh count.
TEST_F(FleetTowerServerTest, TheTowerKeepsItsTargetForTwentyShotsWhileItLivesInRange) {
  Be(7, kOwnFleet);
  FiloKuleSaldiri& tower = ServerTower();
  Player& a = Attacker({20, 0, 0});
  Player& b = Attacker({0, 20, 0});
  Player& c = Attacker({-20, 0, 0});
  auto attack = [&](Player& by) { tower.SonSaldiranOyuncuDegerAta(&by.gameObject()); };
  attack(a);
  EXPECT_EQ(tower.sonsaldiranoyuncuscript.get(), &a);
  tower.kacKezAtesEdecek = 19;
  attack(b);
  EXPECT_EQ(tower.sonsaldiranoyuncuscript.get(), &a) << "19 shots";
  tower.kacKezAtesEdecek = 20;
  attack(b);
  EXPECT_EQ(tower.sonsaldiranoyuncuscript.get(), &b) << "the 20th shot frees the tower";
  EXPECT_EQ(tower.kacKezAtesEdecek, 0);
  tower.kacKezAtesEdecek = 7;
  b.Can.Set(0);
  attack(c);
  EXPECT_EQ(tower.sonsaldiranoyuncuscript.get(), &c) << "a dead target";
  EXPECT_EQ(tower.kacKezAtesEdecek, 7);
  c.transform().SetPosition(kMap7Tower + engine::Vector3{tower.menzil, 0, 0});
  attack(a);
  EXPECT_EQ(tower.sonsaldiranoyuncuscript.get(), &a) << "a target at the edge of range";
  EXPECT_EQ(tower.kacKezAtesEdecek, 7);

  tower.GulleHasarVer(&a.gameObject(), -5);
  EXPECT_EQ(a.Can.get(), 1000);
  tower.GulleHasarVer(&a.gameObject(), 300);
  EXPECT_EQ(a.Can.get(), 700);
  EXPECT_EQ(a.SonHasarAlinanZamani, Now());
  EXPECT_EQ(a.sonsaldiranoyuncu.get(), &tower.gameObject());
}

TEST_F(FleetTowerServerTest, ATeamTowerNeverTurnsOnItsOwnSide) {
  Be(7, kOwnFleet);
  SkullFiloKuleSaldiri* copy = game_.SpawnFromServer<SkullFiloKuleSaldiri>(kTeamTowerTemplate, kMap7Tower);
  ASSERT_NE(copy, nullptr);
  game_.RunFrames(1);
  EXPECT_EQ(copy->transform().Find("KuleYeri"), nullptr);
  SkullFiloKuleSaldiri* tower = nullptr;
  for (auto* found : game_.server().scene().FindObjectsOfType<SkullFiloKuleSaldiri>()) tower = found;
  ASSERT_NE(tower, nullptr);
  tower->DegiskenleriAyarla(1);
  Player& same = Attacker({20, 0, 0});
  Player& other = Attacker({0, 20, 0});
  Player& other2 = Attacker({-20, 0, 0});
  same.hangitakim.Set(true);
  auto attack = [&](Player& by) { tower->SonSaldiranOyuncuDegerAta(&by.gameObject()); };
  attack(same);
  EXPECT_EQ(tower->sonsaldiranoyuncuscript.get(), nullptr) << "own side, no target yet";
  attack(other);
  EXPECT_EQ(tower->sonsaldiranoyuncuscript.get(), &other);
  attack(other2);
  EXPECT_EQ(tower->sonsaldiranoyuncuscript.get(), &other) << "alive and in range";
  other.Can.Set(0);
  attack(same);
  EXPECT_EQ(tower->sonsaldiranoyuncuscript.get(), &other) << "own side, even with a dead target";
  attack(other2);
  EXPECT_EQ(tower->sonsaldiranoyuncuscript.get(), &other2);
}

// The watch, once a second: a hit tower at or below 95 % warns its fleet,
// again only after 180 s; a minute without damage starts the repair, 360 a
// second for a 6M tower, and a fresh hit stops it after one more step.
TEST_F(FleetTowerServerTest, TheWatchWarnsEveryThreeMinutesAndRepairsAfterAMinuteAlone) {
  Be(7, kOwnFleet);
  FiloKuleSaldiri& tower = ServerTower();
  tower.StartCoroutine(tower.KuleHasarKontrolSayaci());
  auto hit = [&](int32_t can) {
    tower.Can.Set(can);
    tower.kulemizHasarAldi = Now();
  };
  hit(5700001);
  Pass(5);
  EXPECT_TRUE(warnings.empty()) << "above 95 %";
  hit(5700000);
  Pass(1.25);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], std::make_tuple(std::string("7"), int32_t{2}, int32_t{42}));
  for (int i = 0; i < 5; ++i) {
    Pass(35);
    hit(5700000);
  }
  EXPECT_EQ(warnings.size(), 1u) << "less than 180 s after the warning";
  Pass(6);
  EXPECT_EQ(warnings.size(), 2u) << "more than 180 s after it";

  Pass(53);
  EXPECT_FALSE(tower.TamirBasladi);
  EXPECT_EQ(tower.Can.get(), 5700000);
  Pass(2.5);
  EXPECT_TRUE(tower.TamirBasladi);
  const int32_t before = tower.Can.get();
  Pass(10);
  EXPECT_EQ(tower.Can.get() - before, 3600);

  hit(tower.Can.get());
  const int32_t hitAt = tower.Can.get();
  Pass(1.25);
  EXPECT_FALSE(tower.TamirBasladi);
  Pass(30);
  EXPECT_EQ(tower.Can.get() - hitAt, 360) << "the step the stopped repair was waiting for";
}

TEST_F(FleetTowerServerTest, ARepairEndsAtTheMaximum) {
  Be(7, kOwnFleet);
  FiloKuleSaldiri& tower = ServerTower();
  tower.Can.Set(5999900);
  tower.TamirBasladi = true;
  tower.StartCoroutine(tower.TamirDevam());
  game_.RunFor(1.05);
  EXPECT_EQ(tower.Can.get(), 6000000);
  tower.Can.Set(5000000);
  game_.RunFor(3);
  EXPECT_EQ(tower.Can.get(), 5000000) << "the routine ended";
}

TEST_F(FleetTowerServerTest, TheRemovalTakesTheTowerFromEveryClientAfterOneAndAHalfSeconds) {
  Be(7, kOwnFleet);
  FiloKuleSaldiri& tower = ServerTower();
  const uint32_t netId = tower.netId();
  tower.destroyOnServer = [this](FiloKuleSaldiri& t) {
    game_.server().server().Destroy(*t.GetComponent<net::NetworkIdentity>());
  };
  tower.StartCoroutine(tower.KuleOldur());
  auto onClient = [&] {
    for (FiloKuleSaldiri* found : game_.scene().FindObjectsOfType<FiloKuleSaldiri>(true)) {
      if (found->netId() == netId) return true;
    }
    return false;
  };
  game_.RunFor(1.4);
  EXPECT_TRUE(onClient());
  game_.RunFor(0.2);
  EXPECT_FALSE(onClient());
}

}  // namespace
}  // namespace game
