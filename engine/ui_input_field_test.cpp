/*
 * Drives an InputField through a whole UI scene: typed text, keys and clicks go into ui.feed, and
 * a world step delivers them. The fixture's listeners write each event with its text into heard,
 * and Take returns and empties that list, so a test checks the events since the last Take, in
 * order. The tests cover the character limit, typing, the end of an edit, pointer focus, nested
 * changes and a field that is not interactable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_event_system.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "testing/ui_scene.h"

namespace engine {
namespace {

using Heard = std::vector<std::string>;

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    field = ui.Make<InputField>("name", ui.canvas, {0, 0}, {200, 40});
    // The image is the raycast target that lets ClickAt hit the field.
    field->gameObject().AddComponent<Image>();
    field->onValueChanged.AddListener([this](const std::string& t) { heard.push_back("changed:" + t); });
    field->onEndEdit.AddListener([this](const std::string& t) { heard.push_back("end:" + t); });
    field->onSelect.AddListener([this](const std::string& t) { heard.push_back("select:" + t); });
    field->onDeselect.AddListener([this](const std::string& t) { heard.push_back("deselect:" + t); });
  }
  void Type(const std::string& text) {
    ui.feed.Type(text);
    ui.world.Step();
  }
  void ClickAt(Vector2 p) {
    ui.feed.MoveMouse(p);
    ui.feed.PressMouseButton(0);
    ui.feed.ReleaseMouseButton(0);
    ui.world.Step();
  }
  Heard Take() {
    Heard out = heard;
    heard.clear();
    return out;
  }
  // Outlives the scene: a field still focused when the scene goes ends its
  // edit.
  Heard heard;
  testkit::UiScene ui;
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
  struct Case {
    const char* what;
    int limit;
    std::string set;
    std::string kept;
  };
  // In the last two cases "a" is 1 unit and the emoji 2: together they fit a limit of 3 but not of
  // 2, and "b" is then dropped as well.
  const Case cases[] = {
      {"no limit", 0, "Kaptan Ahmet", "Kaptan Ahmet"},
      {"cut at the limit", 6, "Kaptan Ahmet", "Kaptan"},
      {"letters beyond ASCII are one unit", 3, "ğüşiö", "ğüş"},
      {"a character beyond the basic plane is two", 3, "a😀b", "a😀"},
      {"and is dropped whole when only one unit is left", 2, "a😀b", "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field->SetCharacterLimit(c.limit);
    field->SetText(c.set);
    EXPECT_EQ(field->text(), c.kept);
    // Lifts the limit and empties the field silently, so each case starts from the same state.
    field->SetCharacterLimit(0);
    field->SetTextWithoutNotify("");
  }
}

TEST_F(InputFieldTest, LoweringTheLimitCutsTheText) {
  field->SetText("Denizci");
  field->SetCharacterLimit(4);
  EXPECT_EQ(field->text(), "Deni");
  EXPECT_EQ(Take(), (Heard{"changed:Denizci", "changed:Deni"}));
}

TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsToTheLimit) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  field->SetCharacterLimit(5);
  field->Select();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(ui.world.scene().eventSystem().currentSelectedGameObject(), &field->gameObject());
  Type("abc");
  // "abc" leaves room for two of the five units, so "f" and "g" are dropped.
  Type("defg");
  EXPECT_EQ(field->text(), "abcde");
  ui.feed.PressKey(KeyCode::Backspace);
  ui.world.Step();
  // One step takes "abcd" to "ab" and then to "abX", heard as a single change.
  Type("\b\bX");
  EXPECT_EQ(field->text(), "abX");
  EXPECT_EQ(Take(), (Heard{"select:", "changed:abc", "changed:abcde", "changed:abcd", "changed:abX"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndKeepsTheSelection) {
  field->Select();
  Type("Ada\nlost");
  EXPECT_EQ(field->text(), "Ada");
  EXPECT_FALSE(field->isFocused());
  EXPECT_TRUE(field->isSelected());
  Type("more");
  EXPECT_EQ(field->text(), "Ada");
  // The field is still selected, so this only restores the focus; no second "select:" is heard.
  field->Select();
  EXPECT_TRUE(field->isFocused()) << "selecting it again focuses it again";
  EXPECT_EQ(Take(), (Heard{"select:", "changed:Ada", "end:Ada"}));
}

TEST_F(InputFieldTest, FocusFollowsThePointerAndDeselect) {
  ClickAt({400, 300});
  EXPECT_TRUE(field->isFocused());
  Type("Kaptan");
  // A press that misses the field clears the selection, and the edit ends before the deselect
  // event.
  ClickAt({100, 100});  // the open sea
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ui.world.scene().eventSystem().currentSelectedGameObject(), nullptr);
  EXPECT_EQ(Take(), (Heard{"select:", "changed:Kaptan", "end:Kaptan", "deselect:Kaptan"}));

  field->Select();
  field->Deselect();
  EXPECT_FALSE(field->isFocused());
  field->Select();
  // Hiding the field ends the edit but leaves the selection alone, hence no final "deselect:".
  field->gameObject().SetActive(false);
  EXPECT_FALSE(field->isFocused()) << "a hidden field loses focus";
  EXPECT_EQ(Take(), (Heard{"select:Kaptan", "end:Kaptan", "deselect:Kaptan", "select:Kaptan", "end:Kaptan"}));
}

// A listener that rewrites the text (to upper case, say) must not change
// the text the other listeners of the same change hear.
TEST_F(InputFieldTest, ListenersOfOneChangeHearTheSameText) {
  field->onValueChanged.AddListener([this](const std::string& t) {
    // The inner SetText runs a full round of listeners before the outer round goes on, so
    // "last:AB" is heard before "last:ab".
    if (t == "ab") field->SetText("AB");
  });
  field->onValueChanged.AddListener([this](const std::string& t) { heard.push_back("last:" + t); });
  field->SetText("ab");
  EXPECT_EQ(field->text(), "AB");
  EXPECT_EQ(Take(), (Heard{"changed:ab", "changed:AB", "last:AB", "last:ab"}));
}

TEST_F(InputFieldTest, NotInteractableNeverFocuses) {
  field->interactable = false;
  ClickAt({400, 300});
  field->Select();
  EXPECT_FALSE(field->isFocused());
  Type("x");
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine
