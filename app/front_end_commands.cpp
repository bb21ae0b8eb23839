#include "app/front_end.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/key_codes.h"
#include "engine/scene.h"

namespace app {

// The words of a command line: blank-separated, or a "quoted" run that may
// hold blanks.
struct FrontEnd::Words {
  std::string_view rest;

  void SkipBlanks() {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  }
  std::optional<std::string> Next() {
    SkipBlanks();
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '"') {
      const std::size_t close = rest.find('"', 1);
      if (close == std::string_view::npos) return std::nullopt;
      std::string word(rest.substr(1, close - 1));
      rest.remove_prefix(close + 1);
      return word;
    }
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
    std::string word(rest.substr(0, end));
    rest.remove_prefix(end);
    return word;
  }
  // Everything after the words read so far, blanks inside kept.
  std::string Rest() {
    SkipBlanks();
    return std::string(rest);
  }
  bool AtEnd() {
    SkipBlanks();
    return rest.empty();
  }
};

namespace {

constexpr float kMaxCoordinate = 1e7f;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::optional<float> Number(const std::optional<std::string>& word) {
  if (!word) return std::nullopt;
  float value = 0;
  const char* end = word->data() + word->size();
  auto [at, error] = std::from_chars(word->data(), end, value);
  if (error != std::errc() || at != end || !std::isfinite(value) || std::fabs(value) > kMaxCoordinate) {
    return std::nullopt;
  }
  return value;
}

// The exact key-code name, or the one name that matches without regard to
// case ("space" for "Space").
std::optional<engine::KeyCode> Key(const std::string& name) {
  if (auto exact = engine::ParseKeyCode(name)) return exact;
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
    default: return "";
  }
}

// Typed text never carries control characters: the front end's own keys
// (Return, Backspace) are typed with `key`.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) out += c;
  }
  return out;
}

}  // namespace

const std::vector<FrontEnd::CommandSpec>& FrontEnd::Commands() {
  static const std::vector<CommandSpec> commands{
      {"help", "help", "this list", &FrontEnd::ParseHelp},
      {"show", "show", "print everything on the screen now", &FrontEnd::ParseShow},
      {"list", "list", "the buttons and input fields on the screen now", &FrontEnd::ParseList},
      {"type", "type <field> [text]", "put the text into the named input field, replacing what it holds",
       &FrontEnd::ParseType},
      {"press", "press <button>", "click the named button (or toggle)", &FrontEnd::ParsePress},
      {"key", "key <KeyName>", "press and release a key by its key-code name (Space, Alpha1, Return ...)",
       &FrontEnd::ParseKey},
      {"hold", "hold <KeyName>", "press a key and keep it down", &FrontEnd::ParseHold},
      {"release", "release <KeyName>", "let a held key go", &FrontEnd::ParseRelease},
      {"click", "click <x> <y>", "left click at a screen point (pixels from the bottom-left corner)",
       &FrontEnd::ParseClick},
      {"click-world", "click-world <x> <y>", "left click where a world point is on the screen",
       &FrontEnd::ParseClickWorld},
      {"mouse", "mouse <x> <y>", "move the mouse to a screen point", &FrontEnd::ParseMouse},
      {"look", "look <object>", "print the texts and sliders shown on and below the named object",
       &FrontEnd::ParseLook},
      {"quit", "quit", "leave the game (quit now)", &FrontEnd::ParseQuit},
  };
  return commands;
}

std::string FrontEnd::HelpText() {
  std::ostringstream text;
  text << "Commands (names with blanks go in double quotes; a line starting with # is ignored):\n";
  for (const CommandSpec& c : Commands()) text << "  " << c.usage << std::string(22 - c.usage.size(), ' ') << c.help << '\n';
  return text.str();
}

std::optional<FrontEnd::Command> FrontEnd::Parse(std::string_view line) {
  Words words{line};
  if (words.AtEnd() || words.rest.front() == '#') return Command{};
  if (std::count(line.begin(), line.end(), '"') % 2 != 0) {
    Explain("a quote is not closed");
    return std::nullopt;
  }
  const std::string name = Lower(words.Next().value_or(""));
  for (const CommandSpec& c : Commands()) {
    if (c.name == name) return (this->*c.parse)(words);
  }
  Explain("unknown command '" + Printable(name) + "'; type help for the list");
  return std::nullopt;
}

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

std::optional<FrontEnd::Command> FrontEnd::ParseLook(Words& words) {
  auto name = words.Next();
  if (!name || !words.AtEnd()) {
    Explain("usage: look <object>");
    return std::nullopt;
  }
  return Command{{[this, name = *name] { return Look(name); }, false}};
}

std::optional<FrontEnd::Command> FrontEnd::ParseType(Words& words) {
  auto field = words.Next();
  if (!field) {
    Explain("usage: type <field> [text]");
    return std::nullopt;
  }
  std::string text = Printable(words.Rest());
  return Command{{[this, name = *field, text] { return TypeInto(name, text); }}};
}

std::optional<FrontEnd::Command> FrontEnd::ParsePress(Words& words) {
  auto button = words.Next();
  if (!button || !words.AtEnd()) {
    Explain("usage: press <button>");
    return std::nullopt;
  }
  return PressThenRelease([this, name = *button] { return PressButton(name); });
}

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

std::optional<FrontEnd::Command> FrontEnd::ParseHold(Words& words) {
  std::optional<Command> tap = ParseKey(words);
  if (tap) tap->pop_back();
  return tap;
}

std::optional<FrontEnd::Command> FrontEnd::ParseRelease(Words& words) {
  std::optional<Command> tap = ParseKey(words);
  if (tap) tap->pop_front();
  return tap;
}

std::optional<engine::Vector2> FrontEnd::TwoNumbers(Words& words, std::string_view usage) {
  auto x = Number(words.Next());
  auto y = Number(words.Next());
  if (x && y && words.AtEnd()) return engine::Vector2{*x, *y};
  Explain("usage: " + std::string(usage) + ", two numbers");
  return std::nullopt;
}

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
  return PressThenRelease([this, p = *p] { return PressAtWorld({p.x, p.y, 0}); });
}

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
  return Command{{[this] {
    quit_();
    return true;
  }}};
}

}  // namespace app
