#include <gtest/gtest.h>

#include "engine/engine_loop.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Sleeping moves the manual clock, so the loop is paced without waiting.
class ClockSleeper : public Sleeper {
 public:
  explicit ClockSleeper(ManualClock& clock) : clock_(clock) {}
  void SleepFor(double seconds) override {
    slept += seconds;
    clock_.Advance(seconds);
  }
  double slept = 0;

 private:
  ManualClock& clock_;
};

// Each frame costs a set amount of real time.
class Busy : public Component {
 public:
  explicit Busy(ManualClock& clock) : clock_(clock) {}
  void Update() override { clock_.Advance(cost); }
  double cost = 0.004;

 private:
  ManualClock& clock_;
};

struct LoopFixture : ::testing::Test {
  ManualClock clock;
  Scene scene{clock};
  ClockSleeper sleeper{clock};
  int rate = 50;
  Engine engine{scene, clock, sleeper, [this] { return rate; }};
  Busy* busy = scene.CreateObject("busy")->AddComponent<Busy>(clock);
};

TEST_F(LoopFixture, HoldsTheTargetFrameRate) {
  int frames = 0;
  engine.Run([&] { return ++frames <= 11; });
  EXPECT_EQ(scene.time().frameCount(), 11);
  // The first frame has no previous one; the other ten take 1/50 s each.
  EXPECT_NEAR(scene.time().timeAsDouble(), 10.0 / 50, 1e-9);
  EXPECT_NEAR(scene.time().unscaledDeltaTime(), 1.0 / 50, 1e-6);
  EXPECT_NEAR(sleeper.slept, 11 * (1.0 / 50 - 0.004), 1e-9);
}

TEST_F(LoopFixture, NoLimitNeverSleepsAndAStallIsCapped) {
  rate = 0;
  engine.RunFrame();
  clock.Advance(30);
  engine.RunFrame();
  EXPECT_EQ(sleeper.slept, 0);
  EXPECT_NEAR(scene.time().deltaTime(), Engine::kMaxFrameTime, 1e-6);
}

TEST_F(LoopFixture, SlowFrameIsNotPaddedOut) {
  busy->cost = 0.05;
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(sleeper.slept, 0);
  EXPECT_NEAR(scene.time().unscaledDeltaTime(), 0.05, 1e-9);
}

}  // namespace
}  // namespace engine
