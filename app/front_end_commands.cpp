/*
 * Turns a typed line into a Command, the queue of steps that BeforeFrame runs. Parse splits the
 * line, looks its first word up in the table from Commands, and hands the other words to that
 * entry's parser, which checks them and captures their values in the steps' lambdas. Parsers feed
 * no input themselves; the steps do that, and they also find and check the objects that are named.
 * A parser that refuses its words prints why and returns nullopt, which BeforeFrame treats like an
 * empty command. Steps of one command that must share a value computed at run time, as in drag and
 * wait, hold it through a shared pointer.
 */
#include "app/front_end.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

#include "app/command_words.h"

#include "engine/key_codes.h"
#include "engine/maths.h"
#include "engine/scene.h"

namespace app {

// The words after a command's name, taken in turn.
struct FrontEnd::Words {
  std::vector<std::string> list;
  // Index of the first unread word. Next and Rest both advance it, so AtEnd tells a parser whether
  // surplus words remain.
  std::size_t next = 0;

  // Past the end this returns nullopt and moves nothing, so a parser can ask for all its words
  // first and test them together afterwards.
  std::optional<std::string> Next() {
    if (next >= list.size()) return std::nullopt;
    return list[next++];
  }
  // The words not read yet, joined by single blanks.
  std::string Rest() {
    std::string rest;
    for (; next < list.size(); ++next) rest += (rest.empty() ? "" : " ") + list[next];
    return rest;
  }
  bool AtEnd() const { return next >= list.size(); }
};

namespace {

// Number applies this bound to whatever it reads, so it also limits slider values, scroll amounts
// and seconds to wait.
constexpr float kMaxCoordinate = 1e7f;
// Must be no less than the longest usage text: HelpText subtracts that length from it in an
// unsigned type, and a longer usage would wrap round to a huge count of blanks. The longest now,
// such as "slide <slider> <value>", has 22 characters and leaves 3 blanks.
constexpr std::size_t kUsageWidth = 25;

// Changes ASCII letters only, whatever the locale; other bytes, UTF-8 sequences included, pass
// through as they are.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Takes the optional straight from Words::Next, so a missing word and a malformed one are refused
// alike.
std::optional<float> Number(const std::optional<std::string>& word) {
  if (!word) return std::nullopt;
  float value = 0;
  const char* end = word->data() + word->size();
  auto [at, error] = std::from_chars(word->data(), end, value);
  // The whole word must be the number: "12px" stops at the p and is refused. from_chars also
  // accepts "inf" and "nan", which the isfinite test turns away.
  if (error != std::errc() || at != end || !std::isfinite(value) || std::fabs(value) > kMaxCoordinate) {
    return std::nullopt;
  }
  return value;
}

// "1.5" is refused because reading stops at the dot, and a number too large for int is refused
// through the error code. "-1" passes here; SelectOption's range check rejects it.
std::optional<int> Integer(const std::optional<std::string>& word) {
  if (!word) return std::nullopt;
  int value = 0;
  const char* end = word->data() + word->size();
  auto [at, error] = std::from_chars(word->data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

// The exact key-code name, or the one name that matches without regard to
// case ("space" for "Space").
std::optional<engine::KeyCode> Key(const std::string& name) {
  if (auto exact = engine::ParseKeyCode(name)) return exact;
  // The macro makes one row of name and code for each key in ENGINE_KEY_CODES, so a key added to
  // that list can be typed here without another edit.
  static constexpr std::pair<std::string_view, engine::KeyCode> kKeys[] = {
#define APP_KEY_ENTRY(key, number) {#key, engine::KeyCode::key},
      ENGINE_KEY_CODES(APP_KEY_ENTRY)
#undef APP_KEY_ENTRY
  };
  for (const auto& [keyName, code] : kKeys) {
    if (Lower(keyName) == Lower(name)) return code;
  }
  return std::nullopt;
}

// What a key types besides going down, where the engine's input text has it.
std::string_view TypedBy(engine::KeyCode key) {
  switch (key) {
    case engine::KeyCode::Return:
    case engine::KeyCode::KeypadEnter: return "\n";
    case engine::KeyCode::Backspace: return "\b";
    // Other keys, letters included, only go down and add no text; text for a field is entered with
    // `type`.
    default: return "";
  }
}

// Typed text never carries control characters: the front end's own keys
// (Return, Backspace) are typed with `key`.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned byte matters: where char is signed, the bytes of a UTF-8 letter are negative
    // and would fail the comparison with 0x20. As written, bytes from 0x80 up are kept.
    if (byte >= 0x20 && byte != 0x7f) out += c;
  }
  return out;
}

}  // namespace

// The order here is the order of the help text. Names must be in lower case, since Parse lowers
// the typed word before comparing.
const std::vector<FrontEnd::CommandSpec>& FrontEnd::Commands() {
  static const std::vector<CommandSpec> commands{
      {"help", "help", "this list", &FrontEnd::ParseHelp},
      {"show", "show", "print every watched line now", &FrontEnd::ParseShow},
      {"screens", "screens", "the canvases and panels shown now", &FrontEnd::ParseScreens},
      {"look", "look <object>", "every shown text and control under the object, with its state", &FrontEnd::ParseLook},
      {"list", "list", "the buttons and input fields on the screen now", &FrontEnd::ParseList},
      {"sea", "sea [name]", "on one line, the ships and creatures at sea whose name holds the text, nearest first, "
       "with their health, place and distance", &FrontEnd::ParseSea},
      {"type", "type <field> [text]", "put the text into the named input field, replacing what it holds",
       &FrontEnd::ParseType},
      {"press", "press <button>", "click the named button (or toggle)", &FrontEnd::ParsePress},
      {"toggle", "toggle <toggle>", "switch the named toggle over", &FrontEnd::ParseToggle},
      {"select", "select <drop-down> <n>", "choose option n (from 0) of the drop-down", &FrontEnd::ParseSelect},
      {"slide", "slide <slider> <value>", "move the slider to the value", &FrontEnd::ParseSlide},
      {"scroll", "scroll <view> <amount>", "scroll by a fraction of the length, positive toward the end",
       &FrontEnd::ParseScroll},
      {"drag", "drag <from> <to>", "drag with the mouse between two objects or points x,y", &FrontEnd::ParseDrag},
      {"key", "key <KeyName>", "press and release a key by its key-code name (Space, Alpha1, Return ...)",
       &FrontEnd::ParseKey},
      {"hold", "hold <KeyName>", "press a key and keep it down", &FrontEnd::ParseHold},
      {"release", "release <KeyName>", "let a held key go", &FrontEnd::ParseRelease},
      {"click", "click <x> <y>", "left click at a screen point (pixels from the bottom-left corner)",
       &FrontEnd::ParseClick},
      {"click-world", "click-world <x> <y>", "left click where a world point is on the screen",
       &FrontEnd::ParseClickWorld},
      {"find", "find <name>", "where the ships, NPCs and chests at sea whose name begins so are, nearest first",
       &FrontEnd::ParseFind},
      {"click-on", "click-on <name>", "left click where the nearest one at sea whose name begins so is",
       &FrontEnd::ParseClickOn},
      {"mouse", "mouse <x> <y>", "move the mouse to a screen point", &FrontEnd::ParseMouse},
      {"wait", "wait <seconds>", "let the game run before the next command", &FrontEnd::ParseWait},
      {"quit", "quit", "leave the game (quit now)", &FrontEnd::ParseQuit},
  };
  return commands;
}

std::string FrontEnd::HelpText() {
  std::ostringstream text;
  text << "Commands (\"quotes\" keep blanks, \\\" is a quote, \\\\ a backslash; a line starting with # is ignored):\n";
  for (const CommandSpec& c : Commands()) {
    text << "  " << c.usage << std::string(kUsageWidth - c.usage.size(), ' ') << c.help << '\n';
  }
  return text.str();
}

// An empty Command means there is nothing to do, as for a blank line or one starting with #;
// nullopt means an explanation has been printed. BeforeFrame drops both and goes on with the next
// line.
std::optional<FrontEnd::Command> FrontEnd::Parse(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == '#') return Command{};
  auto split = SplitWords(line);
  if (!split) {
    Explain("a quote is not closed");
    return std::nullopt;
  }
  Words words{std::move(*split)};
  // Only the command's name is lowered. The words after it keep their case, as object names and
  // typed text need it.
  const std::string name = Lower(words.Next().value_or(""));
  for (const CommandSpec& c : Commands()) {
    if (c.name == name) return (this->*c.parse)(words);
  }
  // The typed word is echoed without control characters, so that it cannot disturb the terminal.
  Explain("unknown command '" + Printable(name) + "'; type help for the list");
  return std::nullopt;
}

// The wrapped function has no result, so the step always reports success. A step that can fail is
// built directly, as in ParseSea and ParseLook.
FrontEnd::Step FrontEnd::Now(std::function<void()> run) {
  return {[run = std::move(run)] {
            run();
            return true;
          },
          false};
}

// Words after the name are ignored here, so `help press` prints the whole list. The false marks a
// step that only prints and so costs no frame.
std::optional<FrontEnd::Command> FrontEnd::ParseHelp(Words&) {
  return Command{{[this] {
                    out_ << HelpText();
                    return true;
                  },
                  false}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseShow(Words&) {
  return Command{{[this] {
                    for (const std::string& line : view_.All(scene_)) Print(line);
                    return true;
                  },
                  false}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseList(Words&) {
  return Command{{[this] {
                    ListControls();
                    return true;
                  },
                  false}};
}

// The text may be several words without quotes, and a bare `sea` passes an empty one on.
std::optional<FrontEnd::Command> FrontEnd::ParseSea(Words& words) {
  return Command{{[this, text = Printable(words.Rest())] { return Sea(text); }, false}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseType(Words& words) {
  auto field = words.Next();
  if (!field) {
    Explain("usage: type <field> [text]");
    return std::nullopt;
  }
  // With no words left this is empty, so `type <field>` alone clears the field. The step ends the
  // frame, so the game runs once with the new text before the next command.
  std::string text = Printable(words.Rest());
  return Command{{[this, name = *field, text] { return TypeInto(name, text); }}};
}

// A second word is refused, so a button whose name holds a blank has to be quoted.
std::optional<FrontEnd::Command> FrontEnd::ParsePress(Words& words) {
  auto button = words.Next();
  if (!button || !words.AtEnd()) {
    Explain("usage: press <button>");
    return std::nullopt;
  }
  return PressThenRelease([this, name = *button] { return PressButton(name); });
}

// ParseHold and ParseRelease reuse this and rely on its having exactly two steps, the press first
// and the release last. Changing their number or order changes those commands too.
std::optional<FrontEnd::Command> FrontEnd::ParseKey(Words& words) {
  auto name = words.Next();
  if (!name || !words.AtEnd()) {
    Explain("usage: key <KeyName>");
    return std::nullopt;
  }
  auto key = Key(*name);
  if (!key) {
    Explain("no key named '" + Printable(*name) + "'; names are key codes such as Space, Alpha1, LeftControl");
    return std::nullopt;
  }
  // The press ends its frame, so the game sees the key down for a whole frame before the second
  // step lets it go. For Return the first step also feeds the newline.
  return Command{{[this, k = *key] {
                    feed_.PressKey(k);
                    feed_.Type(TypedBy(k));
                    return true;
                  }},
                 {[this, k = *key] {
                    feed_.ReleaseKey(k);
                    return true;
                  }}};
}

// Drops the release from the pair, so the key stays down until a `release` command.
std::optional<FrontEnd::Command> FrontEnd::ParseHold(Words& words) {
  std::optional<Command> tap = ParseKey(words);
  if (tap) tap->pop_back();
  return tap;
}

// Drops the press from the pair and keeps the release, so `release LeftControl` feeds only the key
// going up.
std::optional<FrontEnd::Command> FrontEnd::ParseRelease(Words& words) {
  std::optional<Command> tap = ParseKey(words);
  if (tap) tap->pop_front();
  return tap;
}

// Both words are read before either is judged, in separate statements so that x is surely taken
// first. `click 10` fails for want of y, and `click 10 20 30` because a word is left over.
std::optional<engine::Vector2> FrontEnd::TwoNumbers(Words& words, std::string_view usage) {
  auto x = Number(words.Next());
  auto y = Number(words.Next());
  if (x && y && words.AtEnd()) return engine::Vector2{*x, *y};
  Explain("usage: " + std::string(usage) + ", two numbers");
  return std::nullopt;
}

// A failed press clears the command, so the release step never follows it. A press can also
// succeed without the mouse, when PressButton goes through Submit; pointerDown_ is then false and
// no button release is fed.
FrontEnd::Command FrontEnd::PressThenRelease(std::function<bool()> press) {
  return Command{{std::move(press)}, {[this] {
                                        if (pointerDown_) feed_.ReleaseMouseButton(0);
                                        pointerDown_ = false;
                                        return true;
                                      }}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseClick(Words& words) {
  auto p = TwoNumbers(words, "click <x> <y>");
  if (!p) return std::nullopt;
  return PressThenRelease([this, p = *p] { return PressAt(p); });
}

std::optional<FrontEnd::Command> FrontEnd::ParseClickWorld(Words& words) {
  auto p = TwoNumbers(words, "click-world <x> <y>");
  if (!p) return std::nullopt;
  // The command takes only x and y; the point is placed at z = 0.
  return PressThenRelease([this, p = *p] { return PressAtWorld({p.x, p.y, 0}); });
}

std::optional<FrontEnd::Command> FrontEnd::ParseFind(Words& words) {
  auto name = words.Next();
  if (!name || !words.AtEnd()) {
    Explain("usage: find <name>");
    return std::nullopt;
  }
  return Command{Now([this, name = *name] { PrintAtSea(name); })};
}

std::optional<FrontEnd::Command> FrontEnd::ParseClickOn(Words& words) {
  auto name = words.Next();
  if (!name || !words.AtEnd()) {
    Explain("usage: click-on <name>");
    return std::nullopt;
  }
  return PressThenRelease([this, name = *name] { return PressOnAtSea(name); });
}

// A point off the screen fails the step, and the pointer stays where it was.
std::optional<FrontEnd::Command> FrontEnd::ParseMouse(Words& words) {
  auto p = TwoNumbers(words, "mouse <x> <y>");
  if (!p) return std::nullopt;
  return Command{{[this, p = *p] {
    if (!OnScreen(p)) return false;
    feed_.MoveMouse(p);
    return true;
  }}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseQuit(Words& words) {
  if (!words.AtEnd()) {
    Explain("usage: quit");
    return std::nullopt;
  }
  // quit_ is read when the step runs, so an action set after the line was submitted still applies.
  return Command{{[this] {
    quit_();
    return true;
  }}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseScreens(Words& words) {
  if (!words.AtEnd()) {
    Explain("usage: screens");
    return std::nullopt;
  }
  return Command{Now([this] { ListScreens(); })};
}

std::optional<FrontEnd::Command> FrontEnd::ParseLook(Words& words) {
  auto name = words.Next();
  if (!name || !words.AtEnd()) {
    Explain("usage: look <object>");
    return std::nullopt;
  }
  return Command{{[this, name = *name] { return Look(name); }, false}};
}

// One step is enough: ToggleNamed calls the click handler itself and presses no mouse button that
// would need releasing.
std::optional<FrontEnd::Command> FrontEnd::ParseToggle(Words& words) {
  auto name = words.Next();
  if (!name || !words.AtEnd()) {
    Explain("usage: toggle <toggle>");
    return std::nullopt;
  }
  return Command{{[this, name = *name] { return ToggleNamed(name); }}};
}

// Only the form of the number is checked here. How many options there are is known when
// SelectOption finds the drop-down.
std::optional<FrontEnd::Command> FrontEnd::ParseSelect(Words& words) {
  auto name = words.Next();
  auto option = Integer(words.Next());
  if (!name || !option || !words.AtEnd()) {
    Explain("usage: select <drop-down> <n>, n a whole number from 0");
    return std::nullopt;
  }
  return Command{{[this, name = *name, option = *option] { return SelectOption(name, option); }}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseSlide(Words& words) {
  auto name = words.Next();
  auto value = Number(words.Next());
  if (!name || !value || !words.AtEnd()) {
    Explain("usage: slide <slider> <value>");
    return std::nullopt;
  }
  return Command{{[this, name = *name, value = *value] { return SlideTo(name, value); }}};
}

// The amount may be negative: 0.25 moves a quarter of the way toward the end, and -1 goes back to
// the start from anywhere.
std::optional<FrontEnd::Command> FrontEnd::ParseScroll(Words& words) {
  auto name = words.Next();
  auto amount = Number(words.Next());
  if (!name || !amount || !words.AtEnd()) {
    Explain("usage: scroll <view> <amount>, a fraction such as 0.25 or -1");
    return std::nullopt;
  }
  return Command{{[this, name = *name, amount = *amount] { return ScrollBy(name, amount); }}};
}

// The button goes down where the drag starts, the pointer moves halfway and
// then to the end, a frame each, and the button comes up there.
std::optional<FrontEnd::Command> FrontEnd::ParseDrag(Words& words) {
  auto from = words.Next();
  auto to = words.Next();
  if (!from || !to || !words.AtEnd()) {
    Explain("usage: drag <from> <to>, each an object or a point x,y");
    return std::nullopt;
  }
  // Shared by three steps: the first fills it, the next two read it in later frames. Each lambda
  // owns a reference, so the pair outlives this function.
  auto ends = std::make_shared<std::pair<engine::Vector2, engine::Vector2>>();
  // Both ends are settled before the button goes down, so a bad second end leaves no button held.
  // They are not looked up again, so an element that moves during the drag is not followed.
  return Command{{[this, from = *from, to = *to, ends] {
                    auto start = DragPoint(from);
                    if (!start) return false;
                    auto end = DragPoint(to);
                    if (!end) return false;
                    *ends = {*start, *end};
                    return PressAt(*start);
                  }},
                 {[this, ends] {
                    // From 100,100 to 300,200 this is 200,150.
                    feed_.MoveMouse((ends->first + ends->second) * 0.5f);
                    return true;
                  }},
                 {[this, ends] {
                    // The release waits for the next frame, so the game sees the pointer at the
                    // end with the button still down.
                    feed_.MoveMouse(ends->second);
                    return true;
                  }},
                 {[this] {
                    feed_.ReleaseMouseButton(0);
                    pointerDown_ = false;
                    return true;
                  }}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseWait(Words& words) {
  auto seconds = Number(words.Next());
  if (!seconds || *seconds < 0 || !words.AtEnd()) {
    Explain("usage: wait <seconds>");
    return std::nullopt;
  }
  // Real time, as the player's own pause would be, whatever the game's
  // time scale.
  auto deadline = std::make_shared<double>(0);
  // The deadline is set when the command's turn comes, so time spent waiting in the queue does not
  // count. If the clock stands at 12 then, `wait 2.5` sets it to 14.5.
  Step start = Now([this, deadline, s = *seconds] { *deadline = scene_.time().realtimeAsDouble() + s; });
  // This step has no function to run: BeforeFrame removes a step with `until` once it is true and
  // never calls its run. The test is made first in the same frame as the start, so `wait 0` costs
  // no frame.
  Step hold{{}, true, [this, deadline] { return scene_.time().realtimeAsDouble() >= *deadline; }};
  return Command{std::move(start), std::move(hold)};
}

}  // namespace app
