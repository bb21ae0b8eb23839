/*
 * Checks which boxes a ray hits, in what order and how far away. The fixture builds a world with
 * one camera at z = -10 looking along z, and the tests add boxes and aim at them with simulated
 * clicks. A ray therefore passes through the camera's conversions before it reaches the cast,
 * except where a test writes the ray out by hand. Expected distances follow from the near plane
 * and the box sizes, so changing the fixture's numbers changes them too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  RaycastTest() {
    InputFeeder(world.scene().input()).SetScreenSize(800, 600);
    GameObject* o = world.scene().CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    camera->orthographicSize = 30;
    // Puts the start of click rays at z = -10 + 1 = -9, which the expected distances count from.
    camera->nearClipPlane = 1;
  }
  // The default size reaches 5 to each side in x and y and 1 in z, so a box at z = 0 has its near
  // face at z = -1.
  BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size = {10, 10, 2}) {
    GameObject* o = world.scene().CreateObject(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  // A click at the screen point of (x, y) in the world.
  Ray ClickAt(float x, float y) {
    const Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    return camera->ScreenPointToRay(screen);
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->name());
    return names;
  }
  testkit::World world;
  Camera* camera = nullptr;
};

// Near faces lie at z = 19, -1 and -3, which from -9 gives 28, 8 and 6. The box "elsewhere" spans
// x from 35 to 45 and is missed at x = 2. Creation order differs from distance order, so a sorted
// result would fail here.
TEST_F(RaycastTest, AllHitsCarryTheirDistanceFromTheNearPlane) {
  Box("deep", {0, 0, 20});
  Box("sea", {0, 0, 0}, {100, 100, 2});
  Box("ship", {3, 3, -2});
  Box("elsewhere", {40, 0, 0});
  const auto hits = Physics::RaycastAll(world.scene(), ClickAt(2, 2));
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"deep", "sea", "ship"})) << "in scene order";
  // The ray starts at z = -9; each box is entered at its near face.
  EXPECT_NEAR(hits[0].distance, 28, 1e-4);
  EXPECT_NEAR(hits[1].distance, 8, 1e-4);
  EXPECT_NEAR(hits[2].distance, 6, 1e-4);
  EXPECT_NEAR(hits[2].point.z, -3, 1e-4);
  EXPECT_NEAR(hits[2].point.x, 2, 1e-3);

  const auto nearest = Physics::Raycast(world.scene(), ClickAt(2, 2));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->collider->name(), "ship");
}

TEST_F(RaycastTest, OfEquallyNearHitsTheFirstInSceneOrderIsTheNearest) {
  GameObject* fleet = world.scene().CreateObject("fleet");
  BoxCollider* first = Box("first", {0, 0, 0});
  BoxCollider* second = Box("second", {1, 0, 0});
  // Parenting "second" before "first" reverses their creation order, which shows that the order of
  // children decides. Both boxes cover x = 0.5 and have the same near face.
  second->transform().SetParent(&fleet->transform());
  first->transform().SetParent(&fleet->transform());
  EXPECT_EQ(Names(Physics::RaycastAll(world.scene(), ClickAt(0.5f, 0))),
            (std::vector<std::string>{"second", "first"}));
  EXPECT_EQ(Physics::Raycast(world.scene(), ClickAt(0.5f, 0))->collider->name(), "second");
}

TEST_F(RaycastTest, WhatIsNotHit) {
  struct Case {
    const char* what;
    void (*change)(BoxCollider&);
    Vector3 at;
  };
  // The last three boxes fail on position: around z = -9 the entry is at -1, around z = -40 it is
  // at -32, and a box at x = 6 starts at x = 1, beside a ray at x = 0.
  const Case cases[] = {
      {"a disabled collider", [](BoxCollider& b) { b.SetEnabled(false); }, {0, 0, 0}},
      {"a collider on an inactive object", [](BoxCollider& b) { b.gameObject().SetActive(false); }, {0, 0, 0}},
      {"a box the ray starts inside", [](BoxCollider&) {}, {0, 0, -9}},
      {"a box behind the camera", [](BoxCollider&) {}, {0, 0, -40}},
      {"a box beside the ray", [](BoxCollider&) {}, {6, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxCollider* box = Box(c.what, c.at);
    c.change(*box);
    EXPECT_TRUE(Physics::RaycastAll(world.scene(), ClickAt(0, 0)).empty());
    EXPECT_FALSE(Physics::Raycast(world.scene(), ClickAt(0, 0)));
    // Removes the box so that each case meets no collider but its own.
    world.scene().DestroyImmediate(box);
  }
}

TEST_F(RaycastTest, TriggersAreHitAndMaxDistanceCuts) {
  Box("portal", {0, 0, 0})->isTrigger = true;
  Box("far", {0, 0, 50});
  // The portal is entered at 8, within the limit of 20; the far box would be entered at 49 + 9 =
  // 58.
  EXPECT_EQ(Names(Physics::RaycastAll(world.scene(), ClickAt(0, 0), 20)), (std::vector<std::string>{"portal"}));
  Ray sideways{{-50, 0, 0}, {2, 0, 0}};  // any length; the cast makes it unit
  const auto hit = Physics::Raycast(world.scene(), sideways);
  ASSERT_TRUE(hit);
  // From x = -50 to the portal's side at x = -5 is 45, measured in world units although the
  // direction has length 2.
  EXPECT_NEAR(hit->distance, 45, 1e-4);
  EXPECT_TRUE(Physics::RaycastAll(world.scene(), {{0, 0, -20}, {0, 0, 0}}).empty()) << "a ray with no direction";
}

}  // namespace
}  // namespace engine
