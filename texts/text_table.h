#pragma once
// The text table of DilSistemi: every fixed text the client shows, by
// LanguageIndex (row) and TextId (column).
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "texts/languages.h"

namespace game {

struct TextTable {
  // No value: the cell was never written. An empty text is a written cell.
  using Cell = std::optional<std::string_view>;

  static constexpr bool InRange(int row, int textId) {
    return row >= 0 && row < kLanguageCount && textId >= 0 && textId < kTextIdCount;
  }
  static constexpr std::size_t Index(int row, int textId) {
    return static_cast<std::size_t>(row) * kTextIdCount + static_cast<std::size_t>(textId);
  }

  // The cell's text; no value for a cell never written or outside the table.
  Cell At(int row, int textId) const {
    return InRange(row, textId) ? EkranaYazilacakOlan[Index(row, textId)] : std::nullopt;
  }

  // Row after row; every cell starts without text. The texts are constants
  // of the program, so cells only view them.
  std::vector<Cell> EkranaYazilacakOlan = std::vector<Cell>(kLanguageCount * kTextIdCount);
};

// Writes every compiled-in text into its cell, in ascending row and, within a
// row, ascending TextId, each cell once. Rows whose language has no data file
// stay without text.
void DilleriOLustur(TextTable& table);

}  // namespace game
