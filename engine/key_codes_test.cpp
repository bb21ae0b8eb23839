/*
 * Pins the numbers and names of key codes and checks both conversions against each other. One test
 * compares chosen keys with literal values, one walks codes 0 to 511, and one tries names that
 * must be refused.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/key_codes.h"

namespace engine {
namespace {

TEST(KeyCodes, NumbersAndNamesOfTheBoundKeys) {
  struct Case {
    KeyCode code;
    int number;
    const char* name;
  };
  const Case cases[] = {
      {KeyCode::Alpha0, 48, "Alpha0"},
      {KeyCode::Alpha9, 57, "Alpha9"},
      {KeyCode::A, 97, "A"},
      {KeyCode::Q, 113, "Q"},
      {KeyCode::Z, 122, "Z"},
      {KeyCode::Space, 32, "Space"},
      {KeyCode::Return, 13, "Return"},
      {KeyCode::KeypadEnter, 271, "KeypadEnter"},
      {KeyCode::Escape, 27, "Escape"},
      {KeyCode::Tab, 9, "Tab"},
      {KeyCode::Backspace, 8, "Backspace"},
      {KeyCode::UpArrow, 273, "UpArrow"},
      {KeyCode::DownArrow, 274, "DownArrow"},
      {KeyCode::RightArrow, 275, "RightArrow"},
      {KeyCode::LeftArrow, 276, "LeftArrow"},
      {KeyCode::Keypad0, 256, "Keypad0"},
      {KeyCode::Keypad9, 265, "Keypad9"},
      {KeyCode::LeftControl, 306, "LeftControl"},
      {KeyCode::RightControl, 305, "RightControl"},
      {KeyCode::LeftShift, 304, "LeftShift"},
      {KeyCode::RightShift, 303, "RightShift"},
      {KeyCode::LeftAlt, 308, "LeftAlt"},
      {KeyCode::RightAlt, 307, "RightAlt"},
      {KeyCode::F1, 282, "F1"},
      {KeyCode::F15, 296, "F15"},
      {KeyCode::Mouse0, 323, "Mouse0"},
      {KeyCode::Mouse6, 329, "Mouse6"},
  };

  for (const Case& c : cases) {
    // Adds the key's name to a failure message, since all the cases share the same lines.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.code), c.number);
    EXPECT_EQ(KeyCodeName(c.code), c.name);
    EXPECT_EQ(ParseKeyCode(c.name), c.code);
  }
}

// Every named code parses back to itself, so a stored binding survives a
// restart; codes without a name are written as their number.
TEST(KeyCodes, EveryNameRoundTrips) {
  int named = 0;
  for (int n = 0; n < 512; ++n) {
    const auto code = static_cast<KeyCode>(n);
    const std::string name = KeyCodeName(code);
    // Names come from enumerator identifiers, which cannot begin with a digit, so a leading digit
    // marks a code without a name.
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
      EXPECT_EQ(name, std::to_string(n));
      continue;
    }
    ++named;
    EXPECT_EQ(ParseKeyCode(name), code) << name;
  }
  // Without this the loop would still pass if each code fell back to its number.
  EXPECT_GT(named, 130);
}

TEST(KeyCodes, ParsingIsExact) {
  // The whole text must match, including case and spaces: Keypad is only the start of Keypad0, and
  // 113 is the number of Q, yet neither parses.
  for (const char* bad : {"alpha1", "ALPHA1", "q", " Q", "Q ", "", "113", "Alpha10", "Keypad"}) {
    EXPECT_EQ(ParseKeyCode(bad), std::nullopt) << '"' << bad << '"';
  }
}

}  // namespace
}  // namespace engine
