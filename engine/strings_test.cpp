/*
 * Checks UTF-16 counting, cutting and searching, then splitting and casing, with inputs where
 * bytes, code units and characters give different numbers. Turkish letters and an emoji supply
 * most of those differences.
 */
#include "engine/strings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf16, LengthCountsCodeUnits) {
  struct Case {
    const char* name;
    std::string text;
    size_t length;
  };
  // The emoji takes two units, so "a😀b" gives 1 + 2 + 1 = 4. The literal after \xff is split
  // because a hex escape would otherwise take the following "b" as one more digit.
  const Case cases[] = {
      {"ascii", "Alpha1", 6},
      {"empty", "", 0},
      {"turkish letters are one unit each", "İstanbul ışık", 13},
      {"outside the basic plane takes a surrogate pair", "a😀b", 4},
      {"combining mark counts on its own", "i\u0307", 2},
      {"a bad byte counts as one replacement", "a\xff" "b", 3},
      {"a cut-off sequence counts as one replacement", "ab\xe2\x82", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.length) << c.name;
}

TEST(Utf16, IndexAndCut) {
  EXPECT_EQ(Utf16At("x/ab", 1), u'/');
  EXPECT_EQ(Utf16At("ışık", 3), u'k');
  EXPECT_EQ(Utf16At("ab", 2), std::nullopt);

  EXPECT_EQ(Utf16Substring("894?#hello", 4), "#hello");
  // Skips ç and ğ, then takes five units: ü, ş, ö, ı and 1. Counted in bytes, start 2 would land
  // on ğ.
  EXPECT_EQ(Utf16Substring("çğüşöı12345", 2, 5), "üşöı1");
  EXPECT_EQ(Utf16Substring("abc", 1, 100), "bc");
  EXPECT_EQ(Utf16Substring("abc", 3), "");
  EXPECT_EQ(Utf16Substring("abc", 99, 1), "");
  EXPECT_EQ(Utf16Substring("😀x", 1), "\uFFFDx") << "lone low surrogate";
  EXPECT_EQ(Utf16Substring("😀x", 0, 2), "😀");

  EXPECT_EQ(Utf16Right("Alpha1", 1), "1");
  EXPECT_EQ(Utf16Right("Keypad5", 1), "5");
  EXPECT_EQ(Utf16Right("ağ", 5), "ağ");
  EXPECT_EQ(Utf16Right("", 1), "");
}

TEST(Utf16, IndexOfCountsUnitsBeforeTheMatch) {
  EXPECT_EQ(Utf16IndexOf("/12 hi", " "), 3);
  EXPECT_EQ(Utf16IndexOf("/ab", "/", 1), -1) << "only position 0 holds it";
  EXPECT_EQ(Utf16IndexOf("a/b/c", "/", 2), 3);
  // The emoji fills units 0 and 1 and ş unit 2, so the slash is at 3, although six bytes come
  // before it.
  EXPECT_EQ(Utf16IndexOf("😀ş/", "/"), 3);
  // An empty needle matches right at from, as long as from is not past the end.
  EXPECT_EQ(Utf16IndexOf("abc", "", 2), 2);
  EXPECT_EQ(Utf16IndexOf("abc", "a", 9), -1);
}

TEST(Split, KeepsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Split("12,3,400", ","), (V{"12", "3", "400"}));
  // A separator at the end still opens a last, empty piece.
  EXPECT_EQ(Split("a,,b,", ","), (V{"a", "", "b", ""}));
  EXPECT_EQ(Split("", ","), (V{""}));
  EXPECT_EQ(Split("894?#x", "?"), (V{"894", "#x"}));
  EXPECT_EQ(Split("a::b", "::"), (V{"a", "b"}));
  EXPECT_EQ(Split("abc", ""), (V{"abc"}));
}

TEST(Casing, FollowsTheLanguageRules) {
  struct Case {
    const char* name;
    // Both casing functions have this signature, so one table can drive them.
    std::string (*fn)(std::string_view, std::string_view);
    const char* locale;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"turkish lowers I to dotless i", ToLower, "tr", "IŞIK", "ışık"},
      {"turkish lowers dotted capital I to i", ToLower, "tr", "İZMİR", "izmir"},
      {"turkish uppers i to dotted capital I", ToUpper, "tr", "hediye kodu bir", "HEDİYE KODU BİR"},
      {"english uppers i to I", ToUpper, "en", "hediye kodu bir", "HEDIYE KODU BIR"},
      {"language tag form", ToUpper, "tr-TR", "i", "İ"},
      {"icu id form", ToUpper, "tr_TR", "bilgi", "BİLGİ"},
      {"english lowers I to i", ToLower, "en", "KAPTAN.IŞIK@ÖRNEK.COM", "kaptan.işik@örnek.com"},
      {"neutral rules", ToUpper, "", "çağrı", "ÇAĞRI"},
      {"greek final sigma", ToLower, "el", "ΟΔΟΣ", "οδος"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fn(c.in, c.locale), c.out) << c.name;
}

TEST(Casing, ReplacingCapitalIFirstGivesTheSameResultEverywhere) {
  std::string typed = "KAPTAN.IŞIK@ORNEK.COM";
  std::string replaced = typed;
  for (auto& ch : replaced)
    if (ch == 'I') ch = 'i';
  EXPECT_NE(ToLower(typed, "tr"), ToLower(typed, "en"));
  EXPECT_EQ(ToLower(replaced, "tr"), ToLower(replaced, "en"));
}

}  // namespace
}  // namespace engine
