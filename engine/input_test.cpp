/*
 * Checks that fed input becomes readable at the next world step and that the one-frame signals
 * vanish at the step after. The tests feed through an InputFeeder bound to the scene's own Input,
 * step the world, then compare key states, the pointer and the typed text. Screen size is checked
 * without a step, as it applies at once.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  const Input& input() { return world.scene().input(); }
  testkit::World world;
  // Must stay declared after world, since members are built in declaration order and this one
  // takes a reference into it.
  InputFeeder feed{world.scene().input()};
};

struct KeyState {
  bool down, held, up;
  friend bool operator==(const KeyState&, const KeyState&) = default;
};

KeyState StateOf(const Input& input, KeyCode key) {
  return {input.GetKeyDown(key), input.GetKey(key), input.GetKeyUp(key)};
}

TEST_F(InputTest, DownHeldAndUpAcrossFrames) {
  feed.PressKey(KeyCode::Q);
  EXPECT_EQ(StateOf(input(), KeyCode::Q), (KeyState{false, false, false})) << "visible only from the next frame";
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Q), (KeyState{true, true, false}));
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Q), (KeyState{false, true, false}));
  feed.PressKey(KeyCode::Q);  // a repeat while held is not a new press
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Q), (KeyState{false, true, false}));
  feed.ReleaseKey(KeyCode::Q);
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Q), (KeyState{false, false, true}));
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Q), (KeyState{false, false, false}));
  EXPECT_FALSE(input().GetKey(KeyCode::E));
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesIsDownAndUpButNotHeld) {
  feed.PressKey(KeyCode::Space);
  feed.ReleaseKey(KeyCode::Space);
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Space), (KeyState{true, false, true}));
  feed.ReleaseKey(KeyCode::Space);  // releasing a key that is up changes nothing
  world.Step();
  EXPECT_EQ(StateOf(input(), KeyCode::Space), (KeyState{false, false, false}));
}

TEST_F(InputTest, MouseButtonsAreTheMouseKeys) {
  // Button 0 goes in by number and is read by key code; button 1 goes in by key code and is read
  // by number. Both routes therefore reach the same slots.
  feed.PressMouseButton(0);
  feed.PressKey(KeyCode::Mouse1);
  world.Step();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Mouse0));
  EXPECT_TRUE(input().GetMouseButton(1));
  EXPECT_FALSE(input().GetMouseButton(2));
  // Numbers outside 0 to 6 map to KeyCode::None, which reads as not pressed.
  EXPECT_FALSE(input().GetMouseButton(7));
  EXPECT_FALSE(input().GetMouseButton(-1));
  feed.ReleaseMouseButton(0);
  world.Step();
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
}

TEST_F(InputTest, PointerAndTypedTextArriveWithTheNextFrameAndTypingLastsOneFrame) {
  feed.MoveMouse({120, 45});
  feed.Type("ab");
  // These two presses also append their control characters after the text already typed, so the
  // string follows the order of the calls.
  feed.PressKey(KeyCode::Backspace);
  feed.PressKey(KeyCode::KeypadEnter);
  EXPECT_EQ(input().mousePosition(), (Vector3{0, 0, 0}));
  world.Step();
  EXPECT_EQ(input().mousePosition(), (Vector3{120, 45, 0}));
  EXPECT_EQ(input().inputString(), "ab\b\n");
  world.Step();
  EXPECT_EQ(input().inputString(), "");
  EXPECT_EQ(input().mousePosition(), (Vector3{120, 45, 0})) << "the pointer stays where it was";
}

TEST_F(InputTest, CodesOutsideTheTableAndBadScreenSizesAreRefused) {
  LogCapture log;
  feed.PressKey(static_cast<KeyCode>(5000));
  feed.PressKey(static_cast<KeyCode>(-3));
  feed.SetScreenSize(0, 600);
  world.Step();
  EXPECT_FALSE(input().GetKey(static_cast<KeyCode>(5000)));
  EXPECT_EQ(input().screenWidth(), 1920);
  // The three warnings come from codes 5000 and -3 and from the zero width; reading code 5000 back
  // returns false without logging.
  EXPECT_EQ(log.Lines().size(), 3u);
  feed.SetScreenSize(800, 600);
  EXPECT_EQ(input().screenWidth(), 800);
  EXPECT_EQ(input().screenHeight(), 600);
}

}  // namespace
}  // namespace engine
