/*
 * Checks when trigger contacts are reported and to whom. Each object carries a probe that writes
 * the events it hears into one shared journal; a test moves, disables or destroys something, steps
 * the world, and compares the entries gathered since the last look.
 */
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/scene.h"
#include "testing/probe.h"
#include "testing/world.h"

namespace engine {
namespace {

using testkit::Journal;

class TriggerTest : public ::testing::Test {
 protected:
  BoxCollider* Make(const std::string& name, Vector3 at, bool trigger) {
    GameObject* o = world.scene().CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<testkit::Probe>(journal);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {10, 10, 1};
    box->isTrigger = trigger;
    return box;
  }
  // Keeps only the enter and exit entries and empties the journal, so each call covers just the
  // steps since the one before. Some tests call it merely to discard the first enter.
  Journal Contacts() {
    Journal out;
    for (const auto& e : *journal) {
      if (e.find(".Enter:") != std::string::npos || e.find(".Exit:") != std::string::npos) out.push_back(e);
    }
    journal->clear();
    return out;
  }
  testkit::World world;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(TriggerTest, EnterOnceWhileTouchingThenExit) {
  BoxCollider* portal = Make("portal", {0, 0, 0}, true);
  BoxCollider* ship = Make("ship", {30, 0, 5}, false);
  world.Step();
  EXPECT_TRUE(Contacts().empty());

  // Boxes are 10 wide, so the portal spans -5..5 and the ship now 4..14. Three steps must still
  // give a single enter.
  ship->transform().SetPosition({9, 0, -50});  // z plays no part
  world.StepFrames(3);
  EXPECT_EQ(Contacts(), (Journal{"portal.Enter:ship", "ship.Enter:portal"}));

  ship->transform().SetPosition({20, 0, 0});
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"portal.Exit:ship", "ship.Exit:portal"}));
  (void)portal;
}

TEST_F(TriggerTest, TwoSolidCollidersNeverReport) {
  Make("a", {0, 0, 0}, false);
  // The boxes overlap, so only the missing trigger keeps them silent.
  Make("b", {1, 1, 0}, false);
  world.Step();
  EXPECT_TRUE(Contacts().empty());
}

TEST_F(TriggerTest, OffsetAndScaleShapeTheBox) {
  BoxCollider* sensor = Make("sensor", {0, 0, 0}, true);
  sensor->offset = {20, 0, 0};
  Make("ship", {26, 0, 0}, false);
  // The offset puts the sensor at 15..25, which meets the ship's 21..31; without it, -5..5 would
  // miss.
  world.Step();
  EXPECT_EQ(Contacts().size(), 2u);
  sensor->transform().SetLocalScale({0.1f, 0.1f, 1});  // box now spans x 1.5..2.5
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"sensor.Exit:ship", "ship.Exit:sensor"}));
}

TEST_F(TriggerTest, ContactIsReportedAgainAfterReactivation) {
  BoxCollider* portal = Make("portal", {0, 0, 0}, true);
  BoxCollider* ship = Make("ship", {1, 0, 0}, false);
  world.Step();
  Contacts();

  // Tell returns early for an inactive object, so only the portal hears of the exit.
  ship->gameObject().SetActive(false);
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"portal.Exit:ship"})) << "the inactive side hears nothing";
  world.Step();
  EXPECT_TRUE(Contacts().empty());

  ship->gameObject().SetActive(true);
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"portal.Enter:ship", "ship.Enter:portal"}));

  // This switches off the collider alone. Its object stays active, so the probes on both sides
  // hear the exit.
  portal->SetEnabled(false);
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"portal.Exit:ship", "ship.Exit:portal"})) << "both objects are still active";
  portal->SetEnabled(true);
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"portal.Enter:ship", "ship.Enter:portal"}));
}

TEST_F(TriggerTest, DestroyedSideEndsTheContact) {
  BoxCollider* portal = Make("portal", {0, 0, 0}, true);
  BoxCollider* ship = Make("ship", {1, 0, 0}, false);
  world.Step();
  Contacts();
  Destroy(&ship->gameObject());
  world.Step();
  EXPECT_EQ(Contacts(), (Journal{"portal.Exit:ship"}));
  // A second step makes sure that the ended contact is not reported twice.
  world.Step();
  EXPECT_TRUE(Contacts().empty());
  // No contact is left by now; this checks only that a step still runs after the last collider is
  // removed at once.
  world.scene().DestroyImmediate(portal);
  world.Step();
}

}  // namespace
}  // namespace engine
