/*
 * Runs small scenes frame by frame to pin down when destruction takes effect and which callbacks
 * it causes. Probes write their callbacks to a shared journal under the name of their object,
 * while Refs show whether a target still lives. The usual pattern is to build, call Destroy, and
 * step the world once so that the queue is processed; raw pointers to the target are not used
 * after that step, only Refs and the journal.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "testing/probe.h"
#include "testing/world.h"

namespace engine {
namespace {

using testkit::CountOf;
using testkit::Journal;
using testkit::Probe;

class DestroyTest : public ::testing::Test {
 protected:
  Probe* Add(const std::string& name, Transform* parent = nullptr) {
    return world.scene().CreateObject(name, parent)->AddComponent<Probe>(journal);
  }
  testkit::World world;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(DestroyTest, DestroyedObjectReadsNullAfterTheFrameAndRunsNothing) {
  Probe* p = Add("ship");
  Ref<GameObject> object(&p->gameObject());
  Ref<Probe> component(p);
  world.Step();

  // Destroy only queues the object, so the Ref still reads true here and turns false in the step
  // that follows.
  Destroy(object);
  EXPECT_TRUE(object) << "an object stays until the end of the frame";
  world.Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CountOf(*journal, "ship.OnDisable"), 1);
  EXPECT_EQ(CountOf(*journal, "ship.OnDestroy"), 1);
  EXPECT_EQ(world.scene().Find("ship"), nullptr);

  // Comparing the journal's whole length catches a callback of whatever kind, not just the ones
  // counted above.
  const std::size_t entries = journal->size();
  world.StepFrames(3);
  EXPECT_EQ(journal->size(), entries) << "a destroyed object ran a step";
}

TEST_F(DestroyTest, DestroyFromInsideItsOwnUpdateFinishesTheFrame) {
  struct SelfDestroy : Component {
    explicit SelfDestroy(int* late) : late(late) {}
    // The queued destruction leaves the running frame intact: LateUpdate still runs once in the
    // first step, and the second step no longer reaches the component.
    void Update() override { Destroy(&gameObject()); }
    void LateUpdate() override { ++*late; }
    int* late;
  };
  int late = 0;
  Ref<SelfDestroy> ref(world.scene().CreateObject("s")->AddComponent<SelfDestroy>(&late));
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(late, 1);
  world.Step();
  EXPECT_EQ(late, 1);
}

struct DelayCase {
  const char* what;
  float timeScale;
  float delay;
  double realSeconds;
  bool aliveAfter;
};

class DestroyDelayTest : public DestroyTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DestroyDelayTest, CountsGameTime) {
  const DelayCase& c = GetParam();
  // Set before Destroy and RunFor, so the entire wait passes at the scaled rate.
  world.time().SetTimeScale(c.timeScale);
  Probe* p = Add("fx");
  Ref<Probe> ref(p);
  Destroy(&p->gameObject(), c.delay);
  world.RunFor(c.realSeconds);
  EXPECT_EQ(static_cast<bool>(ref), c.aliveAfter);
}

// With a delay of 1 s at scale 2, 0.5 real seconds make 1.0 s of game time and the probe is gone,
// while 0.45 make only 0.9 and it lives. At scale 0 game time stands still, so ten real seconds
// change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DestroyDelayTest,
                         ::testing::Values(DelayCase{"before the delay", 1, 1.0f, 0.9, true},
                                           DelayCase{"at the delay", 1, 1.0f, 1.0, false},
                                           DelayCase{"time scale 0 never gets there", 0, 1.0f, 10.0, true},
                                           DelayCase{"time scale 2 halves the wait", 2, 1.0f, 0.5, false},
                                           DelayCase{"time scale 2, not yet", 2, 1.0f, 0.45, true}),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "before the delay" becomes "before_the_delay". The cast is needed
                           // because isalnum is undefined for negative char values.
                           for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST_F(DestroyTest, DestroyTakesTheSubtree) {
  GameObject* ship = world.scene().CreateObject("ship");
  Probe* plate = Add("plate", &ship->transform());
  Ref<Probe> ref(plate);
  Destroy(ship);
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(CountOf(*journal, "plate.OnDestroy"), 1);
  EXPECT_EQ(world.scene().objectCount(), 0u);
}

// A parent may keep a child by detaching it in OnDestroy (a camera that
// follows a ship as its child).
class KeepsCamera : public Component {
 public:
  void OnDestroy() override {
    // The second argument keeps the world position while the parent is removed.
    if (Transform* cam = transform().Find("camera")) cam->SetParent(nullptr, true);
  }
};

TEST_F(DestroyTest, ChildDetachedInOnDestroySurvives) {
  GameObject* ship = world.scene().CreateObject("ship");
  ship->AddComponent<KeepsCamera>();
  ship->transform().SetPosition({100, 50, 0});
  Probe* camera = Add("camera", &ship->transform());
  camera->transform().SetLocalPosition({0, 0, -10});
  Ref<Probe> ref(camera);
  world.Step();

  Destroy(ship);
  world.Step();
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->transform().parent(), nullptr);
  // The ship at (100, 50, 0) plus the local offset (0, 0, -10) gives this position, now held
  // without a parent.
  EXPECT_EQ(ref->transform().position(), (Vector3{100, 50, -10}));
  EXPECT_EQ(CountOf(*journal, "camera.OnDestroy"), 0);
  EXPECT_TRUE(ref->isActiveAndEnabled());
  // Being alive is not enough: the frame steps must go on as well, so exactly one more update is
  // expected from one more step.
  const int updates = ref->updates;
  world.Step();
  EXPECT_EQ(ref->updates, updates + 1);
}

TEST_F(DestroyTest, ComponentRemovedNowOrAtEndOfFrame) {
  Probe* now = Add("a");
  // Both probes sit on one object and log under the same name, so the count of "a.OnDestroy" is
  // checked while the second is still alive.
  Probe* later = now->gameObject().AddComponent<Probe>(journal);
  Ref<Probe> nowRef(now), laterRef(later);
  GameObject& o = now->gameObject();

  world.scene().DestroyImmediate(now);
  EXPECT_FALSE(nowRef);
  EXPECT_EQ(o.GetComponent<Probe>(), later);
  EXPECT_EQ(CountOf(*journal, "a.OnDestroy"), 1);

  Destroy(later);
  // Unlike the component removed by DestroyImmediate, a queued one can still be found until the
  // step.
  EXPECT_EQ(o.GetComponent<Probe>(), later);
  world.Step();
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(o.IsAlive());
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
  GameObject* o = world.scene().CreateObject("o");
  LogCapture log;
  world.scene().DestroyImmediate(&o->transform());
  // Both routes refuse a transform: DestroyImmediate on the spot, and Destroy before anything
  // reaches the queue, so the step has nothing to do.
  Destroy(&o->transform());
  world.Step();
  EXPECT_TRUE(o->IsAlive());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "transform cannot be destroyed"));
}

TEST_F(DestroyTest, NeverWokenComponentGetsNoOnDestroy) {
  Probe* p = Add("hidden");
  journal->clear();
  GameObject* inactive = world.scene().CreateObject("inactive");
  // Must come before AddComponent: on an active object the creation step would run at once, and
  // the probe would then be owed an OnDestroy.
  inactive->SetActive(false);
  inactive->AddComponent<Probe>(journal);
  Destroy(inactive);
  // The contrast case: this object is active, so its probe was woken and does get the callback.
  Destroy(&p->gameObject());
  world.Step();
  EXPECT_EQ(CountOf(*journal, "inactive.OnDestroy"), 0);
  EXPECT_EQ(CountOf(*journal, "hidden.OnDestroy"), 1);
}

TEST_F(DestroyTest, RefsConvertAndCompare) {
  Probe* p = Add("p");
  Ref<Probe> typed(p);
  // A Ref converts to a Ref of a base type and still compares equal to the one it came from.
  Ref<Component> base = typed;
  Ref<Object> any = typed;
  EXPECT_TRUE(base == typed);
  EXPECT_EQ(base.get(), p);
  Ref<Probe> other(Add("q"));
  EXPECT_FALSE(other == typed);
  Destroy(&p->gameObject());
  Destroy(&other->gameObject());
  world.Step();
  EXPECT_FALSE(any);
  // The two differed while their targets lived; equality now comes from both being dead, not from
  // a shared target.
  EXPECT_TRUE(other == typed) << "two dead handles read as the same null";
}

}  // namespace
}  // namespace engine
