/*
 * Checks the hierarchy and the coordinate conversions together on objects made in a real scene.
 * Paths, indexes and sibling order come first, then re-parenting with world or local values kept,
 * the refusal of cycles, and children following their parent. Expected positions are compared with
 * a small tolerance, since rotation goes through sine and cosine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The scene belongs to the fixture, so the references from Make are used only within one test.
class TransformTest : public ::testing::Test {
 protected:
  Transform& Make(const std::string& name, Transform* parent = nullptr) {
    return world.scene().CreateObject(name, parent)->transform();
  }
  testkit::World world;
};

TEST_F(TransformTest, ChildPathsAndIndexes) {
  Transform& ship = Make("ship");
  Transform& canvas = Make("OyuncuCanvas", &ship);
  Transform& info = Make("OyuncuAdBilgileri", &canvas);
  Transform& name = Make("oyuncuadi", &info);
  Transform& slider = Make("Slider", &info);
  slider.gameObject().SetActive(false);

  EXPECT_EQ(ship.Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi"), &name);
  EXPECT_EQ(ship.Find("OyuncuCanvas/OyuncuAdBilgileri/Slider"), &slider) << "inactive children are found";
  EXPECT_EQ(ship.Find("OyuncuCanvas/missing/oyuncuadi"), nullptr);
  EXPECT_EQ(ship.Find("oyuncuadi"), nullptr) << "a path names direct children only";
  EXPECT_EQ(info.GetChild(1), &slider);
  EXPECT_EQ(slider.GetSiblingIndex(), 1u);
  EXPECT_EQ(&name.root(), &ship);

  LogCapture log;
  // There are two children, so index 2 is the first one out of range.
  EXPECT_EQ(info.GetChild(2), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));

  // The move shifts the other child along: the slider takes index 0 and the name goes from 0 to 1.
  slider.SetAsFirstSibling();
  EXPECT_EQ(info.GetChild(0), &slider);
  EXPECT_EQ(name.GetSiblingIndex(), 1u);
}

struct ParentCase {
  const char* what;
  bool keepWorld;
  Vector3 expectLocal;
  Vector3 expectWorld;
};

// Takes Make and the world from TransformTest and adds the parameter, so each case starts with its
// own scene.
class ReparentTest : public TransformTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(ReparentTest, KeepsWorldOrLocalValues) {
  const ParentCase& c = GetParam();
  Transform& parent = Make("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 1});
  parent.SetLocalEulerZ(90);
  Transform& t = Make("t");
  t.SetPosition({10, 4, 0});
  t.SetParent(&parent, c.keepWorld);
  ExpectNear(t.localPosition(), c.expectLocal);
  ExpectNear(t.position(), c.expectWorld);
  // This must hold in both cases: whichever values were kept, undoing the parent's transform on
  // the world position gives back the local one.
  ExpectNear(parent.InverseTransformPoint(t.position()), t.localPosition());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReparentTest,
                         ::testing::Values(
                             // (10,4) is 4 above the parent; rotated back by 90 and halved: (2, 0).
                             ParentCase{"KeepWorld", true, {2, 0, 0}, {10, 4, 0}},
                             // Local (10,4) scaled to (20,8), rotated to (-8,20), moved by (10,0).
                             ParentCase{"KeepLocal", false, {10, 4, 0}, {2, 20, 0}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TransformTest, KeepingWorldAlsoKeepsRotationAndScale) {
  Transform& parent = Make("parent");
  parent.SetLocalEulerZ(30);
  parent.SetLocalScale({2, 4, 1});
  Transform& t = Make("t");
  t.SetLocalEulerZ(45);
  // The local angle becomes 45 - 30 = 15 and the local scale (0.5, 0.25, 1), which the parent's
  // (2, 4, 1) multiplies back to 1.
  t.SetParent(&parent, true);
  EXPECT_NEAR(t.eulerZ(), 45, 1e-4);
  EXPECT_NEAR(t.localEulerZ(), 15, 1e-4);
  ExpectNear(t.lossyScale(), {1, 1, 1});
  // With no parent the world scale is divided by 1, so the local scale returns to (1, 1, 1).
  t.SetParent(nullptr, true);
  ExpectNear(t.localScale(), {1, 1, 1});
}

TEST_F(TransformTest, ParentingUnderOwnChildIsRefused) {
  Transform& a = Make("a");
  Transform& b = Make("b", &a);
  LogCapture log;
  // Going up from b reaches a, so this would close a loop, and walks to the root such as root()
  // would never end.
  a.SetParent(&b);
  a.SetParent(&a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "under itself"));
}

TEST_F(TransformTest, MovingParentMovesChildren) {
  Transform& ship = Make("ship");
  Transform& ring = Make("ring", &ship);
  ring.SetLocalPosition({0, -1, 0});
  ship.SetPosition({300, 200, 0});
  ExpectNear(ring.position(), {300, 199, 0});
  // Setting a world position on a child changes only its local one: (0,0) less the ship's
  // (300,200) is (-300,-200).
  ring.SetPosition({0, 0, 0});
  ExpectNear(ring.localPosition(), {-300, -200, 0});
}

}  // namespace
}  // namespace engine
