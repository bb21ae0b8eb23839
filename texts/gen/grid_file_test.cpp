/*
 * Runs ParseGridFile on grids of two headings and two data lines. One well-formed file must give
 * its cells in reading order, and a list of broken files must give the expected line number and a
 * fragment of the message, which leaves the rest of the wording free to change.
 */
#include "texts/gen/grid_file.h"

#include <gtest/gtest.h>

#include <array>

namespace game::texts_gen {
namespace {

constexpr std::array<std::string_view, 2> kHeadings = {"en", "tr"};

TEST(GridFile, ReadsTheCellsLineAfterLineWithTheTextTablesEscapes) {
  // The last cell holds two backslashes in the file and one after decoding; the UTF-8 bytes of the
  // Turkish name pass through unchanged.
  const GridFile file = ParseGridFile(
      "index\ten\ttr\n"
      "0\tCape Verde\tYe\xC5\x9Fil Burun Adalar\xC4\xB1\n"
      "1\tCote d'Ivoire\ta\\\\b\n",
      kHeadings, 2);
  ASSERT_FALSE(file.error) << file.error->message;
  const std::vector<std::string> expected = {"Cape Verde", "Ye\xC5\x9Fil Burun Adalar\xC4\xB1", "Cote d'Ivoire",
                                             "a\\b"};
  EXPECT_EQ(file.cells, expected);
}

TEST(GridFile, AFileThatDoesNotFitItsShapeIsReportedWithTheLine) {
  struct Case {
    const char* what;
    std::string content;
    int line;
    const char* message;
  };
  const std::string head = "index\ten\ttr\n";
  const Case cases[] = {
      {"empty file", "", 1, "the file is empty"},
      {"headings in another order", "index\ttr\ten\n0\ta\tb\n", 1, "the heading line must be"},
      {"heading line missing", "0\ta\tb\n1\tc\td\n", 1, "the heading line must be"},
      {"a line short", head + "0\ta\tb\n", 3, "stops after 1 of the table's 2 lines"},
      {"a line too many", head + "0\ta\tb\n1\tc\td\n2\te\tf\n", 4, "more lines than the table's 2"},
      {"index out of order", head + "1\ta\tb\n0\tc\td\n", 2, "where index 0 belongs"},
      {"a cell missing", head + "0\ta\n1\tc\td\n", 2, "1 cells where 2 belong"},
      {"a cell too many", head + "0\ta\tb\tc\n1\tc\td\n", 2, "3 cells where 2 belong"},
      {"an empty cell", head + "0\ta\t\n1\tc\td\n", 2, "cell 2: empty"},
      {"leading blank", head + "0\t a\tb\n1\tc\td\n", 2, "cell 1: blank at the start"},
      {"trailing blank", head + "0\ta\tb \n1\tc\td\n", 2, "cell 2: blank at the end"},
      {"bad escape", head + "0\ta\\t\tb\n1\tc\td\n", 2, "bad escape"},
      {"invalid UTF-8", head + "0\ta\tb\n1\t\xC3\tc\n", 3, "invalid UTF-8"},
      {"carriage return", "index\ten\ttr\r\n0\ta\tb\n1\tc\td\n", 1, "carriage return"},
      {"byte-order mark", "\xEF\xBB\xBF" + head, 1, "byte-order mark"},
      {"no final line break", head + "0\ta\tb\n1\tc\td", 3, "does not end with a line break"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GridFile file = ParseGridFile(c.content, kHeadings, 2);
    // Stops the test here when no error is set, because the next checks dereference it.
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, c.line);
    EXPECT_NE(file.error->message.find(c.message), std::string::npos) << file.error->message;
  }
}

}  // namespace
}  // namespace game::texts_gen
