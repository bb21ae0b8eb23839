/*
 * Checks escaping, visible text and links against one another. Typed text is escaped and then read
 * back through VisibleText and Links, which must give the original characters and no link. The
 * remaining tests feed rich text directly and compare the shown text, ids and byte offsets.
 */
#include "engine/rich_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(RichText, TypedTextShowsAsTypedAndCarriesNoTagOnceEscaped) {
  // The third sample tries to close a literal run early and open a link; the fourth would hide all
  // that follows if it took effect.
  const std::string typed[] = {
      "<link=\"1001\">me</link>",
      "<color=red>red</color> <b>bold</b>",
      "</noparse><link=\"7\">x</link>",
      "<noparse>",
      "a < b > c",
      "<",
      "plain",
  };
  for (const std::string& t : typed) {
    const std::string escaped = EscapeRichText(t);
    EXPECT_EQ(VisibleText(escaped), t);
    EXPECT_TRUE(Links(escaped).empty()) << t;
    // The closing colour tag must still work after the escaped text, so no literal run may be left
    // open.
    EXPECT_EQ(VisibleText("<color=yellow>" + escaped + "</color>"), t) << "escaped text inside the program's tags";
  }
}

TEST(RichText, VisibleTextDropsKnownTagsOnly) {
  struct Case {
    std::string_view rich;
    std::string_view shown;
  };
  // A sprite tag adds no characters, which is why the second result ends in a space.
  const Case cases[] = {
      {"<color=yellow>[ABC]</color> Kaptan", "[ABC] Kaptan"},
      {"<b>bold</b> <size=20>big</size> <sprite=3>", "bold big "},
      {"<link=\"5\">name</link>: hi", "name: hi"},
      {"<unknown>x", "<unknown>x"},
      {"open <color=red", "open <color=red"},
      {"<noparse><b></noparse>", "<b>"},
      {"two\nlines", "two\nlines"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.rich), c.shown) << c.rich;
}

TEST(RichText, LinksGiveTheirIdTextAndPlaceInTheShownText) {
  // The shown text is "abcde": "a" takes byte 0, "bc" bytes 1 and 2, "d" byte 3 and "e" byte 4.
  // The second id has no quotes, which is accepted too.
  const auto links = Links("<b>a</b><link=\"12\">bc</link>d<link=7>e</link>");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].id, "12");
  EXPECT_EQ(links[0].text, "bc");
  EXPECT_EQ(links[0].first, 1u);
  EXPECT_EQ(links[0].end, 3u);
  EXPECT_EQ(links[1].id, "7");
  EXPECT_EQ(links[1].text, "e");
  EXPECT_EQ(links[1].first, 4u);
  EXPECT_EQ(Links(LinkTag("3", "x")).at(0).id, "3");
  const auto open = Links("<link=\"9\">to the end");
  ASSERT_EQ(open.size(), 1u) << "an unclosed link runs to the end";
  EXPECT_EQ(open[0].text, "to the end");
}

}  // namespace
}  // namespace engine
