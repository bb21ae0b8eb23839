/*
 * Checks the table before and after filling: its size, what look-ups outside it return, the
 * decoded texts and how complete each language is. The tests build their own tables, so they can
 * run in any order. A language row that is wholly unwritten passes, except the English one, which
 * must be complete.
 */
#include "texts/text_table.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TextTable Filled() {
  TextTable table;
  DilleriOLustur(table);
  return table;
}

// Stops at the first written cell. A written empty text counts, because the test is for a value
// and not for characters.
bool RowWritten(const TextTable& table, int row) {
  for (int id = 0; id < kTextIdCount; ++id) {
    if (table.At(row, id)) return true;
  }
  return false;
}

TEST(TextTable, StartsWithNoTextInAnyCell) {
  const TextTable table;
  // An assertion that ends the test, since the loop below would pass on an empty vector.
  ASSERT_EQ(table.EkranaYazilacakOlan.size(), 12u * 680u);
  for (const TextTable::Cell& cell : table.EkranaYazilacakOlan) EXPECT_FALSE(cell);
}

TEST(TextTable, FillingWritesNoCellPastItsRowsLastTextId) {
  const TextTable table = Filled();
  for (int row = 0; row < kLanguageCount; ++row) {
    for (int id = LastTextId(row) + 1; id < kTextIdCount; ++id) {
      EXPECT_FALSE(table.At(row, id)) << kLanguageCodes[row] << " " << id;
    }
  }
}

TEST(TextTable, CellsKeepTheFilesTextsDecoded) {
  struct Case {
    int row;
    int textId;
    TextTable::Cell expected;
  };
  // Texts 494 and 679 are written but empty, which differs from the missing value expected in row
  // 3 at 676.
  const Case cases[] = {
      {0, 0, "Username"},
      {0, 586, "\n\n1 to 100 Player Special Design"},
      {0, 249, "Island Bonuses\n\xE2\x80\xA2 %5 Damage (except Players and Fleet Islands)\n"
               "\xE2\x80\xA2 %1 discount on materials."},
      {0, 187, "If you want to talk to the players privately, you need to write ''/id message''. "
               "Example: /121 Hello"},
      {0, 215, "Collect <b>Chest</b>"},
      {0, 494, ""},
      {0, 679, ""},
      {3, 676, std::nullopt},
  };
  const TextTable table = Filled();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.textId));
    EXPECT_EQ(table.At(c.row, c.textId), c.expected);
  }
}

TEST(TextTable, IndicesOutsideTheTableReadNoText) {
  struct Case {
    int row;
    int textId;
  };
  // Without the range check, {0, 680} would read index 680, the first cell of row 1, and {11, 680}
  // would read index 8160, one past the end.
  const Case cases[] = {{-1, 0}, {12, 0}, {0, -1}, {0, 680}, {11, 680}, {-1, -1}};
  const TextTable table = Filled();
  for (const Case& c : cases) {
    EXPECT_FALSE(TextTable::InRange(c.row, c.textId));
    EXPECT_FALSE(table.At(c.row, c.textId)) << c.row << "/" << c.textId;
  }
}

// The language is only the row a reader passes: switching it needs no step.
TEST(TextTable, ALanguageSwitchBetweenLookUpsReadsTheOtherRow) {
  const TextTable table = Filled();
  const TextTable before = table;
  EXPECT_EQ(table.At(0, 2), "Login");
  const TextTable::Cell turkish = table.At(1, 2);
  // An unwritten Turkish row is accepted; once it holds any text, this cell must be filled and
  // differ from English.
  if (RowWritten(table, 1)) {
    ASSERT_TRUE(turkish);
    EXPECT_FALSE(turkish->empty());
    EXPECT_NE(*turkish, "Login");
  } else {
    EXPECT_FALSE(turkish);
  }
  EXPECT_EQ(table.At(0, 2), "Login");
  EXPECT_EQ(table.EkranaYazilacakOlan, before.EkranaYazilacakOlan);
}

TEST(TextTable, ReportsWhichLanguagesAreComplete) {
  const TextTable table = Filled();
  std::string complete, partial, missing;
  for (int row = 0; row < kLanguageCount; ++row) {
    int written = 0;
    for (int id = 0; id <= LastTextId(row); ++id) written += table.At(row, id) ? 1 : 0;
    // Ids start at 0, so a complete row has one more cell than its last id.
    std::string& list = written == LastTextId(row) + 1 ? complete : written > 0 ? partial : missing;
    if (!list.empty()) list += ' ';
    list += kLanguageCodes[row];
  }
  std::cout << "complete: " << complete << "\npartial: " << partial << "\nmissing: " << missing
            << "\n";
  RecordProperty("complete", complete);
  RecordProperty("missing", missing);
  // Rows are added in ascending order, so a complete English row, row 0, comes first in the list.
  EXPECT_TRUE(complete.starts_with("en")) << "the English row must be complete";
}

}  // namespace
}  // namespace game
