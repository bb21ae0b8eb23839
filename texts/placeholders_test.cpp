/*
 * Checks FillPlaceholders against the English row of the real text table and against a few
 * literals. The first test expects tokens to be replaced, the second expects the text back
 * unchanged. Editing an English text used here, or the TextId lists, can therefore fail these
 * tests.
 */
#include "texts/placeholders.h"

#include <gtest/gtest.h>

#include "texts/text_table.h"

namespace game {
namespace {

std::string_view English(int textId) {
  // Built on the first call and shared by the later ones.
  static const TextTable table = [] {
    TextTable t;
    DilleriOLustur(t);
    return t;
  }();
  return table.At(0, textId).value();
}

TEST(Placeholders, FillTheEnglishTextsAsShown) {
  struct Case {
    const char* what;
    int textId;
    std::string text;
    // The list only refers to an array that lives as long as the braced cases array, so a Case
    // copied elsewhere must not outlive it.
    std::initializer_list<PlaceholderValue> values;
    std::string expected;
  };
  // In the TextId 411 case the value 1100 contains the token 100; a second search would replace it
  // again and lengthen the number. The TextId 328 case does the same across two tokens: the
  // player's name is (1000), and only the (1000) of the text itself becomes 2.000.
  const Case cases[] = {
      {"(100) twice takes one value, (50) another", 267, std::string(English(267)),
       {{"(100)", "55.000"}, {"(50)", "110.000"}},
       "55.000 Flame Cannonball, 55.000 Firework Cannonball, 110.000 Pearl"},
      {"starter package number", 354, std::string(English(354)), {{"1", "3"}}, "Starter Package 3"},
      {"achievement count", 409, std::string(English(409)), {{"100", "250"}},
       "Sink 250 system ships"},
      {"name with the caller's tags", 200, std::string(English(200)),
       {{"(Pelvaro)", "<b>Black Flag</b>"}}, "You have sunk a <b>Black Flag</b> and received:"},
      {"minutes with colour", 233, std::string(English(233)),
       {{"(100)", "<color=yellow><b>15</b></color>"}},
       "The auction will end in <color=yellow><b>15</b></color> minutes!"},
      {"gold cannon level", 521, std::string(English(521)), {{"+0", "+3"}}, "Gold Cannon +3"},
      {"two tokens in one text", 625, std::string(English(625)),
       {{"(Player)", "<b>Kaan</b>"}, {"(1000)", "1.500"}},
       "<b>Kaan</b> donated 1.500 pearl to the fleet bank"},
      {"a value holding the other token is not searched again", 328, std::string(English(328)),
       {{"(Player)", "<b>(1000)</b>"}, {"(1000)", "2.000"}},
       "<b>(1000)</b> donated 2.000 gold to the fleet bank"},
      {"a value holding its own token is not searched again", 411, std::string(English(411)),
       {{"100", "1100"}}, "Sink 1100 player ships"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FillPlaceholders(c.textId, c.text, c.values), c.expected);
  }
}

TEST(Placeholders, LeaveTextUnchangedWhereTheTokenDoesNotCount) {
  struct Case {
    const char* what;
    int textId;
    std::string_view text;
    PlaceholderValue value;
  };
  // There are three reasons for no change: the TextId is listed but the text lacks the exact
  // token, as with 265 and (pelvaro); the token is known but not listed for this TextId, as with
  // +0 at 403; or the token is in no list, as with (Name).
  const Case cases[] = {
      {"listed TextId, text without the token", 265, "Received rewards:", {"100", "5"}},
      {"\"+0\" at a TextId that does not carry it", 403, English(403), {"+0", "+2"}},
      {"\"100\" at a TextId that does not carry it", 450, English(450), {"100", "7"}},
      {"\"1\" at a TextId that does not carry it", 355, English(355), {"1", "3"}},
      {"match is case-sensitive", 200, "You have sunk a (pelvaro)", {"(Pelvaro)", "X"}},
      {"unknown token", 200, English(200), {"(Name)", "X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FillPlaceholders(c.textId, c.text, {c.value}), c.text);
  }
}

}  // namespace
}  // namespace game
