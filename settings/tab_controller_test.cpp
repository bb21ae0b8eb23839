/*
 * Feeds key presses to a form on a small canvas and reads back which field has the focus and
 * whether the Enter flag is up. Time moves only when a test steps the world.
 */
#include "settings/tab_controller.h"

#include <gtest/gtest.h>

#include "engine/ui_input_field.h"
#include "testing/ui_scene.h"

namespace game {
namespace {

class TabControllerTest : public ::testing::Test {
 protected:
  TabControllerTest() {
    form = ui.canvas->gameObject().AddComponent<TabController>();
    for (int i = 0; i < 3; ++i) {
      fields[i] = ui.Make<engine::InputField>("field" + std::to_string(i), ui.canvas, {0, 100.0f * i}, {200, 40});
    }
  }

  // Press and release each get their own frame, so the next Press counts as a new key-down.
  void Press(engine::KeyCode key) {
    ui.feed.PressKey(key);
    ui.world.Step();
    ui.feed.ReleaseKey(key);
    ui.world.Step();
  }

  int Focused() const {
    for (int i = 0; i < 3; ++i) {
      if (fields[i]->isFocused()) return i;
    }
    // No field has the focus.
    return -1;
  }

  testkit::UiScene ui;
  TabController* form = nullptr;
  engine::InputField* fields[3] = {};
};

TEST_F(TabControllerTest, TabCyclesFromTheSecondField) {
  form->inputlar = {fields[0], fields[1], fields[2]};
  const int expected[] = {1, 2, 0, 1};
  for (int focus : expected) {
    Press(engine::KeyCode::Tab);
    EXPECT_EQ(Focused(), focus);
  }
}

TEST_F(TabControllerTest, RichTextFieldsServeWhenThereAreNoPlainOnes) {
  // The counter goes to 1 first, which is fields[0], then wraps to 0, which is fields[2].
  form->TMPinputlar = {fields[2], fields[0]};
  Press(engine::KeyCode::Tab);
  EXPECT_EQ(Focused(), 0);
  Press(engine::KeyCode::Tab);
  EXPECT_EQ(Focused(), 2);

  form->TMPinputlar.clear();
  Press(engine::KeyCode::Tab);
  EXPECT_EQ(Focused(), 2) << "a form without fields moves nothing";
}

TEST_F(TabControllerTest, EnterOnTheLoginMenuIsHeldForHalfASecond) {
  form->anaMenudemi = true;
  ui.feed.PressKey(engine::KeyCode::KeypadEnter);
  ui.world.Step();
  EXPECT_TRUE(form->zamanKisitlamasi);
  ui.feed.ReleaseKey(engine::KeyCode::KeypadEnter);
  // Stops just short of the half second; the further 0.1 passes it, and the coroutine clears the
  // flag.
  ui.world.RunFor(0.45);
  EXPECT_TRUE(form->zamanKisitlamasi);
  ui.world.RunFor(0.1);
  EXPECT_FALSE(form->zamanKisitlamasi);

  form->anaMenudemi = false;
  Press(engine::KeyCode::Return);
  EXPECT_FALSE(form->zamanKisitlamasi) << "other forms do not hold Enter";
}

}  // namespace
}  // namespace game
