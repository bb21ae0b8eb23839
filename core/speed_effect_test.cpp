/*
 * Runs the effect's start step in a test world, with and without a ship to ride on. The fixture
 * builds the pair and keeps them in Refs, so a test can destroy the ship and still ask about both.
 * One test follows the ship after the start, the other shows the effect only once its ship is
 * missing.
 */
#include "core/speed_effect.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "testing/world.h"

namespace game {
namespace {

class SpeedEffectTest : public testing::Test {
 protected:
  // A ship at (40, 60) heading 30 degrees, and an effect made apart from it;
  // an inactive effect starts once it is shown.
  void Make(bool tellShip, bool active = true) {
    world.Load([&](engine::Scene& s) {
      ship = s.CreateObject("Gemi");
      ship->transform().SetPosition({40, 60, 0});
      ship->transform().SetEulerZ(30);
      effect = s.CreateObject("HizTasiEfekti(Clone)");
      effect->transform().SetPosition({5, 5, 0});
      auto* rider = effect->AddComponent<HizEfektiScript>();
      if (tellShip) rider->AnaGemi = ship;
      effect->SetActive(active);
    });
  }

  testkit::World world;
  engine::Ref<engine::GameObject> ship;
  engine::Ref<engine::GameObject> effect;
};

TEST_F(SpeedEffectTest, TakesTheShipsRotationOnceAndThenTurnsWithIt) {
  Make(true);
  world.Step();
  engine::Transform& t = effect->transform();
  EXPECT_EQ(t.parent(), &ship->transform());
  EXPECT_EQ(t.localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(t.localScale(), engine::Vector3(10, 10, 10));
  EXPECT_FLOAT_EQ(t.eulerZ(), 30);
  // The world angle matches the ship's 30 degrees, so nothing is left over relative to the parent;
  // at 120 the effect therefore reads exactly 120.
  EXPECT_FLOAT_EQ(t.localEulerZ(), 0);
  ship->transform().SetEulerZ(120);
  ship->transform().SetPosition({-10, 20, 0});
  world.Step();
  EXPECT_FLOAT_EQ(t.eulerZ(), 120) << "a child turns with its ship";
  EXPECT_EQ(t.position(), engine::Vector3(-10, 20, 0));
}

TEST_F(SpeedEffectTest, WithoutItsShipItStaysWhereItWasMade) {
  struct Case {
    const char* what;
    bool tellShip;
    bool shipGoneFirst;
  };
  const Case cases[] = {
      {"no ship given", false, false},
      {"the ship went before the effect started", true, true},
  };
  for (const Case& c : cases) {
    // Made inactive so that the start step waits until the ship is gone. Each round points the
    // Refs at a new pair in the same world.
    Make(c.tellShip, false);
    if (c.shipGoneFirst) engine::Destroy(ship.get());
    // Gives the destruction a frame to take effect before the effect is shown.
    world.Step();
    effect->SetActive(true);
    world.Step();
    ASSERT_TRUE(effect) << c.what;
    EXPECT_EQ(effect->transform().parent(), nullptr) << c.what;
    EXPECT_EQ(effect->transform().position(), engine::Vector3(5, 5, 0)) << c.what;
    EXPECT_EQ(effect->transform().localScale(), engine::Vector3(1, 1, 1)) << c.what;
  }
}

}  // namespace
}  // namespace game
