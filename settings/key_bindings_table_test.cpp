/*
 * Checks the label rule, the pad's key map, the consistency of the binding table and the repair of
 * stored values. Most tests walk through a table of cases, and those on stored values use an
 * in-memory store, so no real settings are touched.
 */
#include "settings/key_bindings_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/settings_store.h"

namespace game {
namespace {

using engine::KeyCode;

// The cases lie on both sides of the rule: "Space" has 5 characters and stays whole, "Escape" has
// 6 and "Keypad3" 7, and "RightShift" has 10.
TEST(KeyLabel, SixOrSevenCharactersShowTheLastOne) {
  struct Case {
    const char* name;
    const char* label;
  };
  const Case cases[] = {
      {"Alpha1", "1"},       {"Keypad3", "3"}, {"Escape", "e"}, {"LeftControl", "LeftControl"},
      {"Space", "Space"},    {"W", "W"},       {"", ""},        {"RightShift", "RightShift"},
      {"Alpha0", "0"},       {"Keypad5", "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyLabel(c.name), c.label) << c.name;
  EXPECT_EQ(KeyLabel(KeyCode::Keypad5), "5");
}

// The ids cover both ends of the pad, 1 and 50, and the values just outside, 0 and 51, plus a
// negative one.
TEST(KeyPad, ButtonsMapToKeysAndUnknownIdsToDigitZero) {
  struct Case {
    int padId;
    KeyCode key;
  };
  const Case cases[] = {
      {1, KeyCode::Alpha1},        {9, KeyCode::Alpha9},       {10, KeyCode::Q},          {11, KeyCode::W},
      {19, KeyCode::P},            {20, KeyCode::A},           {28, KeyCode::L},          {29, KeyCode::Z},
      {32, KeyCode::V},            {35, KeyCode::M},           {36, KeyCode::Space},      {37, KeyCode::LeftControl},
      {38, KeyCode::RightControl}, {39, KeyCode::LeftShift},   {40, KeyCode::RightShift}, {41, KeyCode::Keypad0},
      {44, KeyCode::Keypad3},      {50, KeyCode::Keypad9},     {0, KeyCode::Alpha0},      {51, KeyCode::Alpha0},
      {-7, KeyCode::Alpha0},
  };
  for (const auto& c : cases) EXPECT_EQ(PadKeyCode(c.padId), c.key) << "pad id " << c.padId;
}

TEST(BindingTable, SlotsKeysAndDefaultsFitTogether) {
  std::set<KeyCode> keys;
  std::set<std::string_view> storedKeys;
  for (size_t i = 0; i < kBindings.size(); ++i) {
    // The code uses a slot number directly as an index into kBindings, so an entry out of place
    // would load and store the wrong key.
    EXPECT_EQ(kBindings[i].slot, static_cast<int>(i));
    keys.insert(kBindings[i].defaultKey);
    storedKeys.insert(kBindings[i].storedKey);
  }
  // A set drops duplicates, so a smaller size means a repeated value. Two equal defaults would
  // make one key trigger two bindings.
  EXPECT_EQ(keys.size(), kBindings.size()) << "two bindings share a default key";
  EXPECT_EQ(storedKeys.size(), kBindings.size()) << "two bindings share a stored key";
  for (int k = 0; k < kHotbarKeyCount; ++k) {
    const BindingEntry& b = kBindings[static_cast<size_t>(HotbarSlot(k))];
    EXPECT_EQ(b.storedKey, "hotbarkeykod" + std::to_string(k));
    EXPECT_EQ(engine::KeyCodeName(b.defaultKey), "Alpha" + std::to_string(k));
  }
  // Sorting a copy must give 0 to 19 in turn, which proves that every slot is loaded exactly once.
  auto order = kLoadOrder;
  std::sort(order.begin(), order.end());
  for (int i = 0; i < kBindingCount; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
}

TEST(StoredBindings, ANameThatNamesNoKeyFallsBackAndIsStoredAgain) {
  const BindingEntry& hotbar3 = kBindings[static_cast<size_t>(HotbarSlot(3))];
  struct Case {
    const char* what;
    const char* stored;  // null: nothing stored
    KeyCode expected;
    const char* storedAfter;
    bool warned;
  };
  const Case cases[] = {
      {"a key name", "Keypad3", KeyCode::Keypad3, "Keypad3", false},
      {"missing", nullptr, KeyCode::Alpha3, "Alpha3", false},
      {"empty", "", KeyCode::Alpha3, "Alpha3", false},
      {"names are case-sensitive", "keypad3", KeyCode::Alpha3, "Alpha3", true},
      {"a number is no name", "259", KeyCode::Alpha3, "Alpha3", true},
      {"junk", "\xff\xfe", KeyCode::Alpha3, "Alpha3", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto store = engine::SettingsStore::InMemory();
    // A null leaves the key absent, which keeps the missing case apart from the stored empty
    // string.
    if (c.stored) store.SetString(hotbar3.storedKey, c.stored);
    engine::LogCapture log;
    EXPECT_EQ(LoadBinding(store, hotbar3), c.expected);
    EXPECT_EQ(store.GetString(hotbar3.storedKey), c.storedAfter);
    // The warning must name the stored key, and it is expected just for non-empty names that can't
    // be parsed.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "hotbarkeykod3"), c.warned);
  }
}

TEST(StoredBindings, HotbarActionsOutsideTheListAreNothing) {
  auto store = engine::SettingsStore::InMemory();
  // Four situations: key 0 is missing, key 1 holds the highest allowed action, key 2 is one above
  // it, and key 3 holds text instead of an integer.
  store.SetInt("hotbarneyapacakkeykod1", 17);
  store.SetInt("hotbarneyapacakkeykod2", 18);
  store.SetString("hotbarneyapacakkeykod3", "5");
  EXPECT_EQ(LoadHotbarAction(store, 0), 0);
  EXPECT_EQ(LoadHotbarAction(store, 1), 17);
  EXPECT_EQ(LoadHotbarAction(store, 2), 0);
  EXPECT_EQ(LoadHotbarAction(store, 3), 0);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(store.HasKey("hotbarneyapacakkeykod" + std::to_string(k)));
  // The fallback of -1 shows that the 0 was really written over the 18 and doesn't come from a
  // missing entry.
  EXPECT_EQ(store.GetInt("hotbarneyapacakkeykod2", -1), 0);
}

}  // namespace
}  // namespace game
