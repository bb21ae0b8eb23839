/*
 * Drives coroutines through a scene and judges them by two traces: a stage counter on the
 * component and a flag set when a coroutine frame is destroyed. A test starts a routine, whose
 * first step runs inside StartCoroutine, then advances the world and checks the stage. The flag
 * covers what the counter cannot show, that a stopped frame was torn down and not merely left
 * asleep.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

// Sets a flag when the routine frame that holds it is torn down.
struct Sentinel {
  // Must outlive the frame, because the destructor writes through it. The fixture's world is
  // destroyed after a test's locals, so there the routine has to end before the test returns.
  bool* gone;
  ~Sentinel() { *gone = true; }
};

class Runner : public Component {
 public:
  // Calling this only creates the frame, since initial_suspend suspends; the body begins when the
  // routine is started. From a stage of 0, a stage of 1 means it is waiting and 2 that the wait is
  // over.
  template <class W>
  Routine Await(W wait) {
    ++stage;
    co_await std::move(wait);
    ++stage;
  }
  Routine Forever(bool* gone) {
    // The loop below has no exit, so this goes only when the frame is destroyed from outside.
    Sentinel s{gone};
    for (;;) {
      ++stage;
      co_await NextFrame{};
    }
  }
  Routine StopsItself() {
    ++stage;
    // The frame is still executing here, and C++ allows only a suspended coroutine to be
    // destroyed, so its teardown has to wait for the co_await below. The second increment must not
    // run.
    StopAllCoroutines();
    co_await NextFrame{};
    ++stage;
  }
  Routine HidesItsObject() {
    ++stage;
    gameObject().SetActive(false);
    co_await NextFrame{};
    ++stage;
  }
  Routine Throws() {
    // Waiting first moves the throw out of StartCoroutine and into a later frame, so the caller
    // still gets a valid handle.
    co_await NextFrame{};
    throw std::runtime_error("broken");
  }
  Routine Done() {
    ++stage;
    co_return;
  }
  int stage = 0;
};

class RoutineTest : public ::testing::Test {
 protected:
  testkit::World world;
  Runner* runner = world.scene().CreateObject("runner")->AddComponent<Runner>();
};

struct WaitCase {
  const char* what;
  float timeScale;
  bool realtime;
  float seconds;
  double runFor;
  bool resumed;
};

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsInGameOrRealTime) {
  const WaitCase& c = GetParam();
  testkit::World world;
  auto* runner = world.scene().CreateObject("runner")->AddComponent<Runner>();
  world.time().SetTimeScale(c.timeScale);
  if (c.realtime) {
    runner->StartCoroutine(runner->Await(WaitForSecondsRealtime{c.seconds}));
  } else {
    runner->StartCoroutine(runner->Await(WaitForSeconds{c.seconds}));
  }
  EXPECT_EQ(runner->stage, 1) << "the first step runs at once";
  world.RunFor(c.runFor);
  EXPECT_EQ(runner->stage, c.resumed ? 2 : 1);
}

// Cases sit close to either side of the due time: at scale 2, 0.45 real seconds make 0.9 game
// seconds and the wait holds, while 0.5 make exactly 1 and it ends. In RealTimeIgnoresScaleTwo,
// 0.6 real seconds would be 1.2 game seconds, so counting the wrong clock would show.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaitTest,
    ::testing::Values(WaitCase{"GameTimeNotYet", 1, false, 1, 0.95, false},
                      WaitCase{"GameTimeDue", 1, false, 1, 1.0, true},
                      WaitCase{"GameTimeHeldByScaleZero", 0, false, 1, 30, false},
                      WaitCase{"GameTimeHalvedByScaleTwo", 2, false, 1, 0.5, true},
                      WaitCase{"GameTimeScaleTwoNotYet", 2, false, 1, 0.45, false},
                      WaitCase{"RealTimeUnderScaleZero", 0, true, 1, 1.0, true},
                      WaitCase{"RealTimeUnderScaleZeroNotYet", 0, true, 1, 0.95, false},
                      WaitCase{"RealTimeIgnoresScaleTwo", 2, true, 1, 0.6, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoutineTest, RealTimeWithoutFramesResumesOnTheNextFrame) {
  runner->StartCoroutine(runner->Await(WaitForSecondsRealtime{5}));
  // Moves the clock without running a frame: the wait is now due, but the routine is resumed only
  // by a frame.
  world.AdvanceReal(5);
  EXPECT_EQ(runner->stage, 1);
  world.Step();
  EXPECT_EQ(runner->stage, 2);
}

TEST_F(RoutineTest, EveryWaitLastsAtLeastUntilTheNextFrame) {
  struct Case {
    const char* what;
    std::function<Routine(Runner&)> make;
  };
  const Case cases[] = {
      {"next frame", [](Runner& r) { return r.Await(NextFrame{}); }},
      {"zero seconds", [](Runner& r) { return r.Await(WaitForSeconds{0}); }},
      {"until already true", [](Runner& r) { return r.Await(WaitUntil{[] { return true; }}); }},
      {"while already false", [](Runner& r) { return r.Await(WaitWhile{[] { return false; }}); }},
  };
  for (const Case& c : cases) {
    runner->stage = 0;
    runner->StartCoroutine(c.make(*runner));
    EXPECT_EQ(runner->stage, 1) << c.what;
    world.Step();
    EXPECT_EQ(runner->stage, 2) << c.what;
  }
}

TEST_F(RoutineTest, ConditionWaitsFollowThePredicate) {
  bool flag = false;
  runner->StartCoroutine(runner->Await(WaitUntil{[&] { return flag; }}));
  world.StepFrames(3);
  EXPECT_EQ(runner->stage, 1);
  flag = true;
  world.Step();
  EXPECT_EQ(runner->stage, 2);

  // The flag is still true here, so WaitWhile holds from its first check.
  runner->stage = 0;
  runner->StartCoroutine(runner->Await(WaitWhile{[&] { return flag; }}));
  world.StepFrames(3);
  EXPECT_EQ(runner->stage, 1);
  flag = false;
  world.Step();
  EXPECT_EQ(runner->stage, 2);
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
  bool goneA = false, goneB = false;
  Coroutine a = runner->StartCoroutine(runner->Forever(&goneA));
  Coroutine b = runner->StartCoroutine(runner->Forever(&goneB));
  ASSERT_TRUE(a);
  EXPECT_NE(a, b);
  runner->StopCoroutine(a);
  EXPECT_TRUE(goneA) << "the stopped frame was not torn down";
  EXPECT_FALSE(goneB);
  // Both routines share the counter, which is 2 here. One frame adds 1 for b alone; if a had
  // survived, it would reach 4.
  const int stage = runner->stage;
  world.Step();
  EXPECT_EQ(runner->stage, stage + 1);
  runner->StopAllCoroutines();
  EXPECT_TRUE(goneB);
}

struct OwnerCase {
  const char* what;
  std::function<void(Runner&, Scene&)> stopOwner;
};

class RoutineOwnerTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(RoutineOwnerTest, RoutinesStopWithTheirOwner) {
  testkit::World world;
  GameObject* parent = world.scene().CreateObject("parent");
  auto* runner = world.scene().CreateObject("runner", &parent->transform())->AddComponent<Runner>();
  bool gone = false;
  runner->StartCoroutine(runner->Forever(&gone));
  GetParam().stopOwner(*runner, world.scene());
  // Destroy takes effect at the end of a frame, so the flag is read only after stepping. The
  // runner may be gone by then and must not be touched.
  world.StepFrames(2);
  EXPECT_TRUE(gone);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwnerTest,
    ::testing::Values(OwnerCase{"Deactivated", [](Runner& r, Scene&) { r.gameObject().SetActive(false); }},
                      OwnerCase{"ParentDeactivated",
                                [](Runner& r, Scene&) { r.transform().parent()->gameObject().SetActive(false); }},
                      OwnerCase{"Disabled", [](Runner& r, Scene&) { r.SetEnabled(false); }},
                      OwnerCase{"ObjectDestroyed", [](Runner& r, Scene&) { Destroy(&r.gameObject()); }},
                      OwnerCase{"ComponentRemoved", [](Runner& r, Scene& s) { s.DestroyImmediate(&r); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoutineTest, ReactivationDoesNotRestartStoppedRoutines) {
  bool gone = false;
  runner->StartCoroutine(runner->Forever(&gone));
  runner->gameObject().SetActive(false);
  runner->gameObject().SetActive(true);
  const int stage = runner->stage;
  world.StepFrames(2);
  EXPECT_EQ(runner->stage, stage);
}

TEST_F(RoutineTest, RoutineMayStopItselfOrHideItsObject) {
  runner->StartCoroutine(runner->StopsItself());
  world.StepFrames(2);
  EXPECT_EQ(runner->stage, 1);

  runner->stage = 0;
  runner->StartCoroutine(runner->HidesItsObject());
  // Active again before the next frame runs, so a stage of 1 shows that the routine was ended and
  // not just paused.
  runner->gameObject().SetActive(true);
  world.StepFrames(2);
  EXPECT_EQ(runner->stage, 1);
}

TEST_F(RoutineTest, RoutineStartedAtCreationKeepsRunning) {
  struct Watchdog : Runner {
    void Awake() override { StartCoroutine(Await(WaitForSeconds{0.5f})); }
  };
  Watchdog* dog = nullptr;
  world.Load([&](Scene& s) { dog = s.CreateObject("dog")->AddComponent<Watchdog>(); });
  EXPECT_EQ(dog->stage, 1);
  world.RunFor(0.5);
  EXPECT_EQ(dog->stage, 2);
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
  runner->gameObject().SetActive(false);
  LogCapture log;
  EXPECT_FALSE(runner->StartCoroutine(runner->Done()));
  // A routine that finishes at once gives an empty handle too; the stage of 0 shows that this body
  // never began.
  EXPECT_EQ(runner->stage, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Routine not started"));
}

TEST_F(RoutineTest, FinishedOrFailedRoutinesEnd) {
  EXPECT_FALSE(runner->StartCoroutine(runner->Done())) << "finished in its first step";
  EXPECT_EQ(runner->stage, 1);
  LogCapture log;
  Coroutine bad = runner->StartCoroutine(runner->Throws());
  EXPECT_TRUE(bad);
  // The first frame throws and logs; the second checks that the ended routine is not resumed
  // again.
  world.StepFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
}

TEST_F(RoutineTest, SceneTearDownReleasesSuspendedFrames) {
  bool gone = false;
  {
    testkit::World other;
    auto* r = other.scene().CreateObject("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Forever(&gone));
    other.Step();
  }
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace engine
