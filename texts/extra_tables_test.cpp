// The extra tables DilSistemi fills at start: their compiled-in contents and
// the look-ups other screens and server announcements read them through.
#include "texts/extra_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/client_prefs.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "testing/world.h"
#include "texts/extra_data.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// The position is the country's column in the grid and its index in the NPC list, so Curacao is
// 11, Turkey 44 and Uzbekistan 47. Inserting or moving a name shifts the numbers used in the cases
// further down.
const Names kEnglishCountries = {
    "Algeria", "Argentina", "Australia", "Austria", "Belgium", "Bosnia", "Brazil", "Canada",
    "Cape Verde", "Colombia", "Croatia", "Curacao", "Czechia", "DR Congo", "Ecuador", "Egypt",
    "England", "France", "German", "Ghana", "Haiti", "Iran", "Iraq", "Ivory Coast",
    "Japan", "Jordan", "Mexico", "Morocco", "Netherlands", "New Zealand", "Norway", "Panama",
    "Paraguay", "Portugal", "Qatar", "Saudi Arabia", "Scotland", "Senegal", "South Africa", "South Korea",
    "Spain", "Sweden", "Switzerland", "Tunisia", "Turkey", "United States", "Uruguay", "Uzbekistan"};

// Holds one DilSistemi in a world of its own, with its preferences in a store in memory. A test
// calls Load to see the tables with their sizes but no texts, or Start to see them filled; dil_ is
// null before either.
class ExtraTablesTest : public testing::Test {
 protected:
  // Loading runs the creation step only; the tables are filled at start.
  void Load() {
    world_.Load([this](engine::Scene& scene) {
      dil_ = scene.CreateObject("DilSistemi")->AddComponent<DilSistemi>();
    });
  }
  void Start() {
    Load();
    // One frame is enough to run the component's start step, which fills the tables.
    world_.Step();
  }
  // Writes the preference directly, so a test can also store a number that no language has, such
  // as 12.
  void StoreLanguage(int dil) { store_.SetInt("dil", dil); }

  // One country in every language, from the table as DilSistemi holds it.
  Names Country(int k) const {
    Names names;
    for (int language = 0; language < kLanguageCount; ++language) {
      // The grid's row is the language and its column the country. The marker keeps a cell without
      // text apart from one that holds an empty text, so a failure shows which it was.
      names.emplace_back(dil_->futbolKupasiUlkeler.At(language, k).value_or("<unset>"));
    }
    return names;
  }
  // Every country in one language.
  Names Language(int language) const {
    Names names;
    for (int k = 0; k < 48; ++k) names.emplace_back(dil_->futbolKupasiUlkeler.At(language, k).value_or("<unset>"));
    return names;
  }
  static Names List(const std::vector<std::optional<std::string>>& list) {
    Names names;
    for (const auto& name : list) names.push_back(name.value_or("<unset>"));
    return names;
  }
  // Here the row is the reward kind, not a language, and only the ten columns the data file fills
  // are read.
  Names Rewards(int odul) const {
    Names amounts;
    for (int id = 0; id < 10; ++id) amounts.emplace_back(dil_->gunlukGorevAciklamalari1.At(odul, id).value_or("<unset>"));
    return amounts;
  }

  // The order of these members matters: prefs_ takes store_ when it is built, and since members go
  // in reverse order, world_ and its components are gone before the preferences and the store are.
  engine::SettingsStore store_ = engine::SettingsStore::InMemory();
  ScopedClientPrefs prefs_{store_};
  testkit::World world_;
  DilSistemi* dil_ = nullptr;
};

// FillGrid and FillList stop at the smaller of table and file, so a mismatch would drop names or
// leave gaps without any sign. Comparing the sizes here makes it show. Load is enough, because the
// tables have their sizes before they are filled.
TEST_F(ExtraTablesTest, DataFilesFitTheTablesTheyFill) {
  Load();
  using namespace extra_data;
  for (int t = 0; t < kTableCount; ++t) {
    // Cell finds a text at line * cells + cell without checking the span's length, so the span
    // must hold exactly that many. The rewards need 10 lines * 2 headings = 20 cells.
    EXPECT_EQ(kCells[t].size(), static_cast<std::size_t>(kShapes[t].lines * kShapes[t].cells())) << kShapes[t].file;
  }
  const struct {
    const TextGrid& grid;
    Table table;
  } grids[] = {{dil_->EkranaYazilacakOlanEtkinlik, kEventNames},
               {dil_->futbolKupasiUlkeler, kCountryNames},
               {dil_->gunlukGorevAciklamalari1, kDailyQuestRewards}};
  for (const auto& g : grids) {
    // Rows must match the cells of a line exactly, but a grid may have more columns than the file
    // has lines: the reward grid has columns up to 19 and its file only ten lines.
    EXPECT_EQ(g.grid.rows(), kShapes[g.table].cells()) << kShapes[g.table].file;
    EXPECT_GE(g.grid.columns(), kShapes[g.table].lines) << kShapes[g.table].file;
  }
  EXPECT_EQ(dil_->EkranaYazilacakOlanEtkinlik.columns(), 1);
  EXPECT_EQ(dil_->futbolKupasiUlkeler.columns(), 48);
  EXPECT_EQ(dil_->StandartNpcAdlari.size(), 21u);
  EXPECT_EQ(dil_->CanavarAdlari.size(), 10u);
  EXPECT_EQ(dil_->AdmiralAdlari.size(), 10u);
  EXPECT_EQ(dil_->ozelEtkinlikNPCAdlari.size(), 48u);
  EXPECT_EQ(kShapes[kStandardNpcNames].lines, 21);
  EXPECT_EQ(kShapes[kMonsterNames].lines, 10);
  EXPECT_EQ(kShapes[kAdmiralNames].lines, 10);
}

TEST_F(ExtraTablesTest, StartLeavesNoNameUnsetAndRewardColumnsTenToNineteenEmpty) {
  Start();
  for (int language = 0; language < kLanguageCount; ++language) {
    // An unset cell becomes an empty text here, so missing and empty names both fail.
    EXPECT_FALSE(dil_->EkranaYazilacakOlanEtkinlik.At(language, 0).value_or("").empty()) << language;
    for (int k = 0; k < 48; ++k) {
      EXPECT_FALSE(dil_->futbolKupasiUlkeler.At(language, k).value_or("").empty()) << language << "," << k;
    }
  }
  for (const auto* list : {&dil_->StandartNpcAdlari, &dil_->CanavarAdlari, &dil_->AdmiralAdlari,
                           &dil_->ozelEtkinlikNPCAdlari}) {
    for (const auto& name : *list) EXPECT_FALSE(name.value_or("").empty());
  }
  for (int odul = 0; odul < 2; ++odul) {
    for (int id = 0; id < 20; ++id) {
      // Asks whether a text is set at all, not whether it is empty: id 9 must have one, id 10 must
      // have none.
      EXPECT_EQ(dil_->gunlukGorevAciklamalari1.At(odul, id).has_value(), id < 10) << odul << "," << id;
    }
  }
}

// Compares whole strings without any normalising, so accents and punctuation must match exactly:
// the French Ivory Coast has a plain apostrophe and the Russian one a curved one. Each country's
// expected list runs in language order, with English at 0, Turkish at 1 and Hungarian at 11.
// Spellings such as "German" and "Octobus" are expected just as the tables hold them.
TEST_F(ExtraTablesTest, TablesHoldTheirNamesByteForByte) {
  Start();
  struct Case {
    const char* what;
    Names actual;
    Names expected;
  };
  const Case cases[] = {
      {"English countries, alphabetical", Language(0), kEnglishCountries},
      {"special-event NPCs are the English countries", List(dil_->ozelEtkinlikNPCAdlari), kEnglishCountries},
      {"Cape Verde", Country(8),
       {"Cape Verde", "Yeşil Burun Adaları", "Capo Verde", "Cabo Verde", "Cabo Verde",
        "Republika Zielonego Przylądka", "Capul Verde", "Cap-Vert", "Kap Verde", "Кабо-Верде", "الرأس الأخضر",
        "Zöld-foki Köztársaság"}},
      {"Curacao, three spellings", Country(11),
       {"Curacao", "Curaçao", "Curaçao", "Curazao", "Curaçao", "Curaçao", "Curaçao", "Curaçao", "Curaçao",
        "Кюрасао", "كوراساو", "Curaçao"}},
      {"Ivory Coast, apostrophes and comma-below", Country(23),
       {"Ivory Coast", "Fildişi Sahili", "Costa d'Avorio", "Costa de Marfil", "Costa do Marfim",
        "Wybrzeże Kości Słoniowej", "Coasta de Fildeș", "Côte d'Ivoire", "Elfenbeinküste", "Кот-д’Ивуар",
        "ساحل العاج", "Elefántcsontpart"}},
      {"United States", Country(45),
       {"United States", "Amerika Birleşik Devletleri", "Stati Uniti", "Estados Unidos", "Estados Unidos",
        "Stany Zjednoczone", "Statele Unite", "États-Unis", "Vereinigte Staaten", "США", "الولايات المتحدة",
        "Egyesült Államok"}},
      {"standard NPC ships", List(dil_->StandartNpcAdlari),
       {"Crimson Shade", "Shadow Blade", "Frost Wraith", "Sable Phantom", "Obsidian Fang", "Silent Reaper",
        "Raven Knight", "Phantom Strike", "Silver Ghost", "Ruthless Hawk", "Mystic Specter", "Gloom Stalker",
        "Black Viper", "Cold Assassin", "Deathbringer", "Ebon Fury", "Grim Corsair", "Iron Viper", "Void Stalker",
        "Steel Fang", "Dread Hunter"}},
      {"sea monsters", List(dil_->CanavarAdlari),
       {"Turtle", "Stingray", "Dolphin", "Shark", "Hammerhead Shark", "Orca", "Gurnard", "Octobus", "Dreadfin",
        "Brineclaw"}},
      {"map admirals", List(dil_->AdmiralAdlari),
       {"Admiral Bobby", "Admiral John", "Admiral Sam", "Admiral Dean", "Admiral Castiel", "Admiral Crowley",
        "Admiral Ruby", "Admiral Jack", "Admiral Amara", "Admiral Chuck"}},
      {"reward amounts, odul 0", Rewards(0),
       {"10000", "21000", "55000", "80000", "120000", "175000", "260000", "337500", "420000", "580000"}},
      {"reward amounts, odul 1", Rewards(1),
       {"500", "1000", "2500", "3500", "5000", "7000", "10000", "12500", "15000", "20000"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Columns run in the alphabetical order of the English names; other
// languages keep that order with their own names.
TEST_F(ExtraTablesTest, EachLanguageNamesEveryCountryOnceInTheEnglishOrder) {
  Start();
  // Checks the expected list itself, since the column order of all languages is measured against
  // it.
  EXPECT_TRUE(std::is_sorted(kEnglishCountries.begin(), kEnglishCountries.end()));
  for (int language = 0; language < kLanguageCount; ++language) {
    const Names names = Language(language);
    // A set drops repeats, so equal sizes mean that no name occurs twice in this language. Two
    // unset cells would fail as well, as both read "<unset>".
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << kLanguageCodes[language];
    if (language > 0) {
      // Compares the lists as wholes, because single names may agree with English: Hungarian has
      // "Belgium" and German has "England". It catches a language row filled from the English
      // column.
      EXPECT_NE(names, kEnglishCountries) << kLanguageCodes[language];
    }
  }
}

// Tells three outcomes apart: a text without a warning, an empty text with a warning for an index
// outside the table, and an empty text without a warning for a reward column that exists but is
// unfilled. Reward column 10 is therefore silent while column 20 warns. A stored language outside
// the rows is a fourth: 12 warns but still gives the English "Algeria".
TEST_F(ExtraTablesTest, LookUpsGiveTheNameOrTheEmptyTextWithAWarning) {
  struct Case {
    const char* what;
    int language;
    // Kept as a callable so that the look-up runs inside the loop, once the case's language is
    // stored and its log capture is in place.
    std::function<std::string(const DilSistemi&)> lookUp;
    std::string text;
    bool warned;
  };
  const Case cases[] = {
      {"event name", 0, [](auto& d) { return d.EventReadString(0); }, "Jack", false},
      {"event name in Arabic", 10, [](auto& d) { return d.EventReadString(0); }, "Jack", false},
      {"event name past its column", 0, [](auto& d) { return d.EventReadString(1); }, "", true},
      {"event name before its column", 0, [](auto& d) { return d.EventReadString(-1); }, "", true},
      {"first country", 0, [](auto& d) { return d.FutboolEventReadString(0); }, "Algeria", false},
      {"last country", 0, [](auto& d) { return d.FutboolEventReadString(47); }, "Uzbekistan", false},
      {"country past the table", 0, [](auto& d) { return d.FutboolEventReadString(48); }, "", true},
      {"country before the table", 0, [](auto& d) { return d.FutboolEventReadString(-1); }, "", true},
      {"German in English", 0, [](auto& d) { return d.FutboolEventReadString(18); }, "German", false},
      {"United States in Russian", 9, [](auto& d) { return d.FutboolEventReadString(45); }, "США", false},
      {"Colombia in Romanian", 6, [](auto& d) { return d.FutboolEventReadString(9); }, "Columbia", false},
      {"England in German", 8, [](auto& d) { return d.FutboolEventReadString(16); }, "England", false},
      {"Belgium in Hungarian", 11, [](auto& d) { return d.FutboolEventReadString(4); }, "Belgium", false},
      {"last country in Turkish", 1, [](auto& d) { return d.FutboolEventReadString(47); }, "Özbekistan", false},
      {"a stored language past the rows reads English", 12, [](auto& d) { return d.FutboolEventReadString(0); },
       "Algeria", true},
      {"first standard NPC", 0, [](auto& d) { return d.StandartNpcAdiCek(0); }, "Crimson Shade", false},
      {"last standard NPC", 0, [](auto& d) { return d.StandartNpcAdiCek(20); }, "Dread Hunter", false},
      {"standard NPC past the list", 0, [](auto& d) { return d.StandartNpcAdiCek(21); }, "", true},
      {"first monster", 0, [](auto& d) { return d.CanavarAdiCek(0); }, "Turtle", false},
      {"Octobus as written", 0, [](auto& d) { return d.CanavarAdiCek(7); }, "Octobus", false},
      {"last monster", 0, [](auto& d) { return d.CanavarAdiCek(9); }, "Brineclaw", false},
      {"monster past the list", 0, [](auto& d) { return d.CanavarAdiCek(10); }, "", true},
      {"first admiral", 0, [](auto& d) { return d.AdmiralAdiCek(0); }, "Admiral Bobby", false},
      {"last admiral", 0, [](auto& d) { return d.AdmiralAdiCek(9); }, "Admiral Chuck", false},
      {"admiral past the list", 0, [](auto& d) { return d.AdmiralAdiCek(10); }, "", true},
      {"admiral before the list", 0, [](auto& d) { return d.AdmiralAdiCek(-1); }, "", true},
      {"first special-event NPC", 0, [](auto& d) { return d.OzelEtkinlikNpcAdiCek(0); }, "Algeria", false},
      {"German as written", 0, [](auto& d) { return d.OzelEtkinlikNpcAdiCek(18); }, "German", false},
      {"last special-event NPC", 0, [](auto& d) { return d.OzelEtkinlikNpcAdiCek(47); }, "Uzbekistan", false},
      {"special-event NPC past the list", 0, [](auto& d) { return d.OzelEtkinlikNpcAdiCek(48); }, "", true},
      {"NPC names stay English in Turkish", 1, [](auto& d) { return d.StandartNpcAdiCek(3); }, "Sable Phantom",
       false},
      {"special-event NPCs stay English in Turkish", 1, [](auto& d) { return d.OzelEtkinlikNpcAdiCek(47); },
       "Uzbekistan", false},
      {"first reward", 0, [](auto& d) { return d.Gorev1OdulOku(0, 0); }, "10000", false},
      {"same amount in the other row", 0, [](auto& d) { return d.Gorev1OdulOku(1, 6); }, "10000", false},
      {"last filled reward", 0, [](auto& d) { return d.Gorev1OdulOku(1, 9); }, "20000", false},
      {"rewards read alike in Arabic", 10, [](auto& d) { return d.Gorev1OdulOku(0, 7); }, "337500", false},
      {"first unfilled reward column", 0, [](auto& d) { return d.Gorev1OdulOku(0, 10); }, "", false},
      {"last reward column", 0, [](auto& d) { return d.Gorev1OdulOku(1, 19); }, "", false},
      {"reward column past the table", 0, [](auto& d) { return d.Gorev1OdulOku(0, 20); }, "", true},
      {"reward row past the table", 0, [](auto& d) { return d.Gorev1OdulOku(2, 0); }, "", true},
      {"reward row before the table", 0, [](auto& d) { return d.Gorev1OdulOku(-1, 0); }, "", true},
  };
  // The tables are filled once for all cases. Only the stored language changes between them, so
  // the results also show that the look-ups read the preference when they are called.
  Start();
  for (const Case& c : cases) {
    StoreLanguage(c.language);
    // A new capture for each case keeps an earlier warning from counting here. It starts after the
    // language is stored, so only what the look-up logs is seen.
    engine::LogCapture log;
    EXPECT_EQ(c.lookUp(*dil_), c.text) << c.what;
    // Only whether something was logged is compared, not its wording or the number of lines.
    EXPECT_EQ(!log.Lines().empty(), c.warned) << c.what;
  }
}

TEST_F(ExtraTablesTest, ALanguageChangeTakesEffectAtTheNextCountryLookUp) {
  Start();
  StoreLanguage(0);
  EXPECT_EQ(dil_->FutboolEventReadString(44), "Turkey");
  // Goes through DilSistemi instead of the store, and no frame is stepped afterwards, so the very
  // next look-up must already use the new row.
  dil_->DilDegistir(1);
  EXPECT_EQ(dil_->FutboolEventReadString(44), "Türkiye");
  // The special-event list has a single text per country, taken from the English column, so the
  // same index 44 still gives the English name.
  EXPECT_EQ(dil_->OzelEtkinlikNpcAdiCek(44), "Turkey");
}

// Every index used here lies inside its table, up to 9 for the monsters and 47 for the
// special-event NPCs. The tables already have their full size and merely lack texts, so the
// look-ups give an empty text, as for an unfilled reward column.
TEST_F(ExtraTablesTest, BeforeStartEveryLookUpIsEmpty) {
  Load();
  // Set up after Load, so that anything logged during creation is not counted.
  engine::LogCapture log;
  EXPECT_EQ(dil_->EventReadString(0), "");
  EXPECT_EQ(dil_->FutboolEventReadString(0), "");
  EXPECT_EQ(dil_->StandartNpcAdiCek(0), "");
  EXPECT_EQ(dil_->CanavarAdiCek(9), "");
  EXPECT_EQ(dil_->AdmiralAdiCek(0), "");
  EXPECT_EQ(dil_->OzelEtkinlikNpcAdiCek(47), "");
  EXPECT_EQ(dil_->Gorev1OdulOku(0, 0), "");
  // An unfilled entry is no bad index, so none of the seven look-ups may warn.
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace game
