/*
 * Checks the front end by giving it command lines and stepping frames, on a small scene built in
 * memory. Each test looks at the outcome from up to three sides: what the controls' listeners
 * recorded in clicks, the state of the input, and the lines printed to out. A command is only
 * queued by Submit and takes effect over the frames that follow, so the number of frames run is
 * part of each test. The last tests need no form: they check the start of a scene, the clean-up of
 * rich text and the rules by which watches print.
 */
#include "app/front_end.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/test_lines.h"
#include "engine/camera.h"
#include "app/scene_lookup.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_input_field.h"
#include "engine/ui_scroll.h"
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
  // Positions are measured from the middle of the canvas, so {0, 0} is pixel (400, 300) and {300,
  // 0} is (700, 300). The objects are made in drawing order, which decides what covers what.
  FrontEndTest() {
    ui.Make<engine::Image>("user", ui.canvas, {0, 100}, {200, 40});
    user = ui.canvas->transform().Find("user")->gameObject().AddComponent<engine::InputField>();
    user->SetText("old");
    signIn = MakeButton("sign in", {0, 0});
    MakeButton("hidden", {0, -100})->gameObject().SetActive(false);
    MakeButton("covered", {300, 0});
    // Made after the "covered" button and larger than it, so the panel lies over it and takes the
    // pointer at (700, 300).
    ui.Make<engine::Image>("panel", ui.canvas, {300, 0}, {150, 150});
    status = ui.Make<engine::Text>("status", ui.canvas, {0, 200});
    status->text = "Welcome";
    engine::GameObject* camera = ui.world.scene().CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    // An orthographic size of 300 is half the view's height, so 600 world units fill 600 pixels
    // and one unit is one pixel. World point (1000, 1000) falls in the middle of the screen.
    camera->transform().SetPosition({1000, 1000, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 300;
    // Records the field's text at the moment of the click, which shows whether typing had arrived
    // by then.
    signIn->onClick.AddListener([this] { clicks.push_back(user->text()); });
    plain = ui.world.scene().CreateObject("plain", &ui.canvas->transform())->AddComponent<engine::Button>();
    plain->onClick.AddListener([this] { clicks.push_back("plain"); });
    // Uses up the first frame, before which commands wait, and drops the first report of the
    // status, so that each test starts with no output.
    Frame();
    out.str("");
  }

  // The image gives the pointer something to hit. The object is then looked up by its name under
  // the canvas, so each button needs a name of its own.
  engine::Button* MakeButton(const std::string& name, engine::Vector2 at) {
    ui.Make<engine::Image>(name, ui.canvas, at, {120, 40});
    return ui.canvas->transform().Find(name)->gameObject().AddComponent<engine::Button>();
  }

  // The watch has no value while the status label cannot be found, which is also the case while it
  // is hidden; that prints as "status: -".
  static std::vector<Watch> Watches() {
    return {{"status", [](const engine::Scene& s) -> std::optional<std::string> {
               engine::GameObject* o = s.Find("Canvas/status");
               if (!o) return std::nullopt;
               return o->GetComponent<engine::Text>()->text;
             }}};
  }

  // One frame as the program runs it.
  void Frame() {
    // The world steps between the two calls, so the step sees the input that a command has made,
    // and what the step changed can be printed after it.
    frontEnd.BeforeFrame();
    ui.world.Step();
    frontEnd.AfterFrame();
  }
  // Three frames are enough for one press, which goes down in one frame and up in the next. Longer
  // commands, or several at once, need more.
  void Run(const std::string& line, int frames = 3) {
    frontEnd.Submit(line);
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Taking the lines also empties the output, so each call returns only what was printed since the
  // one before.
  std::vector<std::string> Lines() { return TakeLines(out); }
  engine::Input& input() { return ui.world.scene().input(); }

  // A hidden options panel with a control of every kind, opened by a button.
  engine::GameObject& MakeOptions() {
    // The order in which the controls are made here is the order in which "look options" lists
    // them; the tests rely on it, even by index.
    engine::GameObject* panel = ui.world.scene().CreateObject("options", &ui.canvas->transform());
    panel->AddComponent<engine::RectTransform>();
    auto* fps = ui.Make<engine::Toggle>("fps", panel->GetComponent<engine::RectTransform>(), {0, 0});
    // Set without notice, so that clicks holds only changes that a test makes.
    fps->SetIsOnWithoutNotify(true);
    fps->onValueChanged.AddListener([this](bool on) { clicks.push_back(on ? "fps on" : "fps off"); });
    auto* volume = ui.world.scene().CreateObject("volume", &panel->transform())->AddComponent<engine::Slider>();
    // The maximum is set first, so that 80 lies within the slider's range when it is assigned.
    volume->SetMaxValue(100);
    volume->SetWholeNumbers(true);
    volume->SetValue(80);
    auto* rate = ui.world.scene().CreateObject("rate", &panel->transform())->AddComponent<engine::Dropdown>();
    // The tags in the last option check that it is read out as plain "75 FPS".
    rate->AddOptions(std::vector<std::string>{"30 FPS", "60 FPS", "<b>75</b> FPS"});
    // This label shows the chosen option, so a look must read it as part of the drop-down and give
    // it no line of its own.
    rate->captionText = ui.world.scene().CreateObject("Label", &rate->transform())->AddComponent<engine::Text>();
    rate->onValueChanged.AddListener([this](int i) { clicks.push_back("rate " + std::to_string(i)); });
    rate->RefreshShownValue();
    // The name marks the field as one for a password, so the text "secret" must never appear in
    // the output.
    ui.world.scene().CreateObject("SifreText", &panel->transform())->AddComponent<engine::InputField>()->SetText("secret");
    auto* list = ui.world.scene().CreateObject("list", &panel->transform())->AddComponent<engine::ScrollRect>();
    list->horizontal = false;
    list->SetNormalizedPosition({0, 1});
    auto* ring = ui.world.scene().CreateObject("ring", &panel->transform())->AddComponent<engine::Image>();
    // The sprite needs a name, or the image would have nothing to say and get no line.
    ring->sprite = engine::Sprite("gold ring");
    panel->SetActive(false);
    Frame();
    // The button stands outside the panel, since a control inside a hidden panel could not be
    // pressed to open it. Nothing is drawn for it, so it is pressed without the pointer.
    auto* open = ui.world.scene().CreateObject("open", &ui.canvas->transform())->AddComponent<engine::Button>();
    open->onClick.AddListener([panel] { panel->SetActive(true); });
    return *panel;
  }

  // The order of the members matters: the front end is built from the scene and the output stream,
  // so both must come before it, and they also outlive it when the test ends.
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

// Both commands are queued before any frame runs. The click must record the new text, which proves
// that the press waited for the typing to finish.
TEST_F(FrontEndTest, TypedTextReplacesTheFieldsTextThenTheButtonSeesIt) {
  frontEnd.Submit("type user alice smith");
  frontEnd.Submit("press \"sign in\"");
  // Two commands are waiting, so this runs one frame more than Run does by default.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(user->text(), "alice smith");
  EXPECT_EQ(clicks, (std::vector<std::string>{"alice smith"}));
  EXPECT_FALSE(user->isFocused()) << "the click on the button ends the edit";
}

TEST_F(FrontEndTest, AButtonWithNothingDrawnIsPressedAsKeyboardNavigationWould) {
  Run("type user bob");
  Run("press plain");
  EXPECT_EQ(clicks, (std::vector<std::string>{"plain"}));
  // The button became the selected object, which also takes the focus from the field; the mouse
  // button was not used.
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
  // A full path leads to the hidden button of the same name, so the answer is that it is not on
  // the screen, rather than a press of the shown one.
  Run("press Canvas/form/plain");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? 'Canvas/form/plain' is not on the screen"}));
  Run("press form/plain");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? 'form/plain' is not on the screen"})) << "a path may start anywhere";
  // The empty part after the slash matches no object, so the name is unknown even though "form"
  // exists.
  Run("press form/");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? nothing is named 'form/'"}));
}

TEST_F(FrontEndTest, TypingDropsControlCharactersAndKeepsOtherText) {
  // The literal is split because a hex escape takes in every hex digit that follows: "\x01b" would
  // be the single character 0x1b, not a control character and then a b.
  Run("type user a\x01" "b\x7f" "c ç");
  EXPECT_EQ(user->text(), "abc ç");
  // Without a text the command empties the field; it does not leave the old text standing.
  Run("type user");
  EXPECT_EQ(user->text(), "");
}

// A key command takes two frames, down in the first and up in the second, while a held key stays
// down until its release command. Key names are found in either case, as "leftcontrol" shows.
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
  // The button goes down in the first frame and up in the second, and a fraction of a pixel is
  // kept: 12.5 stays 12.5.
  frontEnd.Submit("click 12.5 40");
  Frame();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition().x, 12.5f);
  EXPECT_EQ(input().mousePosition().y, 40.0f);
  Frame();
  EXPECT_TRUE(input().GetMouseButtonUp(0));

  // The point is 100 units right of the camera and 50 below it, so it falls at about pixel (500,
  // 250), on the screen. The expected value is taken from the camera itself.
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
  // The expected text is only a part of the line printed. The screen's far edges are outside it:
  // 800 is refused as x and 600 as y, since the last pixels are 799 and 599. "nan" and "1e30" read
  // as numbers but are refused as coordinates, with the usage line.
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
      {"click 800 5", "(800, 5) is off the screen"},
      {"click 5 600", "off the screen"},
      {"type user \"a\\\"", "a quote is not closed"},
      {"click-world 1 2 3", "usage: click-world <x> <y>"},
      {"click-world 99999 0", "off the screen"},
      {"quit now", "usage: quit"},
  };
  for (const Case& c : cases) {
    Run(c.line);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << c.line;
    // A search from the end that may start only at position 0 succeeds just when the line begins
    // with the mark of a refusal.
    EXPECT_EQ(lines[0].rfind("? ", 0), 0u) << c.line;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << c.line << " said: " << lines[0];
    // A refused command must leave neither a button held down nor itself in the queue, or it would
    // disturb the next case.
    EXPECT_FALSE(input().GetMouseButton(0)) << c.line;
    EXPECT_TRUE(frontEnd.idle()) << c.line;
  }
  EXPECT_TRUE(clicks.empty());
  // After all the refusals an ordinary press still works, and its click is the first one recorded.
  Run("press \"sign in\"");
  EXPECT_EQ(clicks.size(), 1u);
}

// One rule for every command: quotes keep blanks and go, \" and \\ escape,
// any other backslash is itself; unquoted words are joined by one blank.
TEST_F(FrontEndTest, OneQuotingRuleForEveryArgument) {
  struct Case {
    std::string line;
    std::string text;
  };
  // Raw strings show each line just as it would be typed. In C:\path\to the backslashes stay,
  // because neither \p nor \t is an escape here. Quotes may open in the middle of a word, so
  // pass"word with"blanks becomes "password withblanks". A # counts as text when it is not at the
  // start of the line.
  const Case cases[] = {
      {R"(type user "my password")", "my password"},
      {R"(type user my password)", "my password"},
      {R"(type user two  blanks)", "two blanks"},
      {R"(type user "two  blanks")", "two  blanks"},
      {R"(type user "say \"hi\"")", R"(say "hi")"},
      {R"(type user \"unquoted\")", R"("unquoted")"},
      {R"(type user back\\slash)", R"(back\slash)"},
      {R"(type user C:\path\to)", R"(C:\path\to)"},
      {R"(type user pass"word with"blanks)", "password withblanks"},
      {R"(type user "")", ""},
      {R"(type "user" "a # b")", "a # b"},
  };
  for (const Case& c : cases) {
    Run(c.line);
    // Each command replaces the whole text, so no case depends on the one before.
    EXPECT_EQ(user->text(), c.text) << c.line;
    EXPECT_TRUE(Lines().empty()) << c.line;
  }
  Run(R"(press "sign in")");
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(FrontEndTest, BlankLinesAndCommentsDoNothing) {
  // Blanks before the # do not matter: an indented note is a comment too.
  for (const char* line : {"", "   ", "# a note", "  # indented note"}) Run(line);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(FrontEndTest, QuitRunsTheQuitAction) {
  int quits = 0;
  frontEnd.SetQuitAction([&] { ++quits; });
  // Command names are accepted in capitals as well, and the action runs once although several
  // frames follow.
  Run("QUIT");
  EXPECT_EQ(quits, 1);
}

TEST_F(FrontEndTest, ListShowsTheControlsOnTheScreenButNotWhatFieldsHold) {
  Run("type user secret");
  Run("list");
  const std::vector<std::string> lines = Lines();
  // The controls come in the order of the hierarchy. The hidden button is left out, but "covered"
  // is listed although a press on it would be refused: the list tells what is shown, not what the
  // pointer can reach.
  EXPECT_EQ(lines, (std::vector<std::string>{"field: user", "button: sign in", "button: covered", "button: plain"}));
}

TEST_F(FrontEndTest, ShowsChangesAfterTheFrameAndEverythingOnRequest) {
  status->text = "Connecting";
  Frame();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"status: Connecting"}));
  Frame();
  EXPECT_TRUE(Lines().empty()) << "no change, no line";
  // The colour tags are dropped and the line break becomes " | ", so that one value stays on one
  // line.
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
  // Only the last line is checked, since the label's return may also be reported as a change of
  // its own.
  EXPECT_EQ(lines.back(), "status: Wrong | password");
}

TEST_F(FrontEndTest, ScreensListCanvasesAndThePanelsOpenedSinceLaunch) {
  engine::GameObject& options = MakeOptions();
  Run("screens");
  // The options panel has children but is hidden, and the canvas's other children have nothing
  // inside them, so the canvas stands alone.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"canvas: Canvas"})) << "no panel has children yet";
  Run("press open");
  Run("screens");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"canvas: Canvas", "panel: Canvas/options"}));
  options.SetActive(false);
  Run("screens");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"canvas: Canvas"}));
}

TEST_F(FrontEndTest, LookReadsEveryControlWithItsStateButNoPassword) {
  MakeOptions();
  Run("look options");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? 'options' is not on the screen"}));
  Run("press open");
  Run("look options");
  // Six controls give six lines. The drop-down's caption adds none, and the password field shows
  // only that something has been typed.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "toggle fps: on",
                         "slider volume: 80 (0 to 100)",
                         "drop-down rate: 30 FPS (option 0 of 0 30 FPS, 1 60 FPS, 2 75 FPS)",
                         "field SifreText: (hidden)",
                         "scroll view list: 0, 1",
                         "image ring: gold ring",
                     }));
  Run("look Canvas/status");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"text status: Welcome"}));
}

TEST_F(FrontEndTest, ControlsAreWorkedByNameAndLookShowsTheChange) {
  MakeOptions();
  Run("press open");
  Run("toggle fps");
  Run("select rate 2");
  Run("slide volume 35");
  Run("scroll list 0.25");
  EXPECT_TRUE(Lines().empty());
  // The slider has no listener here, so only the toggle and the drop-down leave a record.
  EXPECT_EQ(clicks, (std::vector<std::string>{"fps off", "rate 2"}));
  Run("look options");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "toggle fps: off");
  EXPECT_EQ(lines[1], "slider volume: 35 (0 to 100)");
  // The first 26 characters hold the chosen option; the list of all the options after them is
  // checked in the test of look.
  EXPECT_EQ(lines[2].substr(0, 26), "drop-down rate: 75 FPS (op");
  // The view stood at 1, its top, and scrolling by 0.25 brought it down to 0.75.
  EXPECT_EQ(lines[4], "scroll view list: 0, 0.75");
}

TEST_F(FrontEndTest, ControlsRefuseWhatAPlayerCouldNotDo) {
  struct Case {
    std::string line;
    std::string says;
  };
  MakeOptions();
  // These run while the panel is still closed. The controls exist and the names are right, so only
  // being hidden can be the reason for the refusal.
  const Case hidden[] = {
      {"toggle fps", "'fps' is not on the screen"},
      {"select rate 1", "'rate' is not on the screen"},
  };
  for (const Case& c : hidden) {
    Run(c.line);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"? " + c.says})) << c.line;
  }
  Run("press open");
  // The three options are numbered from 0, so 3 is already one too many. A number out of range is
  // answered with the range, but a word such as "one" with the usage line.
  const Case cases[] = {
      {"select rate 3", "'rate' has options 0 to 2"},
      {"select rate -1", "'rate' has options 0 to 2"},
      {"select rate one", "usage: select"},
      {"select volume 1", "'volume' is not a drop-down"},
      {"slide volume 101", "'volume' goes from 0 to 100"},
      {"slide rate 1", "'rate' is not a slider"},
      {"toggle volume", "'volume' is not a toggle"},
      {"scroll volume 1", "'volume' is not a scroll view"},
      {"scroll list", "usage: scroll"},
      {"drag fps 900,10", "(900, 10) is off the screen"},
      {"drag nothing fps", "nothing is named 'nothing'"},
      {"drag fps 1,x", "'1,x' is not a point x,y"},
      {"wait", "usage: wait"},
      {"wait -1", "usage: wait"},
      {"look", "usage: look"},
      {"screens all", "usage: screens"},
  };
  for (const Case& c : cases) {
    Run(c.line);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << c.line << " said: " << lines[0];
  }
  // No refused command reached a listener, so none of them changed the toggle or the drop-down on
  // its way to the refusal.
  EXPECT_TRUE(clicks.empty());
  ui.world.scene().eventSystem().SetSelectedGameObject(nullptr);
  FindNamed(ui.world.scene(), "fps")->GetComponent<engine::Toggle>()->interactable = false;
  Run("toggle fps");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"? 'fps' cannot be used now"}));
}

// A drag presses where it starts, moves over two frames and lets go at the
// end, as a dragged item would travel.
TEST_F(FrontEndTest, DragMovesThePressedPointerToTheEnd) {
  frontEnd.Submit("drag \"sign in\" 600,500");
  // The drag starts at the middle of the button, (400, 300). The pointer is at x 500, half way, in
  // the second frame and at 600 in the third, with the button still held; the release has the
  // fourth frame to itself.
  Frame();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition().x, 400.0f);
  EXPECT_EQ(input().mousePosition().y, 300.0f);
  Frame();
  EXPECT_EQ(input().mousePosition().x, 500.0f);
  Frame();
  EXPECT_EQ(input().mousePosition().x, 600.0f);
  EXPECT_TRUE(input().GetMouseButton(0));
  Frame();
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_TRUE(clicks.empty()) << "a drag away from the button is no click";
}

TEST_F(FrontEndTest, WaitHoldsTheNextCommandForRealTime) {
  frontEnd.Submit("wait 1.5");
  frontEnd.Submit("press \"sign in\"");
  // The first half second passes before the frame that takes up the wait, so after three rounds
  // only 1.0 of the 1.5 seconds has counted. The next half second completes it, and the two frames
  // after that press and release the button.
  for (int i = 0; i < 3; ++i) {
    ui.world.AdvanceReal(0.5);
    Frame();
  }
  EXPECT_TRUE(clicks.empty());
  ui.world.AdvanceReal(0.5);
  Frame();
  Frame();
  EXPECT_EQ(clicks.size(), 1u);
}

// Until the scene's first frame has started every object, the form may
// still be filled from a saved login: a command typed at once waits.
TEST(FrontEndStart, CommandsWaitForTheFirstFrame) {
  // Stands in for a form that fills itself when the scene starts. If the command ran before Start,
  // "captain" would overwrite the typed "sailor".
  struct FillsAtStart : engine::Component {
    void Start() override { GetComponent<engine::InputField>()->SetText("captain"); }
  };
  // The test builds a scene of its own, because the fixture above has already run its first frame
  // before a test begins.
  testkit::UiScene ui;
  engine::GameObject* form = ui.world.scene().CreateObject("user", &ui.canvas->transform());
  auto* field = form->AddComponent<engine::InputField>();
  form->AddComponent<FillsAtStart>();
  std::ostringstream out;
  FrontEnd frontEnd{ui.world.scene(), out, {}};
  frontEnd.Submit("type user sailor");
  for (int i = 0; i < 3; ++i) {
    frontEnd.BeforeFrame();
    ui.world.Step();
    frontEnd.AfterFrame();
  }
  EXPECT_EQ(field->text(), "sailor");
  EXPECT_TRUE(out.str().empty()) << out.str();
}

TEST(View, PlainLineDropsRichTextTagsOnly) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  // Only known tags with a closing bracket are dropped, so "a < b > c", "<unknown>" and the
  // unfinished "<color=red" stay. The sprite tag leaves nothing in its place, hence the blank at
  // the end of "bold big ". A carriage return and line feed together give one " | ".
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

// How often a watch prints: on every change, on a change beyond the last
// digits, once a moving value holds still, and whenever the game sets it.
TEST(View, PrintsByTheWatchsRule) {
  std::string value;
  int sets = 0;
  // All three watches read the same variable, so any difference in what they print comes from
  // their rules alone.
  auto read = [&](const engine::Scene&) -> std::optional<std::string> { return value; };
  View view({{"fps", read, Watch::Shown::Coarse},
             {"camera", read, Watch::Shown::Settled},
             {"status", read, Watch::Shown::Changes, [&](const engine::Scene&) { return sets; }}});
  testkit::World world;
  struct Step {
    std::string value;
    int sets;
    int frames;
    std::vector<std::string> printed;
  };
  // From 60 to 61 only a last digit changes, so "fps" keeps quiet until 59 changes the tens. The
  // count of sets going from 0 to 1 prints "status" again with the same text. "camera" waits for
  // kSettledFrames frames without change: one in the third step, kSettledFrames - 2 in the fourth
  // and the last in the fifth, where it prints.
  const Step steps[] = {
      {"60 FPS 12 MS", 0, 1, {"fps: 60 FPS 12 MS", "camera: 60 FPS 12 MS", "status: 60 FPS 12 MS"}},
      {"61 FPS 13 MS", 0, 1, {"status: 61 FPS 13 MS"}},
      {"61 FPS 13 MS", 1, 1, {"status: 61 FPS 13 MS"}},
      {"61 FPS 13 MS", 1, View::kSettledFrames - 2, {}},
      {"61 FPS 13 MS", 1, 1, {"camera: 61 FPS 13 MS"}},
      {"59 FPS 13 MS", 1, 1, {"fps: 59 FPS 13 MS", "status: 59 FPS 13 MS"}},
      {"59 FPS 13 MS", 1, View::kSettledFrames, {"camera: 59 FPS 13 MS"}},
      {"59 FPS 13 MS", 2, 1, {"status: 59 FPS 13 MS"}},
  };
  for (const Step& step : steps) {
    value = step.value;
    sets = step.sets;
    std::vector<std::string> printed;
    // The lines of all the frames in a step are gathered together, so a step does not show which
    // frame printed. That is why the last frame of the first wait is a step of its own.
    for (int frame = 0; frame < step.frames; ++frame) {
      for (std::string& line : view.Changes(world.scene())) printed.push_back(line);
    }
    EXPECT_EQ(printed, step.printed) << step.value << " set " << step.sets;
  }
}

}  // namespace
}  // namespace app
