/*
 * Covers delayed calls from Invoke to the method itself, using a component that records what was
 * called. The tests schedule by name, advance the world, then compare the record and the pending
 * state. They cover delay, time scale, cancelling, order, unknown names and owners that are
 * destroyed or inactive.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

class Ship : public Component {
 public:
  Ship() {
    RegisterInvokable("CaniGecGuncelle", &Ship::CaniGecGuncelle);
    RegisterInvokable("Batir", &Ship::Batir);
  }
  void CaniGecGuncelle() { calls.push_back("CaniGecGuncelle@" + std::to_string(time().frameCount())); }
  void Batir() { calls.push_back("Batir"); }
  std::vector<std::string> calls;
};

class InvokeTest : public ::testing::Test {
 protected:
  testkit::World world;
  Ship* ship = world.scene().CreateObject("ship")->AddComponent<Ship>();
};

TEST_F(InvokeTest, CallsOnceAfterTheDelayInGameTime) {
  ship->Invoke("CaniGecGuncelle", 0.5f);
  EXPECT_TRUE(ship->IsInvoking("CaniGecGuncelle"));
  EXPECT_FALSE(ship->IsInvoking("Batir"));
  // After 29 frames the 0.5 s are not yet up; the 30th frame reaches them, which the recorded
  // frame number confirms.
  world.StepFrames(29);
  EXPECT_TRUE(ship->calls.empty());
  world.Step();
  EXPECT_EQ(ship->calls, (std::vector<std::string>{"CaniGecGuncelle@30"}));
  EXPECT_FALSE(ship->IsInvoking());
  world.StepFrames(60);
  EXPECT_EQ(ship->calls.size(), 1u) << "a one-shot call repeated";
}

TEST_F(InvokeTest, TimeScaleZeroHoldsTheCall) {
  world.time().SetTimeScale(0);
  ship->Invoke("Batir", 0.1f);
  // With the scale at 0 game time stands still, so the due time is not reached however many frames
  // run.
  world.RunFor(5);
  EXPECT_TRUE(ship->calls.empty());
  world.time().SetTimeScale(1);
  world.RunFor(0.1);
  EXPECT_EQ(ship->calls.size(), 1u);
}

TEST_F(InvokeTest, CancelByNameOrAll) {
  ship->Invoke("CaniGecGuncelle", 0.2f);
  ship->Invoke("Batir", 0.2f);
  ship->CancelInvoke("CaniGecGuncelle");
  EXPECT_FALSE(ship->IsInvoking("CaniGecGuncelle"));
  EXPECT_TRUE(ship->IsInvoking("Batir"));
  world.RunFor(1);
  EXPECT_EQ(ship->calls, (std::vector<std::string>{"Batir"}));

  ship->Invoke("Batir", 0.2f);
  ship->Invoke("CaniGecGuncelle", 0.3f);
  ship->CancelInvoke();
  world.RunFor(1);
  EXPECT_EQ(ship->calls.size(), 1u);
}

TEST_F(InvokeTest, ACallCancelledByAnEarlierOneOfTheSameFrameDoesNotRun) {
  ship->RegisterInvokable("Iptal", [this] { ship->CancelInvoke("Batir"); });
  // Both calls come due together, and the one scheduled first runs first. Batir is still in the
  // table at that point, so the cancel removes it.
  ship->Invoke("Iptal", 0.1f);
  ship->Invoke("Batir", 0.1f);
  world.RunFor(0.5);
  EXPECT_TRUE(ship->calls.empty());
  EXPECT_FALSE(ship->IsInvoking());
}

TEST_F(InvokeTest, EarlierDueRunsFirstAndZeroDelayWaitsForTheNextFrame) {
  ship->Invoke("Batir", 0.2f);
  ship->Invoke("CaniGecGuncelle", 0);
  EXPECT_TRUE(ship->calls.empty());
  // One 0.5 s frame makes both calls due at once, so their order comes from the due times, 0
  // before 0.2, and not from the order of scheduling.
  world.RunFor(0.5, 0.5);
  EXPECT_EQ(ship->calls, (std::vector<std::string>{"CaniGecGuncelle@1", "Batir"}));
}

TEST_F(InvokeTest, UnknownNameIsLoggedAndNotScheduled) {
  LogCapture log;
  ship->Invoke("Yok", 0.1f);
  EXPECT_FALSE(ship->IsInvoking("Yok"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no method named Yok on ship"));
}

TEST_F(InvokeTest, DestroyedOwnerIsNeverCalledButDeactivatedOneIs) {
  Ship* other = world.scene().CreateObject("other")->AddComponent<Ship>();
  ship->Invoke("Batir", 0.1f);
  other->Invoke("Batir", 0.1f);
  // Run asks whether the owner still exists, not whether it is active.
  ship->gameObject().SetActive(false);
  Destroy(&other->gameObject());
  world.RunFor(0.5);
  EXPECT_EQ(ship->calls, (std::vector<std::string>{"Batir"}));
}

}  // namespace
}  // namespace engine
