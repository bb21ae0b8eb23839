/*
 * Feeds small files to ParseTableFile and checks the ids and texts it returns, or the line number
 * and a fragment of the message when a line is malformed. The limits 679 and 673 are the two
 * values LastTextId gives, so the range cases sit right at the edges of real languages.
 */
#include "texts/gen/table_file.h"

#include <gtest/gtest.h>

namespace game::texts_gen {
namespace {

TEST(TableFile, DecodesTheTwoEscapesAndKeepsEverythingElse) {
  // The ids skip 1, since they need to ascend but not to be consecutive, and TextId 3 shows that
  // an empty text is valid here. In the last line the file has two backslashes before the n, which
  // decode to one backslash and a plain n, not to a line break.
  const TableFile file = ParseTableFile(
      "0\tUsername\n"
      "2\tIsland Bonuses\\n\xE2\x80\xA2 %5 Damage\n"
      "3\t\n"
      "4\ta\\\\n is not a break; ''/id'' stays\n",
      679);
  ASSERT_FALSE(file.error) << file.error->message;
  ASSERT_EQ(file.lines.size(), 4u);
  EXPECT_EQ(file.lines[0].id, 0);
  EXPECT_EQ(file.lines[0].text, "Username");
  EXPECT_EQ(file.lines[1].id, 2);
  EXPECT_EQ(file.lines[1].text, "Island Bonuses\n\xE2\x80\xA2 %5 Damage");
  EXPECT_EQ(file.lines[2].text, "");
  EXPECT_EQ(file.lines[3].text, "a\\n is not a break; ''/id'' stays");
}

TEST(TableFile, AnEmptyFileHoldsNoLines) {
  const TableFile file = ParseTableFile("", 679);
  EXPECT_FALSE(file.error);
  EXPECT_TRUE(file.lines.empty());
}

TEST(TableFile, AMalformedLineIsReportedWithItsNumber) {
  struct Case {
    const char* what;
    std::string content;
    int lastTextId;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"id not a number", "0\ta\nx\tb\n", 679, 2, "bad TextId 'x'"},
      {"id empty", "\ttext\n", 679, 1, "bad TextId ''"},
      {"id with a sign", "+1\ttext\n", 679, 1, "bad TextId '+1'"},
      {"id with leading zero", "07\ttext\n", 679, 1, "bad TextId '07'"},
      {"id past the row's last", "673\ta\n674\t\n", 673, 2, "TextId 674 is outside 0..673"},
      {"id past the table", "680\t\n", 679, 1, "TextId 680 is outside 0..679"},
      {"ids descending", "5\ta\n4\tb\n", 679, 2, "TextId 4 after 5"},
      {"id repeated", "5\ta\n5\tb\n", 679, 2, "TextId 5 after 5"},
      {"missing tab", "0\ta\n1 b\n", 679, 2, "missing tab"},
      {"blank line", "0\ta\n\n", 679, 2, "missing tab"},
      {"unknown escape", "0\ta\\tb\n", 679, 1, "bad escape '\\t'"},
      {"backslash at the end", "0\tab\\\n", 679, 1, "backslash at the end"},
      {"tab inside the text", "0\ta\tb\n", 679, 1, "control character U+0009"},
      {"carriage return", "0\ta\r\n", 679, 1, "carriage return"},
      {"lone continuation byte", "0\ta\x80\n", 679, 1, "invalid UTF-8 at byte 2"},
      {"truncated sequence", "0\ta\xE2\x80\n", 679, 1, "invalid UTF-8 at byte 2"},
      {"overlong encoding", "0\t\xC0\xAF\n", 679, 1, "invalid UTF-8 at byte 1"},
      {"encoded surrogate", "0\t\xED\xA0\x80\n", 679, 1, "invalid UTF-8 at byte 1"},
      {"byte-order mark", "\xEF\xBB\xBF" "0\ta\n", 679, 1, "byte-order mark"},
      {"trailing blank", "0\tLogin \n", 679, 1, "blank at the end"},
      {"no final line break", "0\ta\n1\tb", 679, 2, "does not end with a line break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TableFile file = ParseTableFile(c.content, c.lastTextId);
    // Ends the test when a case parses without an error, because the checks below read through it.
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, c.line);
    EXPECT_NE(file.error->message.find(c.message), std::string::npos) << file.error->message;
  }
}

}  // namespace
}  // namespace game::texts_gen
