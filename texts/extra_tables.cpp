#include "texts/extra_tables.h"

#include "texts/extra_data.h"

namespace game {
namespace {

using extra_data::Table;

// A data file runs one line per column of the grid and one cell per row, so
// the grid is filled row after row, each row's columns in order.
void FillGrid(TextGrid& grid, Table table) {
  const extra_data::Shape& shape = extra_data::kShapes[table];
  for (int row = 0; row < grid.rows() && row < shape.cells(); ++row) {
    for (int column = 0; column < grid.columns() && column < shape.lines; ++column) {
      grid.Set(row, column, std::string(extra_data::Cell(table, column, row)));
    }
  }
}

void FillList(std::vector<std::optional<std::string>>& list, Table table, int cell) {
  const int lines = extra_data::kShapes[table].lines;
  for (int i = 0; i < static_cast<int>(list.size()) && i < lines; ++i) {
    list[static_cast<std::size_t>(i)] = std::string(extra_data::Cell(table, i, cell));
  }
}

}  // namespace

void EtkinlikDilleriOlustur(DilSistemi& dil) { FillGrid(dil.EkranaYazilacakOlanEtkinlik, extra_data::kEventNames); }

void FutbolEtkinlikDilleriOlustur(DilSistemi& dil) { FillGrid(dil.futbolKupasiUlkeler, extra_data::kCountryNames); }

// Columns past the file's ten lines stay without text.
void GunlukGorevTextleriOlustur(DilSistemi& dil) {
  FillGrid(dil.gunlukGorevAciklamalari1, extra_data::kDailyQuestRewards);
}

// The special-event NPCs are named after the countries, in English whatever
// the language, so their list is the country table's English column.
void NpcAdlariOlustur(DilSistemi& dil) {
  FillList(dil.StandartNpcAdlari, extra_data::kStandardNpcNames, 0);
  FillList(dil.CanavarAdlari, extra_data::kMonsterNames, 0);
  FillList(dil.AdmiralAdlari, extra_data::kAdmiralNames, 0);
  FillList(dil.ozelEtkinlikNPCAdlari, extra_data::kCountryNames, DilSistemi::kEnglish);
}

}  // namespace game
