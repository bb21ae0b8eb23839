/*
 * Checks when the scene calls a component's steps: wake and enable at creation or activation,
 * start before the first update, then the fixed, update and late passes of a frame. Probes write
 * the steps they receive into a journal shared with the test, and the tests compare that journal
 * after loading, stepping, deactivating, reparenting or disabling. The last tests cover look-ups
 * by name, tag and type.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "testing/probe.h"
#include "testing/world.h"

namespace engine {
namespace {

using testkit::CountOf;
using testkit::IndexOf;
using testkit::Journal;
using testkit::Probe;

class LifecycleTest : public ::testing::Test {
 protected:
  Probe* Add(Scene& s, const std::string& name, Transform* parent = nullptr) {
    return s.CreateObject(name, parent)->AddComponent<Probe>(journal);
  }
  testkit::World world;
  // Destroyed before world, being declared after it; shared ownership keeps the entries alive for
  // probes that still hold the pointer.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// A component that reads, at start, what another object set at creation.
class Reader : public Component {
 public:
  void Start() override {
    GameObject* other = scene().Find("late");
    // The tag matches only if the Awake on late has already run, although the reader's own object
    // was created first.
    seen = other && other->GetComponent<Probe>() != nullptr && other->tag() == "set-in-awake";
  }
  bool seen = false;
};

class TagInAwake : public Component {
 public:
  void Awake() override { gameObject().SetTag("set-in-awake"); }
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
  Reader* reader = nullptr;
  world.Load([&](Scene& s) {
    reader = s.CreateObject("early")->AddComponent<Reader>();
    Add(s, "a");
    GameObject* late = s.CreateObject("late");
    late->AddComponent<Probe>(journal);
    late->AddComponent<TagInAwake>();
    // Inside a load, components are queued rather than woken, so the journal must still be empty
    // here.
    EXPECT_TRUE(journal->empty()) << "creation steps ran during the load";
  });
  // early is absent because Reader writes nothing to the journal.
  EXPECT_EQ(*journal, (Journal{"a.Awake", "a.OnEnable", "late.Awake", "late.OnEnable"}));

  world.Step();
  EXPECT_TRUE(reader->seen);
  EXPECT_LT(IndexOf(*journal, "late.Awake"), IndexOf(*journal, "a.Start"));
  EXPECT_LT(IndexOf(*journal, "late.Start"), IndexOf(*journal, "a.Update"));
}

// A probe with a start order of its own.
class OrderedProbe : public Probe {
 public:
  OrderedProbe(std::shared_ptr<Journal> journal, int order) : Probe(std::move(journal)), order_(order) {}
  int StartOrder() const override { return order_; }

 private:
  int order_;
};

TEST_F(LifecycleTest, StartOrderComesBeforeCreationOrder) {
  world.Load([&](Scene& s) {
    s.CreateObject("plain")->AddComponent<Probe>(journal);
    s.CreateObject("last")->AddComponent<OrderedProbe>(journal, 5);
    s.CreateObject("first")->AddComponent<OrderedProbe>(journal, -10);
    s.CreateObject("also plain")->AddComponent<Probe>(journal);
  });
  journal->clear();
  world.Step();
  Journal starts;
  for (const std::string& entry : *journal) {
    if (entry.ends_with(".Start")) starts.push_back(entry);
  }
  // Start order sorts first: -10 runs before the two plain probes and 5 after them. The plain ones
  // tie and keep their creation order, because the sort is stable.
  EXPECT_EQ(starts, (Journal{"first.Start", "plain.Start", "also plain.Start", "last.Start"}));
}

TEST_F(LifecycleTest, LoadReplacesThePreviousContent) {
  world.Load([&](Scene& s) { Add(s, "old"); });
  world.Step();
  world.Load([&](Scene& s) { Add(s, "new"); });
  EXPECT_EQ(world.scene().Find("old"), nullptr);
  EXPECT_EQ(CountOf(*journal, "old.OnDestroy"), 1);
  EXPECT_NE(world.scene().Find("new"), nullptr);
}

TEST_F(LifecycleTest, FrameRunsStartFixedUpdateLateInOrder) {
  // With the fixed step equal to the frame step, each Step call here runs exactly one FixedUpdate.
  world.time().SetFixedDeltaTime(1.0 / 60);
  Add(world.scene(), "p");
  journal->clear();
  world.Step(1.0 / 60);
  EXPECT_EQ(*journal, (Journal{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  journal->clear();
  world.Step(1.0 / 60);
  EXPECT_EQ(*journal, (Journal{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

class Spawner : public Component {
 public:
  explicit Spawner(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
  void Update() override {
    // Runs in the middle of the Update pass, outside a load, so the new probe is woken inside this
    // call. The check keeps it to one child.
    if (!spawned) spawned = scene().CreateObject("child")->AddComponent<Probe>(journal);
  }
  std::shared_ptr<Journal> journal;
  Probe* spawned = nullptr;
};

TEST_F(LifecycleTest, ComponentMadeDuringAFrameWakesAtOnceAndStartsNextFrame) {
  auto* spawner = world.scene().CreateObject("spawner")->AddComponent<Spawner>(journal);
  world.Step();
  ASSERT_NE(spawner->spawned, nullptr);
  // The child misses the rest of its first frame: the Update pass took its count beforehand, and
  // LateUpdate skips components that have not started.
  EXPECT_EQ(*journal, (Journal{"child.Awake", "child.OnEnable"}));
  world.Step();
  EXPECT_EQ(CountOf(*journal, "child.Start"), 1);
  EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnlyWhenActivated) {
  GameObject* o = nullptr;
  world.Load([&](Scene& s) {
    o = s.CreateObject("sleeper");
    // Deactivated before the probe is added, so the end of the load finds the object inactive and
    // leaves the probe asleep.
    o->SetActive(false);
    o->AddComponent<Probe>(journal);
  });
  world.StepFrames(3);
  EXPECT_TRUE(journal->empty());
  o->SetActive(true);
  EXPECT_EQ(*journal, (Journal{"sleeper.Awake", "sleeper.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatedSubtreeStopsButStaysReachable) {
  GameObject* parent = world.scene().CreateObject("parent");
  Probe* child = Add(world.scene(), "child", &parent->transform());
  world.Step();
  journal->clear();

  parent->SetActive(false);
  EXPECT_EQ(*journal, (Journal{"child.OnDisable"}));
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  // Only the parent's own flag changed; the child is inactive through its parent.
  EXPECT_TRUE(child->gameObject().activeSelf());
  const int updates = child->updates;
  const int fixedUpdates = child->fixedUpdates;
  world.StepFrames(3);
  EXPECT_EQ(child->updates, updates);
  EXPECT_EQ(child->fixedUpdates, fixedUpdates);

  Ref<Probe> ref(child);
  EXPECT_TRUE(ref);
  EXPECT_EQ(parent->transform().Find("child"), &child->transform());
  EXPECT_EQ(world.scene().Find("child"), nullptr) << "scene-wide look-up sees active objects only";
  child->Update();  // code may still call its methods
  EXPECT_EQ(child->updates, updates + 1);

  journal->clear();
  parent->SetActive(true);
  world.Step();
  EXPECT_EQ(journal->front(), "child.OnEnable");
  EXPECT_EQ(CountOf(*journal, "child.Update"), 1);
  EXPECT_EQ(CountOf(*journal, "child.Start"), 0) << "Start runs once only";
}

TEST_F(LifecycleTest, ReparentingUnderInactiveObjectDisables) {
  GameObject* hidden = world.scene().CreateObject("hidden");
  hidden->SetActive(false);
  Probe* p = Add(world.scene(), "p");
  journal->clear();
  // Activity depends on the ancestors, so moving under an inactive parent disables p and moving
  // back to the root enables it, though its own flag does not change.
  p->transform().SetParent(&hidden->transform());
  EXPECT_EQ(*journal, (Journal{"p.OnDisable"}));
  p->transform().SetParent(nullptr);
  EXPECT_EQ(journal->back(), "p.OnEnable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameSteps) {
  Probe* p = Add(world.scene(), "p");
  world.Step();
  p->SetEnabled(false);
  EXPECT_EQ(journal->back(), "p.OnDisable");
  world.StepFrames(2);
  // The single update is from the step before it was disabled.
  EXPECT_EQ(p->updates, 1);
  p->SetEnabled(true);
  world.Step();
  EXPECT_EQ(p->updates, 2);
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
  Add(world.scene(), "on");
  // Deactivated before the journal is cleared, so its OnDisable does not show up below.
  Add(world.scene(), "off")->gameObject().SetActive(false);
  journal->clear();
  // No frame has run, so this also shows that pause and quit reach live components that have not
  // started yet.
  world.scene().ApplicationPause(true);
  world.scene().ApplicationPause(false);
  world.scene().ApplicationQuit();
  EXPECT_EQ(*journal, (Journal{"on.Pause", "on.Resume", "on.Quit"}));
}

TEST_F(LifecycleTest, LookUpsByNameAndTag) {
  Scene& s = world.scene();
  GameObject* a = s.CreateObject("ship");
  a->SetTag("npcgemi");
  GameObject* b = s.CreateObject("ship2");
  b->SetTag("npcgemi");
  GameObject* c = s.CreateObject("ship3");
  c->SetTag("npcgemi");
  c->SetActive(false);
  GameObject* plate = s.CreateObject("plate", &a->transform());

  EXPECT_EQ(s.Find("ship"), a);
  EXPECT_EQ(s.Find("ship/plate"), plate);
  EXPECT_EQ(s.Find("/ship/plate"), plate);
  EXPECT_EQ(s.Find("/plate"), nullptr) << "a leading slash starts at the root";
  EXPECT_EQ(s.FindWithTag("npcgemi"), a);
  // c is left out because it is inactive, while RootObjects below still lists it; plate is missing
  // there because it has a parent.
  EXPECT_EQ(s.FindGameObjectsWithTag("npcgemi"), (std::vector<GameObject*>{a, b}));
  EXPECT_EQ(s.FindWithTag("NPCGEMI"), nullptr) << "tags compare case-sensitively";
  EXPECT_EQ(s.RootObjects(), (std::vector<GameObject*>{a, b, c}));
}

class Base : public Component {};
class Derived : public Base {};

TEST_F(LifecycleTest, GetComponentFindsDerivedTypes) {
  GameObject* o = world.scene().CreateObject("o");
  EXPECT_EQ(o->GetComponent<Base>(), nullptr);
  Derived* d = o->AddComponent<Derived>();
  EXPECT_EQ(o->GetComponent<Base>(), d);
  EXPECT_EQ(o->GetComponent<Transform>(), &o->transform());
  Derived* d2 = o->AddComponent<Derived>();
  // Components come back in the order they were added, including two of the same type.
  EXPECT_EQ(o->GetComponents<Base>(), (std::vector<Base*>{d, d2}));
  EXPECT_EQ(d->GetComponent<Derived>(), d);

  GameObject* hidden = world.scene().CreateObject("hidden");
  Derived* d3 = hidden->AddComponent<Derived>();
  hidden->SetActive(false);
  // Inactive objects are left out unless the argument is true.
  EXPECT_EQ(world.scene().FindObjectsOfType<Base>(), (std::vector<Base*>{d, d2}));
  EXPECT_EQ(world.scene().FindObjectsOfType<Base>(true), (std::vector<Base*>{d, d2, d3}));
}

}  // namespace
}  // namespace engine
