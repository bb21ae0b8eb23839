/*
 * Fills the text tables at start and serves look-ups from them, with the stored language choosing
 * the row where a table has one per language. The look-ups check their indices first and answer a
 * bad one with a warning and an empty text, so callers always get a usable string. A language
 * change is stored before the screens are refreshed, because the refresh reads the setting again
 * for its texts. Texts already on screen change only through DiliGuncelle, which both Start and
 * DilDegistir call.
 */
#include "core/localisation.h"

#include "core/client_prefs.h"
#include "core/text_replace.h"
#include "engine/log.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphics.h"
#include "ship/equipment_item.h"
#include "texts/extra_tables.h"
#include "texts/screen_binding.h"
#include "texts/text_table.h"

namespace game {

// Cells are stored row after row in one vector. Each factor is widened before the multiplication,
// and neither may be negative.
TextGrid::TextGrid(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * static_cast<size_t>(columns)) {}

bool TextGrid::InRange(int row, int column) const {
  return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

// The view points into the stored string, so it must not be kept past a later Set on the same cell
// or the life of the grid. In a grid of 48 columns, row 1 column 5 is cell 1 * 48 + 5 = 53.
std::optional<std::string_view> TextGrid::At(int row, int column) const {
  if (!InRange(row, column)) return std::nullopt;
  const auto& cell = cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
  return cell ? std::optional<std::string_view>(*cell) : std::nullopt;
}

void TextGrid::Set(int row, int column, std::string text) {
  if (!InRange(row, column)) {
    engine::Log::Warning("TextGrid: no cell " + std::to_string(row) + "," + std::to_string(column));
    return;
  }
  cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] = std::move(text);
}

DilSistemi::DilSistemi() : table_(std::make_unique<TextTable>()) {}

// Defined here because the header only declares TextTable, and the unique_ptr needs the complete
// type to destroy it.
DilSistemi::~DilSistemi() = default;

// The extra tables and the screen passes are filled by their own code in
// texts/; the NPC names come last, after the first screen pass.
void DilSistemi::Start() {
  // The tables are filled before DiliGuncelle below, whose look-ups would otherwise find empty
  // cells.
  DilleriOLustur(*table_);
  EtkinlikDilleriOlustur(*this);
  FutbolEtkinlikDilleriOlustur(*this);
  GunlukGorevTextleriOlustur(*this);
  if (!ClientPrefs().HasKey("dil")) ClientPrefs().SetInt("dil", kEnglish);
  // A stored language that names no row would fail every look-up of this
  // and every later run.
  if (const int stored = ClientPrefs().GetInt("dil", kEnglish); stored < 0 || stored >= kLanguageCount) {
    engine::Log::Warning("DilSistemi: stored language " + std::to_string(stored) + " is not one of ours; English is stored");
    ClientPrefs().SetInt("dil", kEnglish);
  }
  // The dropdown's index is the language index. It is set without notifying, so that showing the
  // stored choice is not handled as a new one by the player.
  if (dilDropdownLogin) dilDropdownLogin->SetValueWithoutNotify(CurrentLanguage());
  if (dilDropdownMenu) dilDropdownMenu->SetValueWithoutNotify(CurrentLanguage());
  DiliGuncelle();
  NpcAdlariOlustur(*this);
}

// Every look-up in the current language comes through here, so a bad stored value is logged once
// and not at each call; only a different bad value logs again. The setting itself is left alone,
// unlike in Start, which overwrites it.
int DilSistemi::CurrentLanguage() const {
  ++languageReads_;
  const int stored = ClientPrefs().GetInt("dil", kEnglish);
  if (stored >= 0 && stored < kLanguageCount) return stored;
  if (warnedLanguage_ != stored) {
    engine::Log::Warning("DilSistemi: stored language " + std::to_string(stored) + " is not one of ours; English is shown");
    warnedLanguage_ = stored;
  }
  return kEnglish;
}

// The result is a copy, so it stays valid when the table changes. A valid id whose cell is unset
// gives the empty text without a warning.
std::string DilSistemi::ReadString(int id) const {
  const int row = CurrentLanguage();
  if (!TextTable::InRange(row, id)) {
    engine::Log::Warning("DilSistemi: no text id " + std::to_string(id));
    return "";
  }
  return std::string(table_->At(row, id).value_or(""));
}

// The last argument only names the kind of text in the warning. A cell inside the grid that was
// never written reads as empty and is not logged.
std::string DilSistemi::FromGrid(const TextGrid& grid, int row, int column, std::string_view what) const {
  if (!grid.InRange(row, column)) {
    engine::Log::Warning("DilSistemi: no " + std::string(what) + " " + std::to_string(row) + "," +
                         std::to_string(column));
    return "";
  }
  return std::string(grid.At(row, column).value_or(""));
}

std::string DilSistemi::FromList(const std::vector<std::optional<std::string>>& list, int id,
                                 std::string_view what) {
  if (id < 0 || static_cast<size_t>(id) >= list.size()) {
    engine::Log::Warning("DilSistemi: no " + std::string(what) + " " + std::to_string(id));
    return "";
  }
  return list[static_cast<size_t>(id)].value_or("");
}

// This grid is built with a single column, so only id 0 is in range.
std::string DilSistemi::EventReadString(int id) const {
  return FromGrid(EkranaYazilacakOlanEtkinlik, CurrentLanguage(), id, "event name");
}

std::string DilSistemi::FutboolEventReadString(int id) const {
  return FromGrid(futbolKupasiUlkeler, CurrentLanguage(), id, "country name");
}

// The row here is the reward number and not the language, so switching language does not change
// which cell is read. The grid is built with 2 rows and 20 columns: 1,19 is its last cell and 2,0
// gives a warning.
std::string DilSistemi::Gorev1OdulOku(int odul, int id) const {
  return FromGrid(gunlukGorevAciklamalari1, odul, id, "daily-quest reward text");
}

std::string DilSistemi::StandartNpcAdiCek(int id) const { return FromList(StandartNpcAdlari, id, "standard NPC name"); }
std::string DilSistemi::CanavarAdiCek(int id) const { return FromList(CanavarAdlari, id, "monster name"); }
std::string DilSistemi::AdmiralAdiCek(int id) const { return FromList(AdmiralAdlari, id, "admiral name"); }
std::string DilSistemi::OzelEtkinlikNpcAdiCek(int id) const {
  return FromList(ozelEtkinlikNPCAdlari, id, "special-event NPC name");
}

namespace {

// Options are appended to the list as they stand, so the caption keeps the
// text set here until the player picks an option.
void Fill(engine::Dropdown& dropdown, const DilSistemi& dil, std::initializer_list<int> textIds, int caption) {
  // Clearing first keeps repeated refreshes from piling up a second set of options.
  dropdown.ClearOptions();
  for (int id : textIds) dropdown.options.push_back({dil.ReadString(id), {}});
  if (dropdown.captionText) dropdown.captionText->text = dil.ReadString(caption);
}

}  // namespace

void DilSistemi::FillRankingDropdowns() {
  // The caption need not be the first option: it is here, but in the list below 352 is the ninth
  // entry.
  if (etkinlikSiralamaDropdown) Fill(*etkinlikSiralamaDropdown, *this, {444, 445}, 444);
  if (SiralamaDropdown) Fill(*SiralamaDropdown, *this, {197, 259, 321, 349, 140, 128, 350, 351, 352, 353}, 352);
}

// Reads the label on screen and not a table, so the answer is whatever was last written there. An
// unset label is treated like an id out of range.
std::string DilSistemi::EtkinlikBilgisiCek(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= TumEtkinlikTextleri.size() || !TumEtkinlikTextleri[static_cast<size_t>(id)]) {
    engine::Log::Warning("DilSistemi: no event text label " + std::to_string(id));
    return "";
  }
  return TumEtkinlikTextleri[static_cast<size_t>(id)]->text;
}

// Texts for achievements lie two ids apart from 409, so achievement 3 uses 409 + 2 * 3 = 415. The
// "100" in that text is a placeholder for the goal: with a value of 250, "100 ships" becomes "250
// ships".
void DilSistemi::BasarimYenile(std::string_view gelenDeger, int gelenBasarim, std::string_view gelenUstDeger,
                               bool hedefOlacakmi) {
  if (gelenBasarim < 0 || static_cast<size_t>(gelenBasarim) >= basarilarEquipmentItem.size() ||
      !basarilarEquipmentItem[static_cast<size_t>(gelenBasarim)]) {
    engine::Log::Warning("DilSistemi: no achievement " + std::to_string(gelenBasarim));
    return;
  }
  EquipmentItem& item = *basarilarEquipmentItem[static_cast<size_t>(gelenBasarim)];
  item.CanEklediDamage = ReplaceAll(ReadString(409 + 2 * gelenBasarim), "100", gelenDeger);
  // Without a next goal both fields are emptied, so nothing remains from an earlier call.
  item.CanEklediSaldiriHizi = hedefOlacakmi ? ReadString(348) : "";
  item.rateOfFire = hedefOlacakmi ? std::string(gelenUstDeger) : "";
  // Start comes last so that it runs with the new texts in place.
  item.Start();
}

// The range check comes before the store, so a bad argument never reaches the setting and the
// screens are not rewritten.
void DilSistemi::DilDegistir(int dil) {
  if (dil < 0 || dil >= kLanguageCount) {
    engine::Log::Warning("DilSistemi: no language " + std::to_string(dil) + "; the language stays as it is");
    return;
  }
  ClientPrefs().SetInt("dil", dil);
  DiliGuncelle();
}

// Can be run again at any time after the tables are filled.
void DilSistemi::DiliGuncelle() {
  FillRankingDropdowns();
  SonradanEklemeTextMeshPro(*this);
  SonradanEklemeler(*this);
}

}  // namespace game
