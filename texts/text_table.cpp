/*
 * Copies views of the compiled-in texts into their cells; a cell without an entry keeps no value.
 */
#include "texts/text_table.h"

#include "texts/text_data.h"

namespace game {

void DilleriOLustur(TextTable& table) {
  for (int row = 0; row < kLanguageCount; ++row) {
    for (const text_data::Entry& entry : text_data::kRows[row]) {
      table.EkranaYazilacakOlan[TextTable::Index(row, entry.id)] = entry.text;
    }
  }
}

}  // namespace game
