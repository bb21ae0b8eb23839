/*
 * Checks the label rule, the key-pad code table and the consistency of the binding tables. The
 * first two tests compare functions with listed cases, while the last walks the constant tables
 * and checks rules that tie their entries together.
 */
#include "core/key_bindings_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace game {
namespace {

TEST(KeyLabel, SixOrSevenCharactersShowTheLastOne) {
  struct Case {
    const char* name;
    const char* label;
  };
  // The rule goes by length alone: "Escape" has six characters and becomes "e", though it ends in
  // no digit.
  const Case cases[] = {
      {"Alpha1", "1"},       {"Keypad3", "3"}, {"Escape", "e"}, {"LeftControl", "LeftControl"},
      {"Space", "Space"},    {"W", "W"},       {"", ""},        {"RightShift", "RightShift"},
      {"Alpha0", "0"},       {"Keypad5", "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyLabel(c.name), c.label) << c.name;
}

TEST(KeyPad, ButtonsMapToKeysAndUnknownIdsToDigitZero) {
  struct Case {
    int padId;
    int code;
  };
  // The cases take the ends of the digit run and of each letter row, where a missing or extra
  // entry would shift the codes. Ids 0, 51 and -7 lie outside 1 to 50.
  const Case cases[] = {
      {1, 49},   {9, 57},   {10, 113}, {11, 119}, {19, 112}, {20, 97},  {28, 108},
      {29, 122}, {32, 118}, {35, 109}, {36, 32},  {37, 306}, {38, 305}, {39, 304},
      {40, 303}, {41, 256}, {44, 259}, {50, 265}, {0, 48},   {51, 48},  {-7, 48},
  };
  for (const auto& c : cases) EXPECT_EQ(PadKeyCode(c.padId), c.code) << "pad id " << c.padId;
}

TEST(BindingTable, SlotsKeysAndDefaultsFitTogether) {
  std::set<int> codes;
  std::set<std::string_view> keys;
  for (size_t i = 0; i < kBindings.size(); ++i) {
    // Position and slot must agree so that a slot number can index the table directly.
    EXPECT_EQ(kBindings[i].slot, static_cast<int>(i));
    codes.insert(kBindings[i].defaultCode);
    keys.insert(kBindings[i].storedKey);
  }
  // A set drops duplicates, so a smaller size than the table's means a repeated entry.
  EXPECT_EQ(codes.size(), kBindings.size()) << "two bindings share a default key";
  EXPECT_EQ(keys.size(), kBindings.size()) << "two bindings share a stored key";
  for (int k = 0; k < kHotbarKeyCount; ++k) {
    const BindingSpec& b = kBindings[static_cast<size_t>(HotbarSlot(k))];
    EXPECT_EQ(b.storedKey, "hotbarkeykod" + std::to_string(k));
    EXPECT_EQ(b.defaultName, "Alpha" + std::to_string(k));
    EXPECT_EQ(b.defaultCode, 48 + k);
  }
  // Sorting a copy must give 0 to 19, which proves that the load order names every slot exactly
  // once.
  auto order = kLoadOrder;
  std::sort(order.begin(), order.end());
  for (int i = 0; i < kBindingCount; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
}

}  // namespace
}  // namespace game
