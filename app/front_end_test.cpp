#include "app/front_end.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/test_lines.h"
#include "engine/camera.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "engine/ui_slider.h"
#include "testing/ui_scene.h"

namespace app {
namespace {

// An 800 x 600 screen with a login form: a user-name field, a sign-in button,
// a hidden button, a status label, and a panel that covers the "covered"
// button.
class FrontEndTest : public testing::Test {
 protected:
  FrontEndTest() {
    ui.Make<engine::Image>("user", ui.canvas, {0, 100}, {200, 40});
    user = ui.canvas->transform().Find("user")->gameObject().AddComponent<engine::InputField>();
    user->SetText("old");
    signIn = MakeButton("sign in", {0, 0});
    MakeButton("hidden", {0, -100})->gameObject().SetActive(false);
    MakeButton("covered", {300, 0});
    ui.Make<engine::Image>("panel", ui.canvas, {300, 0}, {150, 150});
    status = ui.Make<engine::Text>("status", ui.canvas, {0, 200});
    status->text = "Welcome";
    engine::GameObject* camera = ui.world.scene().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({1000, 1000, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 300;
    signIn->onClick.AddListener([this] { clicks.push_back(user->text()); });
    plain = ui.world.scene().CreateObject("plain", &ui.canvas->transform())->AddComponent<engine::Button>();
    plain->onClick.AddListener([this] { clicks.push_back("plain"); });
    Frame();
    out.str("");
  }

  engine::Button* MakeButton(const std::string& name, engine::Vector2 at) {
    ui.Make<engine::Image>(name, ui.canvas, at, {120, 40});
    return ui.canvas->transform().Find(name)->gameObject().AddComponent<engine::Button>();
  }

  static std::vector<Watch> Watches() {
    return {{"status", [](const engine::Scene& s) -> std::optional<std::string> {
               engine::GameObject* o = s.Find("Canvas/status");
               if (!o) return std::nullopt;
               return o->GetComponent<engine::Text>()->text;
             }}};
  }

  // One frame as the program runs it.
  void Frame() {
    frontEnd.BeforeFrame();
    ui.world.Step();
    frontEnd.AfterFrame();
  }
  void Run(const std::string& line, int frames = 3) {
    frontEnd.Submit(line);
    for (int i = 0; i < frames; ++i) Frame();
  }
  std::vector<std::string> Lines() { return TakeLines(out); }
  engine::Input& input() { return ui.world.scene().input(); }

  testkit::UiScene ui;
  engine::InputField* user = nullptr;
  engine::Button* signIn = nullptr;
  // Nothing drawn: the pointer cannot hit it.
  engine::Button* plain = nullptr;
  engine::Text* status = nullptr;
  std::vector<std::string> clicks;
  std::ostringstream out;
  FrontEnd frontEnd{ui.world.scene(), out, Watches()};
};

TEST_F(FrontEndTest, TypedTextReplacesTheFieldsTextThenTheButtonSeesIt) {
  frontEnd.Submit("type user alice smith");
  frontEnd.Submit("press \"sign in\"");
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(user->text(), "alice smith");
  EXPECT_EQ(clicks, (std::vector<std::string>{"alice smith"}));
  EXPECT_FALSE(user->isFocused()) << "the click on the button ends the edit";
}

TEST_F(FrontEndTest, AButtonWithNothingDrawnIsPressedAsKeyboardNavigationWould) {
  Run("type user bob");
  Run("press plain");
  EXPECT_EQ(clicks, (std::vector<std::string>{"plain"}));
  EXPECT_EQ(ui.world.scene().eventSystem().currentSelectedGameObject(), &plain->gameObject());
  EXPECT_FALSE(user->isFocused());
  EXPECT_FALSE(input().GetMouseButton(0));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(FrontEndTest, NamesFindTheShownObjectFirstAndPathsReachAnyObject) {
  engine::GameObject* form = ui.world.scene().CreateObject("form", &ui.canvas->transform());
  form->SetActive(false);
  ui.world.scene().CreateObject("plain", &form->transform())->AddComponent<engine::Button>();
  Run("press plain");
  EXPECT_EQ(clicks, (std::vector<std::string>{"plain"})) << "the shown one of two of that name";
  Run("press \"Canvas/sign in\"");
  EXPECT_EQ(clicks.size(), 2u);
  Run("press Canvas/form/plain");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? 'Canvas/form/plain' is not on the screen"}));
}

TEST_F(FrontEndTest, TypingDropsControlCharactersAndKeepsOtherText) {
  Run("type user a\tb\x7f" "c ç");
  EXPECT_EQ(user->text(), "abc ç");
  Run("type user");
  EXPECT_EQ(user->text(), "");
}

TEST_F(FrontEndTest, KeysGoDownAndUpInTurnAndHeldKeysStay) {
  frontEnd.Submit("key Space");
  Frame();
  EXPECT_TRUE(input().GetKeyDown(engine::KeyCode::Space));
  Frame();
  EXPECT_TRUE(input().GetKeyUp(engine::KeyCode::Space));

  frontEnd.Submit("hold leftcontrol");
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(input().GetKey(engine::KeyCode::LeftControl));
  frontEnd.Submit("release LeftControl");
  Frame();
  EXPECT_TRUE(input().GetKeyUp(engine::KeyCode::LeftControl));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(FrontEndTest, ReturnEndsTheEditAsTheKeyboardWould) {
  Run("type user bob");
  ASSERT_TRUE(user->isFocused());
  Run("key Return");
  EXPECT_FALSE(user->isFocused());
  EXPECT_EQ(user->text(), "bob");
}

TEST_F(FrontEndTest, ClicksAtScreenAndWorldPoints) {
  frontEnd.Submit("click 12.5 40");
  Frame();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition().x, 12.5f);
  EXPECT_EQ(input().mousePosition().y, 40.0f);
  Frame();
  EXPECT_TRUE(input().GetMouseButtonUp(0));

  frontEnd.Submit("click-world 1100 950");
  Frame();
  const engine::Vector3 expected =
      engine::Camera::Main(ui.world.scene())->WorldToScreenPoint({1100, 950, 0});
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_FLOAT_EQ(input().mousePosition().x, expected.x);
  EXPECT_FLOAT_EQ(input().mousePosition().y, expected.y);

  Run("mouse 700 500");
  EXPECT_EQ(input().mousePosition().x, 700.0f);
  EXPECT_TRUE(Lines().empty());
}

// Every bad command gets one line of explanation, leaves no input behind and
// lets the next command run.
TEST_F(FrontEndTest, BadCommandsAreExplainedInOneLine) {
  struct Case {
    std::string line;
    std::string says;
  };
  const Case cases[] = {
      {"fly away", "unknown command 'fly'"},
      {"\xff\xfe\x01", "unknown command"},
      {"press", "usage: press <button>"},
      {"press nothing", "nothing is named 'nothing'"},
      {"press status", "'status' is not a button"},
      {"press hidden", "'hidden' is not on the screen"},
      {"press covered", "'covered' is covered at (700, 300) by 'panel'"},
      {"press \"sign in", "a quote is not closed"},
      {"type", "usage: type <field> [text]"},
      {"type \"sign in\" x", "'sign in' is not an input field"},
      {"key", "usage: key <KeyName>"},
      {"key Spacebar", "no key named 'Spacebar'"},
      {"key Space Space", "usage: key <KeyName>"},
      {"click 1", "usage: click <x> <y>"},
      {"click x 1", "usage: click <x> <y>"},
      {"click nan 1", "usage: click <x> <y>"},
      {"click 1e30 1", "usage: click <x> <y>"},
      {"click -1 5", "(-1, 5) is off the screen of 800 x 600"},
      {"mouse 801 5", "off the screen"},
      {"click-world 1 2 3", "usage: click-world <x> <y>"},
      {"click-world 99999 0", "off the screen"},
      {"quit now", "usage: quit"},
  };
  for (const Case& c : cases) {
    Run(c.line);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0].rfind("? ", 0), 0u) << c.line;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << c.line << " said: " << lines[0];
    EXPECT_FALSE(input().GetMouseButton(0)) << c.line;
    EXPECT_TRUE(frontEnd.idle()) << c.line;
  }
  EXPECT_TRUE(clicks.empty());
  Run("press \"sign in\"");
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FrontEndTest, BlankLinesAndCommentsDoNothing) {
  for (const char* line : {"", "   ", "# a note", "  # indented note"}) Run(line);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(FrontEndTest, QuitRunsTheQuitAction) {
  int quits = 0;
  frontEnd.SetQuitAction([&] { ++quits; });
  Run("QUIT");
  EXPECT_EQ(quits, 1);
}

TEST_F(FrontEndTest, ListShowsTheControlsOnTheScreenButNotWhatFieldsHold) {
  Run("type user secret");
  Run("list");
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines, (std::vector<std::string>{"field: user", "button: sign in", "button: covered", "button: plain"}));
}

TEST_F(FrontEndTest, LookPrintsTheShownTextsAndSlidersBelowAnObjectButNotWhatFieldsHold) {
  Run("type user secret");
  auto* level = ui.Make<engine::Slider>("level", ui.canvas, {0, -200}, {100, 20});
  level->SetMaxValue(5);
  level->SetValue(2);
  ui.Make<engine::Text>("gone", ui.canvas, {0, -250})->gameObject().SetActive(false);
  Lines();
  Run("look Canvas");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Canvas/status: Welcome", "Canvas/level: 2 of 0 to 5"}));
  Run("look hidden");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? 'hidden' is not on the screen"}));
}

TEST_F(FrontEndTest, ShowsChangesAfterTheFrameAndEverythingOnRequest) {
  status->text = "Connecting";
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"status: Connecting"}));
  Frame();
  EXPECT_TRUE(Lines().empty()) << "no change, no line";
  status->text = "<color=red>Wrong</color>\npassword";
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"status: Wrong | password"}));
  status->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"status: -"}));
  Run("show");
  EXPECT_TRUE(Lines().empty()) << "nothing is on the screen";
  status->gameObject().SetActive(true);
  Run("show");
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines.back(), "status: Wrong | password");
}

TEST(View, PlainLineDropsRichTextTagsOnly) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"<color=yellow>[ABC]</color> Kaptan", "[ABC] Kaptan"},
      {"<b>bold</b> <size=20>big</size> <sprite=3>", "bold big "},
      {"a < b > c", "a < b > c"},
      {"<unknown>x", "<unknown>x"},
      {"line one\r\nline two", "line one | line two"},
      {"open <color=red", "open <color=red"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainLine(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace app
