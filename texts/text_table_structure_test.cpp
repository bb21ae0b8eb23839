// The rules every language row keeps, checked on the compiled-in table for
// each language that has a data file. A new translation only adds data.
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/strings.h"
#include "texts/placeholders.h"
#include "texts/text_table.h"

namespace game {
namespace {

const TextTable& Table() {
  static const TextTable table = [] {
    TextTable t;
    DilleriOLustur(t);
    return t;
  }();
  return table;
}

std::vector<int> PresentRows() {
  std::vector<int> rows;
  for (int row = 0; row < kLanguageCount; ++row) {
    for (int id = 0; id < kTextIdCount; ++id) {
      if (Table().At(row, id)) {
        rows.push_back(row);
        break;
      }
    }
  }
  return rows;
}

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++n;
  }
  return n;
}

// The text's code points; the generator has already refused invalid UTF-8.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    out.push_back(static_cast<char32_t>(c));
  }
  return out;
}

class LanguageRow : public testing::TestWithParam<int> {
 protected:
  int row() const { return GetParam(); }
  // Empty for a cell without text: the first test tells those apart.
  std::string_view Text(int textId) const { return Table().At(row(), textId).value_or(""); }
  static std::string_view English(int textId) { return Table().At(0, textId).value_or(""); }
};

TEST_P(LanguageRow, HoldsEveryTextIdOfItsRowAndNoOther) {
  for (int id = 0; id < kTextIdCount; ++id) {
    EXPECT_EQ(Table().At(row(), id).has_value(), id <= LastTextId(row())) << "TextId " << id;
  }
}

TEST_P(LanguageRow, IsEmptyExactlyAt494AndTheTrailingSix) {
  for (int id = 0; id <= LastTextId(row()); ++id) {
    if (!Table().At(row(), id)) continue;  // reported as missing above
    const bool empty = id == 494 || id >= 674;
    EXPECT_EQ(Text(id).empty(), empty) << "TextId " << id;
  }
}

TEST_P(LanguageRow, CarriesEveryTokenAsOftenAsEnglish) {
  for (const PlaceholderToken& token : PlaceholderTokens()) {
    for (int id : token.textIds) {
      const std::size_t english = token.token == "(100)" && id == 267 ? 2 : 1;
      EXPECT_EQ(Count(Text(id), token.token), english) << token.token << " at TextId " << id;
    }
  }
}

TEST_P(LanguageRow, Keeps215sBoldPairAndNoOtherTag) {
  const std::string_view chest = Text(215);
  ASSERT_EQ(Count(chest, "<b>"), 1u) << chest;
  ASSERT_EQ(Count(chest, "</b>"), 1u) << chest;
  const std::size_t open = chest.find("<b>");
  EXPECT_GT(chest.find("</b>"), open + 3) << "the word for chest stands between the tags: " << chest;
  for (int id = 0; id <= LastTextId(row()); ++id) {
    if (id == 215) continue;
    EXPECT_EQ(Text(id).find('<'), std::string_view::npos) << "TextId " << id;
  }
}

TEST_P(LanguageRow, KeepsEnglishsLineBreaks) {
  for (int id = 0; id <= LastTextId(row()); ++id) {
    if (id == 32) continue;
    EXPECT_EQ(Count(Text(id), "\n"), Count(English(id), "\n")) << "TextId " << id;
  }
  EXPECT_TRUE(Text(586).starts_with("\n\n")) << Text(586);
}

TEST_P(LanguageRow, RulesTextIs29BlocksWithoutOtherLineBreaks) {
  const std::vector<std::string> blocks = engine::Split(Text(32), "\n\n");
  EXPECT_EQ(blocks.size(), 29u);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_FALSE(blocks[i].empty()) << "block " << i + 1;
    EXPECT_EQ(blocks[i].find('\n'), std::string_view::npos) << "block " << i + 1 << ": " << blocks[i];
  }
}

TEST_P(LanguageRow, IslandBonusesKeepTheirBullets) {
  for (int id : {249, 250}) {
    const std::vector<std::string> lines = engine::Split(Text(id), "\n");
    ASSERT_EQ(lines.size(), 3u) << "TextId " << id;
    EXPECT_TRUE(lines[1].starts_with("\xE2\x80\xA2 ")) << "TextId " << id << ": " << lines[1];
    EXPECT_TRUE(lines[2].starts_with("\xE2\x80\xA2 ")) << "TextId " << id << ": " << lines[2];
  }
}

// The item screen tells its four lists apart by comparing the title with these.
TEST_P(LanguageRow, ItemListTitlesDiffer) {
  const int ids[] = {92, 93, 94, 126};
  for (std::size_t i = 0; i < std::size(ids); ++i) {
    for (std::size_t j = i + 1; j < std::size(ids); ++j) {
      EXPECT_NE(Text(ids[i]), Text(ids[j])) << "TextIds " << ids[i] << " and " << ids[j];
    }
  }
}

// Names the game keeps in every language; only the data keeps them right.
TEST_P(LanguageRow, KeepsTheGamesNames) {
  struct Case {
    int textId;
    std::string_view name;
  };
  const Case kept[] = {
      {410, "Torvask"},      // the pirate's name, declined or not
      {564, "Tazmor Coin"},  // the currency, inside the discount notice
      {646, "Tazmor Coin"},  // and inside the black market help
  };
  for (const Case& c : kept) {
    EXPECT_NE(Text(c.textId).find(c.name), std::string_view::npos)
        << "TextId " << c.textId << ": " << Text(c.textId);
  }
  const std::string_view code = kLanguageCodes[row()];
  // The currency's own label is translated except in Turkish and Hungarian.
  EXPECT_EQ(Text(122) == "Tazmor Coin", code == "en" || code == "tr" || code == "hu") << Text(122);
  // Turkish alone shows the talent's attack speed as a hundredth.
  if (code == "tr") {
    EXPECT_TRUE(Text(373).starts_with("-0.01 ")) << Text(373);
  } else {
    EXPECT_TRUE(Text(373).starts_with("-0.1 ") || Text(373).starts_with("-0,1 ")) << Text(373);
  }
}

INSTANTIATE_TEST_SUITE_P(Present, LanguageRow, testing::ValuesIn(PresentRows()),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name(kLanguageCodes[info.param]);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Interface Arabic is written without vowel marks; the few that stay only
// tell apart words that read otherwise alike. A fully vocalised table had
// about 70 marks per 100 letters.
TEST(ArabicRow, CarriesVowelMarksOnlyWhereAWordNeedsThem) {
  const int row = *LanguageIndexOf("ar");
  std::size_t letters = 0, marks = 0;
  for (int id = 0; id <= LastTextId(row); ++id) {
    for (char32_t c : CodePoints(Table().At(row, id).value_or(""))) {
      if ((c >= 0x620 && c <= 0x64A) || (c >= 0x671 && c <= 0x6D3)) ++letters;
      if ((c >= 0x64B && c <= 0x652) || c == 0x670) ++marks;
    }
  }
  if (letters == 0) GTEST_SKIP() << "no Arabic table";
  EXPECT_LT(marks * 100, letters) << marks << " vowel marks on " << letters << " letters";
}

bool IsNoBreakSpace(char32_t c) { return c == 0xA0 || c == 0x202F; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// French sets a no-break space before the high marks and inside guillemets,
// so a line never starts with one of them.
TEST(FrenchRow, HighMarksAndGuillemetsHoldToTheirWord) {
  const int row = *LanguageIndexOf("fr");
  const std::u32string_view highMarks = U":;!?%";
  const auto isHighMark = [&](char32_t c) { return highMarks.find(c) != std::u32string_view::npos; };
  for (int id = 0; id <= LastTextId(row); ++id) {
    const std::string_view original = Table().At(row, id).value_or("");
    const std::vector<char32_t> text = CodePoints(original);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t c = text[i];
      const char32_t before = i > 0 ? text[i - 1] : U' ';
      const char32_t after = i + 1 < text.size() ? text[i + 1] : U' ';
      const bool clockTime = c == U':' && IsDigit(before) && IsDigit(after);  // "00:00"
      bool holds = true;
      if (isHighMark(c) && !isHighMark(before) && !clockTime) holds = IsNoBreakSpace(before);
      if (c == 0xAB) holds = IsNoBreakSpace(after);
      if (c == 0xBB) holds = IsNoBreakSpace(before);
      EXPECT_TRUE(holds) << "TextId " << id << ", character " << i << ": " << original;
    }
  }
}

}  // namespace
}  // namespace game
