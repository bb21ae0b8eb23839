/*
 * Drives whole scenes through simulated frames and checks the clocks that components see. The
 * parameterised test counts fixed steps against game time; the others cover the values read inside
 * a step, the split between scaled and real time, and the refusal of bad settings.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "testing/probe.h"
#include "testing/world.h"

namespace engine {
namespace {

struct FixedCase {
  const char* what;
  double fixedStep;
  float timeScale;
  double frame;
  int frames;
  int expectSteps;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, CountsStepsOfGameTime) {
  const FixedCase& c = GetParam();
  testkit::World world;
  world.time().SetFixedDeltaTime(c.fixedStep);
  world.time().SetTimeScale(c.timeScale);
  auto* p = world.scene().CreateObject("p")->AddComponent<testkit::Probe>(std::make_shared<testkit::Journal>());
  world.StepFrames(c.frames, c.frame);
  EXPECT_EQ(p->fixedUpdates, c.expectSteps);
}

// The count follows scaled time, not frames: one second at double speed is 2 s, so 240 steps.
// Three frames of 1/240 s make 0.0125 s, past the first step at 0.0083 but short of the second at
// 0.0167. Summed frames may round to just under a step's due time, which kTimeSlack absorbs.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(FixedCase{"OneSecondAt60Fps", 1.0 / 120, 1, 1.0 / 60, 60, 120},
                                           FixedCase{"OneSecondAt144Fps", 1.0 / 120, 1, 1.0 / 144, 144, 120},
                                           FixedCase{"OneLongFrame", 1.0 / 120, 1, 1.0, 1, 120},
                                           FixedCase{"FramesShorterThanAStep", 1.0 / 120, 1, 1.0 / 240, 3, 1},
                                           FixedCase{"DoubleSpeed", 1.0 / 120, 2, 1.0 / 60, 60, 240},
                                           FixedCase{"Paused", 1.0 / 120, 0, 1.0 / 60, 60, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TimeTest, DeltaTimeInsideFixedStepIsTheStepLength) {
  struct Reads : Component {
    void FixedUpdate() override { fixedDelta = time().deltaTime(); }
    void Update() override { delta = time().deltaTime(); }
    float fixedDelta = 0, delta = 0;
  };
  testkit::World world;
  world.time().SetFixedDeltaTime(1.0 / 120);
  auto* r = world.scene().CreateObject("r")->AddComponent<Reads>();
  // The frame holds four fixed steps of 1/120 s, yet Update must read the whole 1/30 s, so the
  // fixed step has to be left before it runs.
  world.Step(1.0 / 30);
  EXPECT_FLOAT_EQ(r->fixedDelta, 1.0f / 120);
  EXPECT_FLOAT_EQ(r->delta, 1.0f / 30);
}

TEST(TimeTest, ScaleMovesGameTimeButNotRealTime) {
  testkit::World world;
  world.Step(0.5);
  world.time().SetTimeScale(2);
  world.Step(0.5);
  world.time().SetTimeScale(0);
  world.Step(0.5);
  // Real time moves on without a frame: 1.5 s of frames plus 3 s gives 4.5 s, while the frame
  // count stays 3. Game time is 0.5*1 + 0.5*2 + 0.5*0 = 1.5.
  world.AdvanceReal(3);
  const Time& t = world.time();
  EXPECT_FLOAT_EQ(t.time(), 1.5f);
  EXPECT_FLOAT_EQ(t.deltaTime(), 0);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(t.unscaledTime(), 1.5f);
  EXPECT_FLOAT_EQ(t.realtimeSinceStartup(), 4.5f);
  EXPECT_EQ(t.frameCount(), 3);
}

TEST(TimeTest, BadScaleAndStepAreRefused) {
  testkit::World world;
  world.time().SetTimeScale(-1);
  world.time().SetFixedDeltaTime(0);
  EXPECT_EQ(world.time().timeScale(), 1);
  EXPECT_EQ(world.time().fixedDeltaTime(), 0.02);
}

}  // namespace
}  // namespace engine
