/*
 * Runs a connected game with a local ship and checks the effects on real ship objects as frames
 * pass. Ships are spawned or taken from the controller, their effect objects are looked up by path
 * below the ship, and the components' values are compared after simulated time. Changes of option
 * or server state are made first, then frames are run so that they can reach the display.
 */
#include "scene/effects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_manager.h"
#include "core/player.h"
#include "core/ship_effects.h"
#include "core/sprite_flash.h"
#include "engine/effects.h"
#include "engine/renderers.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

constexpr std::string_view kFoam = "default/KopukPrefap(Clone)";

class SceneEffectsTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can count on a connected
  // ship.
  void SetUp() override { ASSERT_TRUE(game_.ConnectWithShip()); }
  Player& Other(engine::Vector3 at) {
    Player* ship = game_.SpawnOtherShip(at);
    EXPECT_NE(ship, nullptr);
    return *ship;
  }
  // Gives null for a missing path, which lets the tests check absence as well as presence.
  static engine::GameObject* Child(const Player& ship, std::string_view path) {
    engine::Transform* child = ship.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
  }

  testkit::GameFixture game_;
};

TEST_F(SceneEffectsTest, EveryShipsFoamLeansWithItsTravelUnlessTheWaveOptionWasOffWhenItCame) {
  Player& early = Other({60, 0, 0});
  engine::GameObject* foam = Child(early, kFoam);
  ASSERT_NE(foam, nullptr);
  ASSERT_NE(foam->GetComponent<DalgaEfekti>(), nullptr);
  auto& wake = *foam->GetComponent<engine::ParticleSystem>();
  // The lean comes from the movement between frames, so each move is followed by one frame before
  // the angle is read.
  early.transform().SetPosition(early.transform().position() + engine::Vector3{-3, 3, 0});
  game_.RunFrames(1);
  EXPECT_FLOAT_EQ(wake.main.startRotation, 45 * engine::Mathf::Deg2Rad) << "up and left";
  early.transform().SetPosition(early.transform().position() + engine::Vector3{3, 3, 0});
  game_.RunFrames(1);
  EXPECT_FLOAT_EQ(wake.main.startRotation, 135 * engine::Mathf::Deg2Rad) << "up and right";

  // The option goes off before the second ship arrives, while the first already has its foam; this
  // separates the check at arrival from one made later.
  game_.gm().dalgaEfektiModu = false;
  Player& late = Other({-60, 0, 0});
  EXPECT_EQ(Child(late, kFoam), nullptr);
  EXPECT_NE(Child(early, kFoam), nullptr) << "foam already on the sea stays";
  game_.gm().dalgaEfektiModu = true;
  game_.RunFrames(2);
  EXPECT_EQ(Child(late, kFoam), nullptr) << "switching the option on brings nothing back";

  // What the option's handler makes when it is switched on.
  game_.scene().Instantiate(game_.scene().templates().Get(kKopukTemplate), &Child(late, "default")->transform());
  game_.RunFrames(1);
  engine::GameObject* made = Child(late, kFoam);
  ASSERT_NE(made, nullptr);
  // A move straight down is expected to give 45 degrees, the same as up and left.
  late.transform().SetPosition(late.transform().position() + engine::Vector3{0, -2, 0});
  game_.RunFrames(1);
  EXPECT_FLOAT_EQ(made->GetComponent<engine::ParticleSystem>()->main.startRotation, 45 * engine::Mathf::Deg2Rad)
      << "the template's wake finds its ship too";
}

TEST_F(SceneEffectsTest, TheLocalShipsRingTurnsAndPulsesWithGameTime) {
  game_.RunFor(2.5);
  engine::GameObject* ring = Child(*game_.gm().MyShip, "default/myshipunder");
  ASSERT_TRUE(ring && ring->activeInHierarchy());
  const ShipUnderRotate& turn = *ring->GetComponent<ShipUnderRotate>();
  EXPECT_GT(turn.yRotation, 0);
  // Despite its name, yRotation is compared with the turn about the z axis.
  EXPECT_FLOAT_EQ(ring->transform().eulerZ(), turn.yRotation);
  // The expected alpha is a triangle wave with a period of four seconds: 0 at time 0, 1 at 2
  // seconds and 0 again at 4. At 2.5 seconds r is 1.25, so alpha is 0.75.
  const float r = std::fmod(game_.scene().time().time() * 0.5f, 2.0f);
  EXPECT_NEAR(ring->GetComponent<engine::SpriteRenderer>()->color.a, 1 - std::fabs(r - 1), 1e-5f);
}

TEST_F(SceneEffectsTest, TheSpeedStoneEffectFlashesOnceAndStays) {
  Player& ship = Other({60, 20, 0});
  // The flag is set on the server's copy of the ship, so the effect has to arrive through the
  // network; hence the wait that follows.
  game_.OnServer(ship)->hiztasiaktif = true;
  ASSERT_TRUE(game_.RunUntil([&] { return Child(ship, "HizTasiEfekti(Clone)/Parlama") != nullptr; }));
  EXPECT_NE(Child(ship, "HizTasiEfekti(Clone)/Parlama")->GetComponent<SpriteParlat>(), nullptr);
  game_.RunFor(0.3);
  EXPECT_EQ(Child(ship, "HizTasiEfekti(Clone)/Parlama"), nullptr);
  EXPECT_NE(Child(ship, "HizTasiEfekti(Clone)"), nullptr);
}

}  // namespace
}  // namespace game
