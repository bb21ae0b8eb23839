#pragma once
// Reads one extra-table data file: a heading line "index<TAB>heading..." and
// then exactly `lines` lines "i<TAB>cell...", i counting from 0, one cell per
// heading, none empty. Cells keep the rules and escapes of the text tables.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts/gen/table_file.h"

namespace game::texts_gen {

struct GridFile {
  std::vector<std::string> cells;  // line after line, escapes decoded
  std::optional<TableFileError> error;
};

GridFile ParseGridFile(std::string_view content, std::span<const std::string_view> headings, int lines);

}  // namespace game::texts_gen
