#include <gtest/gtest.h>

#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "npc/fleet_towers.h"
#include "npc/npc_controller.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

// Place 1 of map 5's island.
constexpr engine::Vector3 kMap5Tower{722, 6691, 0};

class StandinTowersTest : public StandinClientTest {
 protected:
  game::FiloKuleSaldiri* TowerSeen() {
    for (auto* tower : client.scene().FindObjectsOfType<game::FiloKuleSaldiri>()) {
      if (engine::Vector3::Distance(tower->transform().position(), kMap5Tower) < 1) return tower;
    }
    return nullptr;
  }
  // Both copies of the local ship at `at`.
  void Place(engine::Vector3 at) {
    game::Player& ship = *gm()->MyShip;
    if (auto* identity = server->scripted().server().FindSpawned(ship.netId())) identity->transform().SetPosition(at);
    ship.transform().SetPosition(at);
  }
};

// A ship of map 5 meets the island's first tower with its owner label, and
// the tower answers a shot with one of its own.
TEST_F(StandinTowersTest, ATowerOnMapFiveShowsItsLabelTakesAShotAndFiresBack) {
  Start(5);
  game::FiloKuleSaldiri* tower = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (tower = TowerSeen()) != nullptr; }));
  const auto* label = tower->transform().Find(game::kNpcNameLabel)->gameObject().GetComponent<engine::Label>();
  EXPECT_EQ(label->text, "<color=red></color> Fleet Tower") << "an island nobody holds yet";
  const int32_t full = tower->Can.get();
  EXPECT_EQ(full, 6000000);

  Place(kMap5Tower + engine::Vector3{60, 0, 0});
  const int32_t health = gm()->MyShip->Can.get();
  cannon().gulleYarat(&tower->gameObject(), 0);
  ASSERT_TRUE(RunUntil([&] { return tower->Can.get() < full; }));
  EXPECT_EQ(tower->Can.get(), full - StandinServer::kCannonDamage);
  ASSERT_TRUE(RunUntil([&] { return gm()->MyShip->Can.get() < health; }));
  EXPECT_EQ(gm()->MyShip->Can.get(), health - 8000);
  EXPECT_TRUE(log.Contains("captain hits the tower 1 of map 5 for 1000"));
}

}  // namespace
}  // namespace standin
