/*
 * Checks that instantiating a template gives a separate, named and placed tree each time, and that
 * failures return null with a log line. The fixture registers one template with a component that
 * records what it sees on waking, which lets the tests judge the order of creation afterwards.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

// Checks at creation that the tree around it is complete and named.
class SeesTree : public Component {
 public:
  // Stores what is visible at this moment; the same questions asked later would succeed even if
  // waking had come too early.
  void Awake() override {
    rootName = transform().root().gameObject().name();
    hadChild = transform().Find("default/myshipunder") != nullptr;
    position = transform().position();
  }
  std::string rootName;
  bool hadChild = false;
  Vector3 position;
};

class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ship = world.scene().templates().Register("OyuncuGemi", [](Scene& s) {
      GameObject* root = s.CreateObject("OyuncuGemi");
      // Added before the children exist, so a component woken at once would record hadChild as
      // false.
      root->AddComponent<SeesTree>();
      GameObject* d = s.CreateObject("default", &root->transform());
      s.CreateObject("myshipunder", &d->transform())->transform().SetLocalPosition({0, -1, 0});
      return root;
    });
  }
  testkit::World world;
  Template ship;
};

TEST_F(TemplatesTest, InstantiateNamesTheCloneAndPlacesItInWorldSpace) {
  GameObject* holder = world.scene().CreateObject("holder");
  holder->transform().SetPosition({100, 0, 0});
  GameObject* a = world.scene().Instantiate(ship, {150, 20, 0}, &holder->transform());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "OyuncuGemi(Clone)");
  EXPECT_EQ(a->transform().parent(), &holder->transform());
  EXPECT_EQ(a->transform().position(), (Vector3{150, 20, 0}));
  // The position given is in world space, so under a parent at x = 100 the world value 150 becomes
  // a local 50.
  EXPECT_EQ(a->transform().localPosition(), (Vector3{50, 20, 0}));

  auto* seen = a->GetComponent<SeesTree>();
  // The topmost object is already the holder, so the parent was set before waking.
  EXPECT_EQ(seen->rootName, "holder");
  EXPECT_TRUE(seen->hadChild) << "the creation step ran before the tree was complete";
  EXPECT_EQ(seen->position, (Vector3{150, 20, 0}));
}

TEST_F(TemplatesTest, EveryInstantiateBuildsAFreshTree) {
  GameObject* a = world.scene().Instantiate(ship, {0, 0, 0});
  GameObject* b = world.scene().Instantiate("OyuncuGemi", {1, 0, 0});
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a->transform().Find("default"), b->transform().Find("default"));
  // If the two trees shared children, destroying the first and running a step would take them from
  // the second.
  Destroy(a);
  world.Step();
  EXPECT_NE(b->transform().Find("default/myshipunder"), nullptr);
}

TEST_F(TemplatesTest, InstantiateUnderParentKeepsLocalValues) {
  GameObject* list = world.scene().CreateObject("list");
  list->transform().SetPosition({5, 5, 0});
  GameObject* row = world.scene().Instantiate(ship, &list->transform());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(row->transform().position(), (Vector3{5, 5, 0}));
}

TEST_F(TemplatesTest, UnknownOrEmptyTemplateLogsAndMakesNothing) {
  LogCapture log;
  EXPECT_EQ(world.scene().Instantiate("Nope", {0, 0, 0}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No template named Nope"));
  // This template does have a builder, which returns null; the failure therefore shows only when
  // it runs, and the message comes from Instantiate, not from the lookup.
  Template empty = world.scene().templates().Register("Empty", [](Scene&) { return nullptr; });
  EXPECT_EQ(world.scene().Instantiate(empty, {0, 0, 0}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Empty built nothing"));
  EXPECT_EQ(world.scene().objectCount(), 0u);
}

}  // namespace
}  // namespace engine
