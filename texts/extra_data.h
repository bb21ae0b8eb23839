#pragma once
// The extra tables of texts/tables/*.tsv as compiled in by the build (see
// texts/gen/text_table_gen.cpp). Each file is a heading line, "index" and
// then one heading per cell, and one line per index whose cells follow the
// headings. The shapes below are shared by the build, which rejects a file
// that does not fit its shape, and by the game, which fills DilSistemi's
// tables from the cells.
#include <array>
#include <span>
#include <string_view>

#include "texts/languages.h"

namespace game::extra_data {

enum Table : int {
  kEventNames,
  kCountryNames,
  kDailyQuestRewards,
  kStandardNpcNames,
  kMonsterNames,
  kAdmiralNames,
  kTableCount
};

struct Shape {
  std::string_view file;  // texts/tables/<file>.tsv
  int lines;
  std::span<const std::string_view> headings;  // one per cell of a line
  constexpr int cells() const { return static_cast<int>(headings.size()); }
};

inline constexpr std::array<std::string_view, 1> kNameHeading = {"name"};
inline constexpr std::array<std::string_view, 2> kRewardHeadings = {"odul 0", "odul 1"};

// Names and amounts run down a file and languages across, so that one line
// holds one country in every language.
inline constexpr std::array<Shape, kTableCount> kShapes = {{
    {"event_names", 1, kLanguageCodes},
    {"country_names", 48, kLanguageCodes},
    {"daily_quest_rewards", 10, kRewardHeadings},
    {"standard_npc_names", 21, kNameHeading},
    {"monster_names", 10, kNameHeading},
    {"admiral_names", 10, kNameHeading},
}};

// Per table, its lines one after the other, each line's cells in heading
// order; every cell holds a text.
extern const std::array<std::span<const std::string_view>, kTableCount> kCells;

// Empty outside the table's shape.
inline std::string_view Cell(Table table, int line, int cell) {
  const Shape& shape = kShapes[table];
  if (line < 0 || line >= shape.lines || cell < 0 || cell >= shape.cells()) return {};
  return kCells[table][static_cast<std::size_t>(line * shape.cells() + cell)];
}

}  // namespace game::extra_data
