/*
 * Drives click-to-move with simulated mouse and keyboard input and checks the cells the server is
 * asked for, collected in sent. The first tests cover single clicks: snapping, markers, blocked
 * clicks, the throttle and the stack key. The DoubleClickTest part covers the timing and target
 * rules of two clicks on another ship. Since sent and the throttle stamp carry over within a test,
 * the loops clear the one and wait out the other between cases.
 */
#include "sailing/click_to_move.h"

#include <optional>

#include "engine/collider.h"
#include "engine/input.h"
#include "sailing/sailing_test_world.h"
#include "scene/sailing.h"

namespace game {
namespace {

// Lies in cell 49, 49, which is the cell the own-ship case below expects.
constexpr engine::Vector3 kShipAt{1245, 1245, 0};

class ClickToMoveTest : public SailingTest {};

TEST_F(ClickToMoveTest, ASingleClickSendsTheSnappedCellWithItsMarker) {
  struct Case {
    const char* what;
    engine::Vector3 at;
    std::optional<engine::Vector3Int> cell;
  };
  // The expected cells fit squares of 25 units: 1400 / 25 gives 56, 1300 / 25 gives 52, and 1245 /
  // 25 = 49.8 falls in 49. By the same measure x = 2600 would be column 104, so an answer of 99
  // shows that the snap took place.
  const Case cases[] = {
      {"open sea: the cell under the pointer", {1400, 1300, 0}, engine::Vector3Int{56, 52, 0}},
      {"beyond the sea's edge: the nearest sea cell", {2600, 1300, 0}, engine::Vector3Int{99, 52, 0}},
      {"the own ship counts as sea", kShipAt, engine::Vector3Int{49, 49, 0}},
      {"a chest is neither sea nor ship", {1500, 1100, 0}, std::nullopt},
  };
  Connect(kShipAt);
  engine::GameObject* chest = game_.scene().CreateObject("Sandik");
  // The capital letter matters: ClickHandling looks for "zemin", so this tag does not make the
  // chest count as sea, and the click on it ends without a request.
  chest->SetTag("Zemin");
  chest->transform().SetPosition({1500, 1100, 0});
  chest->AddComponent<engine::BoxCollider>()->size = {20, 20, 1};
  for (const Case& c : cases) {
    sent.clear();
    ClickAt(c.at);
    game_.RunFrames(1);
    // The white marker of the case before has to be gone by now, or the chest case would find an
    // old one and fail.
    engine::GameObject* marker = Marker(kWhiteClickMarker);
    if (c.cell) {
      EXPECT_EQ(sent, std::vector<engine::Vector3Int>{*c.cell}) << c.what;
      ASSERT_NE(marker, nullptr) << c.what;
      EXPECT_EQ(marker->transform().position(), gm().tilemap->GetCellCenterWorld(*c.cell)) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
      EXPECT_EQ(marker, nullptr) << c.what;
    }
    // Markers go after a second; clicks wait out the throttle.
    game_.RunFor(1.1);
  }
}

TEST_F(ClickToMoveTest, ClicksThatNeverMoveTheShip) {
  struct Case {
    const char* what;
    bool assistantSails;
    engine::Vector2 screen;
  };
  // The second row's screen point is a filler; the loop works out the real one from the world
  // point.
  const Case cases[] = {
      {"over the minimap", false, {1700, 200}},
      {"while the assistant captain sails", true, {}},
  };
  Player& ship = Connect(kShipAt);
  for (const Case& c : cases) {
    sent.clear();
    ship.gemibotkullaniyor.Set(c.assistantSails);
    // The camera is moved in both cases, so the minimap click also has the open sea of the first
    // test in view and is stopped by the UI alone.
    LookAt({1400, 1300, 0});
    game_.Click(c.assistantSails ? game_.ScreenPointOf({1400, 1300, 0}) : c.screen);
    game_.RunFrames(2);
    EXPECT_TRUE(sent.empty()) << c.what;
    game_.RunFor(0.2);
  }
}

// The throttle counts from the last accepted sea click; a click with the
// stack key held is accepted without restarting it.
TEST_F(ClickToMoveTest, ThrottleAndStackKey) {
  struct Step {
    const char* what;
    double after;  // seconds since the previous click's press
    bool stack;
    bool sends;
  };
  // Counted from the first press, the presses fall at 0, 0.1, 0.2, 0.25 and 0.35 s. The stamp is 0
  // until the fourth press, so 0.1 is refused while 0.2 and 0.25 pass the 0.15 s limit. The stack
  // press at 0.2 leaves the stamp alone; had it restarted the throttle, 0.25 would be refused. The
  // fourth press moves the stamp to 0.25, which holds off the fifth until after 0.40, stack key or
  // not.
  const Step steps[] = {
      {"first sea click", 0, false, true},
      {"0.1 s later", 0.1, false, false},
      {"0.1 s later with the stack key", 0.1, true, true},
      {"0.05 s later, 0.25 s after the last sea click", 0.05, false, true},
      {"stack key 0.1 s after that sea click", 0.1, true, false},
  };
  Connect(kShipAt);
  LookAt({1400, 1300, 0});
  const engine::Vector2 screen = game_.ScreenPointOf({1400, 1300, 0});
  for (const Step& s : steps) {
    PressAfter(s.after);
    sent.clear();
    if (s.stack) game_.input().PressKey(gm().stacktusukeykod);
    game_.input().MoveMouse(screen);
    game_.input().PressMouseButton(0);
    game_.RunFrames(1);
    // The button has to come up again, since ClickHandling reacts to the press itself and not to a
    // button held down.
    game_.input().ReleaseMouseButton(0);
    if (s.stack) game_.input().ReleaseKey(gm().stacktusukeykod);
    game_.RunFrames(1);
    EXPECT_EQ(sent.size(), s.sends ? 1u : 0u) << s.what;
  }
}

TEST_F(ClickToMoveTest, TheStackKeySailsThroughAShipUnderThePointer) {
  Connect(kShipAt);
  const engine::Vector3 at{1400, 1300, 0};
  ASSERT_NE(game_.SpawnOtherShip(at, [](Player& other) { other.oyuncuadi.Set("Diger"); }), nullptr);
  // Without the key, the ray would hit the other ship and the click would end in the branch that
  // sends no cell.
  game_.input().PressKey(gm().stacktusukeykod);
  ClickAt(at);
  game_.RunFrames(1);
  EXPECT_EQ(sent, std::vector<engine::Vector3Int>{CellOf(at)});
}

TEST_F(ClickToMoveTest, NoSeaWithinReachShowsTheRedMarkerAndSendsNothing) {
  Connect(kShipAt);
  // Calls the component directly, as no click is needed: the point lies so far out that the search
  // with kSnapRadius finds no sea. The red marker then stands on the point's own cell.
  gm().MyShip->GetComponent<ClickToMove>()->KonumaGitOyunda(-20000, -20000);
  game_.RunFrames(2);
  EXPECT_TRUE(sent.empty());
  engine::GameObject* marker = Marker(kRedClickMarker);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->transform().position(), gm().tilemap->GetCellCenterWorld(CellOf({-20000, -20000, 0})));
  EXPECT_EQ(Marker(kWhiteClickMarker), nullptr);
  game_.RunFor(1.05);
  EXPECT_EQ(Marker(kRedClickMarker), nullptr) << "a marker lasts a second";
}

struct DoubleClickCase {
  const char* what;
  float clickdelay;
  double gap;
  bool sails;
};

// Serves both TEST_P and TEST_F. GetParam has a value just in the TEST_P runs, so a plain TEST_F
// on this fixture must not call it.
class DoubleClickTest : public SailingTest, public testing::WithParamInterface<DoubleClickCase> {
 protected:
  Player& Other(engine::Vector3 at, const char* name) {
    Player* other = game_.SpawnOtherShip(at, [&](Player& ship) { ship.oyuncuadi.Set(name); });
    EXPECT_NE(other, nullptr);
    return *other;
  }
};

TEST_P(DoubleClickTest, TwoClicksOnAShipWithinTheDelaySailToIt) {
  const DoubleClickCase& c = GetParam();
  Connect(kShipAt).clickdelay = c.clickdelay;
  const engine::Vector3 at{1400.6f, 1300.9f, 0};
  Other(at, "Diger");
  ClickAt(at);
  PressAfter(c.gap);
  ClickAt(at);
  // Both calls made for the second click find the same target within the delay and send, as the
  // first of them does not reset the count. That is why two equal cells are expected.
  game_.RunFrames(1);
  // The ship's position truncated to whole units gives the cell.
  const std::vector<engine::Vector3Int> none, toShip(2, CellOf({1400, 1300, 0}));
  EXPECT_EQ(sent, c.sails ? toShip : none) << "the controller's and the ship's click both apply the rule";
}

// The comparison with clickdelay is strict and runs from the first click: 0.4 < 0.5 and 0.9 < 1
// sail, 0.6 and 1.1 do not.
INSTANTIATE_TEST_SUITE_P(Gaps, DoubleClickTest,
                         testing::Values(DoubleClickCase{"0.4 s apart, the first delay", 0.5f, 0.4, true},
                                         DoubleClickCase{"0.6 s apart is too slow for it", 0.5f, 0.6, false},
                                         DoubleClickCase{"0.9 s apart after sign-in", 1, 0.9, true},
                                         DoubleClickCase{"1.1 s apart after sign-in", 1, 1.1, false}));

TEST_F(DoubleClickTest, ASecondShipRestartsTheCount) {
  Connect(kShipAt);
  const engine::Vector3 first{1400, 1300, 0}, second{1500, 1200, 0};
  Other(first, "Birinci");
  Other(second, "Ikinci");
  ClickAt(first);
  PressAfter(0.3);
  ClickAt(second);
  game_.RunFrames(1);
  // The controller hands the click over while the first ship is still its
  // target, so that ship may be sailed to; the second is not yet.
  for (const engine::Vector3Int& cell : sent) EXPECT_NE(cell, CellOf(second)) << "a click on another ship is a first click";
  // Drops what the second click may have sent to the first ship, so that the third click is judged
  // alone.
  sent.clear();
  PressAfter(0.3);
  ClickAt(second);
  game_.RunFrames(1);
  EXPECT_EQ(sent, std::vector<engine::Vector3Int>(2, CellOf(second)));
}

}  // namespace
}  // namespace game
