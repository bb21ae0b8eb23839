/*
 * Tests three effects' worth of ship behaviour in a small test world: objects are built in Load,
 * frames run with Step, and the result is read back from the engine components. The wake tests
 * move a ship and read the particle system's start rotation. The ring tests share a fixture that
 * runs game time in exact frames, then read the sprite's alpha and the ring's angles. Expected
 * values sit in case tables, and each failure message names its case or time.
 */
#include "core/ship_effects.h"

#include <gtest/gtest.h>

#include "engine/effects.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/renderers.h"
#include "testing/world.h"

namespace game {
namespace {

// Frames of 1/64 s add up to game times without rounding.
constexpr double kExactFrame = 1.0 / 64;

// Along one axis the sign of the move decides: positive gives 135, negative 45. On a diagonal,
// equal signs give 135 and opposite signs 45, so down and left leans like up and right.
TEST(ParticleDirectionSetter, LeansByTheDirectionOfTheLastMove) {
  struct Case {
    const char* what;
    engine::Vector3 first;
    engine::Vector3 then;
    float angle;
  };
  // In the turning cases the first move sets the other angle, so a setter that ignored the second
  // move would fail. For the kept ones, 0.007 on both axes has a length of about 0.0099, under the
  // dead zone of 0.01, though the two parts add up to 0.014.
  const Case cases[] = {
      {"straight up", {0, -1}, {0, 1}, 135},
      {"straight down", {0, 1}, {0, -1}, 45},
      {"straight right", {0, -1}, {1, 0}, 135},
      {"straight left", {0, 1}, {-1, 0}, 45},
      {"up and right", {0, -1}, {1, 1}, 135},
      {"down and left", {0, -1}, {-1, -1}, 135},
      {"up and left", {0, 1}, {-1, 1}, 45},
      {"down and right", {0, 1}, {1, -1}, 45},
      {"0.005 up keeps the last angle", {0, -1}, {0, 0.005f}, 45},
      {"0.007 on both axes keeps the last angle", {0, 1}, {-0.007f, 0.007f}, 135},
      {"standing still keeps the last angle", {0, -1}, {0, 0}, 45},
      {"just over the dead zone turns", {0, -1}, {0, 0.011f}, 135},
  };
  for (const Case& c : cases) {
    testkit::World world;
    engine::GameObject* ship = nullptr;
    engine::ParticleSystem* wake = nullptr;
    ParticleDirectionSetter* setter = nullptr;
    world.Load([&](engine::Scene& s) {
      ship = s.CreateObject("Ship");
      // Away from the origin, so that a last position wrongly left at zero would show up as a
      // large move in the first frame.
      ship->transform().SetPosition({100, 200, 0});
      // The inner call makes the middle level, which gives Ship/default/Foam, the depth the setter
      // expects.
      engine::GameObject* foam = s.CreateObject("Foam", &s.CreateObject("default", &ship->transform())->transform());
      wake = foam->AddComponent<engine::ParticleSystem>();
      setter = foam->AddComponent<ParticleDirectionSetter>();
    });
    world.Step();
    EXPECT_EQ(wake->main.startRotation, 0) << c.what << ": nothing moved yet";
    for (engine::Vector3 move : {c.first, c.then}) {
      ship->transform().SetPosition(ship->transform().position() + move);
      world.Step();
    }
    EXPECT_EQ(setter->angle, c.angle) << c.what;
    // The setter keeps degrees while the particle system takes radians: 135 becomes about 2.356.
    EXPECT_FLOAT_EQ(wake->main.startRotation, c.angle * engine::Mathf::Deg2Rad) << c.what;
  }
}

// Each object lacks one thing: Loose has a particle system but no ship above it, Bare has a ship
// two levels up but no particle system. The log capture comes before Load so that it already
// listens while the objects are built.
TEST(ParticleDirectionSetter, WithoutAShipAboveOrAParticleSystemItLogsAndStaysStill) {
  engine::LogCapture log;
  testkit::World world;
  engine::GameObject* loose = nullptr;
  world.Load([&](engine::Scene& s) {
    loose = s.CreateObject("Loose");
    loose->AddComponent<engine::ParticleSystem>();
    loose->AddComponent<ParticleDirectionSetter>();
    s.CreateObject("Bare", &s.CreateObject("default", &s.CreateObject("Ship")->transform())->transform())
        ->AddComponent<ParticleDirectionSetter>();
  });
  // The object itself moves, and its rotation must still stay 0: its own movement does not stand
  // in for a ship's.
  loose->transform().SetPosition({0, -5, 0});
  world.Step();
  EXPECT_EQ(loose->GetComponent<engine::ParticleSystem>()->main.startRotation, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loose"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bare"));
}

class RingTest : public testing::Test {
 protected:
  // The active state is set before the component is added, so a ring made inactive does not start
  // until a test shows it. The sprite begins at alpha 1, so a low alpha later on comes from the
  // component.
  ShipUnderRotate& Ring(engine::Scene& s, const char* name, bool active = true) {
    engine::GameObject* ring = s.CreateObject(name);
    ring->AddComponent<engine::SpriteRenderer>()->color = {0, 1, 1, 1};
    ring->SetActive(active);
    return *ring->AddComponent<ShipUnderRotate>();
  }
  static float Alpha(const ShipUnderRotate& ring) { return ring.GetComponent<engine::SpriteRenderer>()->color.a; }
  // Game time moves to `seconds` in exact frames.
  void RunTo(double seconds) {
    while (world.time().timeAsDouble() < seconds - 1e-9) world.Step(kExactFrame);
  }

  testkit::World world;
};

// At the default speed of 0.5 the pulse lasts 4 s: up to 1 at 2 s, back to 0 at 4 s. The late ring
// is shown at 1 s; counting from its own start it would have about 0.5 at 2 s, where the first
// ring has 1.
TEST_F(RingTest, PulsesOnGameTimeSoThatEveryRingIsInStep) {
  ShipUnderRotate* first = nullptr;
  ShipUnderRotate* late = nullptr;
  world.Load([&](engine::Scene& s) {
    first = &Ring(s, "First");
    late = &Ring(s, "Late", false);
  });
  struct Case {
    double at;
    float alpha;
  };
  const Case cases[] = {{1, 0.5f}, {2, 1}, {3, 0.5f}, {4, 0}, {5, 0.5f}, {6, 1}, {8, 0}};
  for (const Case& c : cases) {
    RunTo(c.at);
    EXPECT_NEAR(Alpha(*first), c.alpha, 1e-5f) << "at " << c.at << " s";
    if (c.at == 1) late->gameObject().SetActive(true);
    // At 1 s the late ring has only just been shown and has had no frame yet, so the comparison
    // begins with the next case.
    if (c.at > 1) {
      EXPECT_EQ(Alpha(*late), Alpha(*first)) << "at " << c.at << " s";
    }
  }
  // Only red, green and blue are copied, which leaves the pulsing alpha out of the comparison.
  const engine::Color colour = first->GetComponent<engine::SpriteRenderer>()->color;
  EXPECT_EQ((engine::Color{colour.r, colour.g, colour.b}), (engine::Color{0, 1, 1}));
}

TEST_F(RingTest, ATransparentRingAtTheStartAndAFasterPulse) {
  ShipUnderRotate* ring = nullptr;
  world.Load([&](engine::Scene& s) { ring = &Ring(s, "Ring"); });
  world.Step(kExactFrame);
  EXPECT_NEAR(Alpha(*ring), 0.5f * kExactFrame, 1e-6f) << "rising from 0";
  // Alpha follows from game time and the current speed, not from a running sum, so the new speed
  // acts as if it had held from the start: 0.5 s * 2 = 1, and 1 s * 2 is a full pulse, back at 0.
  ring->alphaSpeed = 2;
  RunTo(0.5);
  EXPECT_NEAR(Alpha(*ring), 1, 1e-5f);
  RunTo(1);
  EXPECT_NEAR(Alpha(*ring), 0, 1e-5f);
}

TEST_F(RingTest, TurnsOnceEveryDurationTiltedTowardsTheCamera) {
  ShipUnderRotate* ring = nullptr;
  engine::GameObject* ship = nullptr;
  world.Load([&](engine::Scene& s) {
    ship = s.CreateObject("Ship");
    ship->transform().SetEulerZ(30);
    ring = &Ring(s, "Ring");
    // The ship heads 30 degrees, so a turn applied in local space would read 120 instead of 90 at
    // 2.5 s.
    ring->transform().SetParent(&ship->transform());
  });
  struct Case {
    double at;
    float turn;
  };
  // A finished turn reads 360, not 0, and the next one counts on from there: 12.5 s is 2.5 s into
  // the second turn, hence 90.
  const Case cases[] = {{2.5, 90}, {5, 180}, {10, 360}, {12.5, 90}, {20, 360}, {21.25, 45}};
  for (const Case& c : cases) {
    RunTo(c.at);
    EXPECT_FLOAT_EQ(ring->yRotation, c.turn) << "at " << c.at << " s";
    EXPECT_FLOAT_EQ(ring->transform().eulerZ(), c.turn) << "the turn is the ring's own, whatever the ship's heading";
    EXPECT_EQ(ring->transform().localEulerX(), 45);
  }
}

}  // namespace
}  // namespace game
