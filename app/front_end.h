#pragma once
// The terminal front end of the headless client. It prints what the client
// shows as it changes (front_end_view.h) and turns typed commands into the
// input the engine expects: text typed into a named input field, a click on
// a named button, keys by their key-code names, clicks at screen or world
// points and mouse moves, drags, and the value of a drop-down, slider,
// toggle or scroll view. `screens` and `look` read any screen, so a screen
// needs no front-end code of its own. A command that needs several frames
// (a key goes down, then up) takes them; the next command waits for it. A
// bad command gets a one-line explanation and changes nothing.
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/front_end_view.h"
#include "engine/input.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class FrontEnd {
 public:
  FrontEnd(engine::Scene& scene, std::ostream& out, std::vector<Watch> watches);

  // Lines of what happens rather than of what is shown, each printed once
  // after every frame's changes.
  using Feed = std::function<std::vector<std::string>(const engine::Scene&)>;
  void AddFeed(Feed feed) { feeds_.push_back(std::move(feed)); }

  // What `quit` runs; by default it asks the application to quit.
  void SetQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

  // A typed line. It is read and run in turn, after what came before it.
  void Submit(std::string_view line);
  // Before each frame: the queued commands' input for this frame. Nothing
  // runs before the scene's first frame has started every object, so that
  // a command typed at once meets the screen the player sees.
  void BeforeFrame();
  // After each frame: prints what changed on the screen.
  void AfterFrame();
  // No command is waiting or under way.
  bool idle() const { return queue_.empty(); }

  static std::string HelpText();

 private:
  // One frame's part of a command. A step that fails explains why and ends
  // its command; one that ends the frame leaves the next step for the next
  // frame. A step with `until` holds its command, frame after frame, until
  // it is true.
  struct Step {
    Step(std::function<bool()> run, bool endsFrame = true, std::function<bool()> until = {})
        : run(std::move(run)), endsFrame(endsFrame), until(std::move(until)) {}

    std::function<bool()> run;
    bool endsFrame;
    std::function<bool()> until;
  };
  using Command = std::deque<Step>;
  // A line waits as typed until its turn, so that its explanation, if any,
  // comes after the output of the commands before it.
  struct Pending {
    std::string line;
    std::optional<Command> steps;
  };

  // The commands (front_end_commands.cpp); each parser checks the words
  // after the command's name and builds its steps.
  struct Words;
  struct CommandSpec {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
    std::optional<Command> (FrontEnd::*parse)(Words& words);
  };
  static const std::vector<CommandSpec>& Commands();
  std::optional<Command> Parse(std::string_view line);
  std::optional<Command> ParseHelp(Words& words);
  std::optional<Command> ParseShow(Words& words);
  std::optional<Command> ParseScreens(Words& words);
  std::optional<Command> ParseLook(Words& words);
  std::optional<Command> ParseSea(Words& words);
  std::optional<Command> ParseList(Words& words);
  std::optional<Command> ParseType(Words& words);
  std::optional<Command> ParsePress(Words& words);
  std::optional<Command> ParseToggle(Words& words);
  std::optional<Command> ParseSelect(Words& words);
  std::optional<Command> ParseSlide(Words& words);
  std::optional<Command> ParseScroll(Words& words);
  std::optional<Command> ParseDrag(Words& words);
  std::optional<Command> ParseKey(Words& words);
  std::optional<Command> ParseHold(Words& words);
  std::optional<Command> ParseRelease(Words& words);
  std::optional<Command> ParseClick(Words& words);
  std::optional<Command> ParseClickWorld(Words& words);
  std::optional<Command> ParseMouse(Words& words);
  std::optional<Command> ParseFind(Words& words);
  std::optional<Command> ParseClickOn(Words& words);
  std::optional<Command> ParseWait(Words& words);
  std::optional<Command> ParseQuit(Words& words);
  std::optional<engine::Vector2> TwoNumbers(Words& words, std::string_view usage);
  // The mouse button goes down in one frame and up in the next.
  Command PressThenRelease(std::function<bool()> press);
  // A step that runs at once, in the frame of the step before it.
  static Step Now(std::function<void()> run);

  // Steps that find their target when they run, since the screen may have
  // changed since the command was typed (front_end_controls.cpp).
  // The shown, interactable control of type T named `name`, or an
  // explanation and null.
  template <class T>
  T* Control(const std::string& name, std::string_view kind);
  bool PressButton(const std::string& name);
  // A control with nothing drawn for the pointer to hit is pressed as
  // keyboard navigation would press it.
  bool Submit(engine::GameObject& control);
  bool TypeInto(const std::string& name, const std::string& text);
  bool ToggleNamed(const std::string& name);
  bool SelectOption(const std::string& name, int option);
  bool SlideTo(const std::string& name, float value);
  bool ScrollBy(const std::string& name, float amount);
  bool PressAt(engine::Vector2 screen);
  bool PressAtWorld(engine::Vector3 world);
  // Where a drag's end lies: a named element's centre, or a point "x,y".
  std::optional<engine::Vector2> DragPoint(const std::string& end);
  // Explains when the point lies off the screen.
  bool OnScreen(engine::Vector2 screen);
  void ListControls();

  // What is at sea, by the start of its name (front_end_find.cpp).
  void PrintAtSea(const std::string& name);
  bool PressOnAtSea(const std::string& name);

  // What is on the screen, read generically (front_end_look.cpp).
  void ListScreens();
  bool Look(const std::string& name);
  // The NPCs whose name holds the text, nearest first (front_end_find.cpp).
  bool Sea(const std::string& text);
  // Objects seen hidden since launch: the panels the game opens and closes.
  void NoteHidden();

  void Print(const std::string& line);
  bool Explain(const std::string& why);

  engine::Scene& scene_;
  std::ostream& out_;
  View view_;
  engine::InputFeeder feed_;
  std::function<void()> quit_;
  // A command pressed the mouse button, which its next step releases.
  bool pointerDown_ = false;
  bool started_ = false;
  std::deque<Pending> queue_;
  std::vector<engine::Ref<engine::GameObject>> seenHidden_;
  std::vector<Feed> feeds_;
};

}  // namespace app
