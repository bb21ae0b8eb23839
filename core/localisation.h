#pragma once
// DilSistemi, the localisation component: it owns the text tables, answers
// every text look-up in the current language and rewrites the screens' texts
// when the player switches language. The current language is the setting
// "dil", read again at every look-up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Dropdown;
class RichText;
class Text;
}  // namespace engine

namespace game {

class EquipmentItem;
struct TextTable;

// A table of texts by row and column whose cells start without text.
class TextGrid {
 public:
  TextGrid(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool InRange(int row, int column) const;
  // No value for a cell never written; outside the grid, no value either.
  std::optional<std::string_view> At(int row, int column) const;
  // Ignored (logged) outside the grid.
  void Set(int row, int column, std::string text);

 private:
  int rows_;
  int columns_;
  std::vector<std::optional<std::string>> cells_;
};

class DilSistemi : public engine::Component {
 public:
  static constexpr int kEnglish = 0;

  DilSistemi();
  ~DilSistemi() override;

  // Other components look texts up in their own start steps (the chat's
  // first line), so the tables are built before any of them starts.
  static constexpr int kStartOrder = -100;
  int StartOrder() const override { return kStartOrder; }
  void Start() override;

  // The current LanguageIndex: the stored "dil", or English when it is
  // missing or names no row of the table.
  int CurrentLanguage() const;
  // How often the stored language has been read, for counting the reads of
  // one refresh.
  long languageReads() const { return languageReads_; }

  // The text of a TextId in the current language. No fallback to another
  // language: a cell the table leaves unset reads as the empty text. An id
  // outside the table reads as the empty text, with a warning.
  std::string ReadString(int id) const;
  std::string EventReadString(int id) const;
  std::string FutboolEventReadString(int id) const;
  // The name lists hold one language only.
  std::string StandartNpcAdiCek(int id) const;
  std::string CanavarAdiCek(int id) const;
  std::string AdmiralAdiCek(int id) const;
  std::string OzelEtkinlikNpcAdiCek(int id) const;
  std::string Gorev1OdulOku(int odul, int id) const;
  // What the event text label shows now.
  std::string EtkinlikBilgisiCek(int id) const;

  // Achievement k's tooltip: its goal in the description, and the next goal
  // when there is one.
  void BasarimYenile(std::string_view gelenDeger, int gelenBasarim, std::string_view gelenUstDeger, bool hedefOlacakmi);

  // The language choice: stores the LanguageIndex and rewrites the screens;
  // a value that names no language is ignored.
  void DilDegistir(int dil);
  void DiliGuncelle();

  // Set by the scene.
  std::vector<engine::Ref<engine::Text>> TumTextler;
  std::vector<engine::Ref<engine::RichText>> TumTextlerMeshPro;
  std::vector<engine::Ref<engine::Text>> TumEtkinlikTextleri;
  std::vector<engine::Ref<EquipmentItem>> marketToplarEquipmentItem;
  std::vector<engine::Ref<EquipmentItem>> envanterOzelEquipmentItem;
  std::vector<engine::Ref<EquipmentItem>> marketYelkenEquipmentItem;
  std::vector<engine::Ref<EquipmentItem>> marketDirekEquipmentItem;
  std::vector<engine::Ref<EquipmentItem>> yeteneklerEquipmentItem;
  std::vector<engine::Ref<EquipmentItem>> basarilarEquipmentItem;
  std::vector<engine::Ref<EquipmentItem>> yeniYeteneklerEquipmentItem;
  engine::Ref<engine::Dropdown> SiralamaDropdown;
  engine::Ref<engine::Dropdown> etkinlikSiralamaDropdown;
  engine::Ref<engine::Dropdown> dilDropdownLogin;
  engine::Ref<engine::Dropdown> dilDropdownMenu;
  std::vector<int> savasPuanlari;

  TextTable& EkranaYazilacakOlan() { return *table_; }
  const TextTable& EkranaYazilacakOlan() const { return *table_; }
  TextGrid EkranaYazilacakOlanEtkinlik{12, 1};
  TextGrid futbolKupasiUlkeler{12, 48};
  TextGrid gunlukGorevAciklamalari1{2, 20};
  std::vector<std::optional<std::string>> StandartNpcAdlari = std::vector<std::optional<std::string>>(21);
  std::vector<std::optional<std::string>> CanavarAdlari = std::vector<std::optional<std::string>>(10);
  std::vector<std::optional<std::string>> AdmiralAdlari = std::vector<std::optional<std::string>>(10);
  std::vector<std::optional<std::string>> ozelEtkinlikNPCAdlari = std::vector<std::optional<std::string>>(48);

 private:
  void FillRankingDropdowns();
  std::string FromGrid(const TextGrid& grid, int row, int column, std::string_view what) const;
  static std::string FromList(const std::vector<std::optional<std::string>>& list, int id,
                              std::string_view what);

  std::unique_ptr<TextTable> table_;
  mutable std::optional<int> warnedLanguage_;
  mutable long languageReads_ = 0;
};

}  // namespace game
