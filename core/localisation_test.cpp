/*
 * Runs DilSistemi alone in a small world, without the game's scene, and checks what its look-ups
 * return and when they warn. Each test calls StartWith first, which creates the component and runs
 * its start step. After that the stored "dil" value is the state that matters: tests change it
 * through DilDegistir or directly in the store, and the next look-up must follow.
 */
#include "core/localisation.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/client_prefs.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "testing/world.h"
#include "texts/text_table.h"

namespace game {
namespace {

// dil_ is null until StartWith has run, so no test may use it before that call.
class LocalisationTest : public testing::Test {
 protected:
  // An empty optional leaves the key absent, which is a different case from storing 0. The value
  // goes in before the world loads, so the start step finds it.
  void StartWith(std::optional<int> storedLanguage) {
    if (storedLanguage) store_.SetInt("dil", *storedLanguage);
    world_.Load([this](engine::Scene& scene) {
      dil_ = scene.CreateObject("DilSistemi")->AddComponent<DilSistemi>();
    });
    world_.Step();
  }
  // Gives the expected text from a table of its own, filled once per process, so a look-up is not
  // compared with itself. An unset cell becomes the empty text.
  std::string Row(int row, int id) const {
    static const TextTable table = [] {
      TextTable t;
      DilleriOLustur(t);
      return t;
    }();
    return std::string(table.At(row, id).value_or(""));
  }

  // Members are built in this order and destroyed in reverse, so the store outlives the preference
  // scope and the world.
  engine::SettingsStore store_ = engine::SettingsStore::InMemory();
  ScopedClientPrefs prefs_{store_};
  testkit::World world_;
  DilSistemi* dil_ = nullptr;
};

TEST_F(LocalisationTest, StartStoresEnglishWhenNoLanguageIsStored) {
  StartWith(std::nullopt);
  EXPECT_TRUE(store_.HasKey("dil"));
  EXPECT_EQ(store_.GetInt("dil", -1), 0);
  EXPECT_EQ(dil_->ReadString(2), "Login");
}

TEST_F(LocalisationTest, StartKeepsTheStoredLanguage) {
  StartWith(1);
  EXPECT_EQ(store_.GetInt("dil"), 1);
  EXPECT_EQ(dil_->ReadString(2), Row(1, 2));
}

TEST_F(LocalisationTest, ALanguageSwitchTakesEffectAtTheNextLookUp) {
  StartWith(0);
  EXPECT_EQ(dil_->ReadString(191), "Waiting Time:");
  dil_->DilDegistir(1);
  EXPECT_EQ(store_.GetInt("dil"), 1);
  EXPECT_EQ(dil_->ReadString(191), Row(1, 191));
  // Shows that row 1 differs from English here; otherwise the line above could pass without any
  // switch.
  EXPECT_NE(dil_->ReadString(191), "Waiting Time:");
  // Bypasses DilDegistir: the look-up has to read the stored language itself and not a copy kept
  // from the last switch.
  store_.SetInt("dil", 3);
  EXPECT_EQ(dil_->ReadString(191), Row(3, 191));
}

TEST_F(LocalisationTest, LookUpsOutsideTheTableShowTheEmptyText) {
  struct Case {
    const char* what;
    int language;
    int id;
    std::string text;
    bool warned;
  };
  // Id 679 is the last valid one and 680 the first to warn; an empty cell inside the table is no
  // reason to warn. A bad language falls back to English, so id 2 still reads "Login".
  const Case cases[] = {
      {"unset cell of a later language", 3, 676, "", false},
      {"empty cell of English", 0, 676, "", false},
      {"last id of English", 0, 679, "", false},
      {"id past the table", 0, 680, "", true},
      {"negative id", 1, -1, "", true},
      {"stored language past the rows reads English", 12, 2, "Login", true},
      {"negative stored language reads English", -1, 2, "Login", true},
  };
  StartWith(0);
  for (const Case& c : cases) {
    // The two bad languages, 12 and -1, are different values on purpose: a bad value is reported
    // once, so repeating 12 straight away would log nothing.
    store_.SetInt("dil", c.language);
    engine::LogCapture log;
    EXPECT_EQ(dil_->ReadString(c.id), c.text) << c.what;
    EXPECT_EQ(!log.Lines().empty(), c.warned) << c.what;
  }
}

TEST_F(LocalisationTest, ABadStoredLanguageIsReportedOncePerValue) {
  StartWith(0);
  store_.SetInt("dil", 40);
  engine::LogCapture log;
  for (int i = 0; i < 5; ++i) dil_->ReadString(2);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "40"));
}

TEST_F(LocalisationTest, NameListsReadTheSameInEveryLanguage) {
  StartWith(0);
  // Positions 20 and 47 are the last of their lists, so these entries also cover the upper edge.
  dil_->StandartNpcAdlari[20] = "Pirate";
  dil_->CanavarAdlari[9] = "Kraken";
  dil_->AdmiralAdlari[0] = "Admiral";
  dil_->ozelEtkinlikNPCAdlari[47] = "Jester";
  for (int language : {0, 1, 11}) {
    store_.SetInt("dil", language);
    EXPECT_EQ(dil_->StandartNpcAdiCek(20), "Pirate");
    EXPECT_EQ(dil_->CanavarAdiCek(9), "Kraken");
    EXPECT_EQ(dil_->AdmiralAdiCek(0), "Admiral");
    EXPECT_EQ(dil_->OzelEtkinlikNpcAdiCek(47), "Jester");
  }
}

TEST_F(LocalisationTest, ExtraLookUpsOutsideTheirTablesShowTheEmptyText) {
  StartWith(0);
  dil_->EkranaYazilacakOlanEtkinlik.Set(0, 0, "Jolly Jester");
  dil_->futbolKupasiUlkeler.Set(0, 47, "Wales");
  dil_->gunlukGorevAciklamalari1.Set(1, 19, "x20");
  struct Case {
    const char* what;
    std::function<std::string()> lookUp;
    std::string text;
    bool warned;
  };
  // The look-ups are wrapped in functions so that they run inside the loop, under that case's log
  // capture, and not while the array is built.
  const Case cases[] = {
      {"event name", [&] { return dil_->EventReadString(0); }, "Jolly Jester", false},
      {"event name past its one column", [&] { return dil_->EventReadString(1); }, "", true},
      {"last country", [&] { return dil_->FutboolEventReadString(47); }, "Wales", false},
      {"country past the list", [&] { return dil_->FutboolEventReadString(48); }, "", true},
      {"reward column never filled", [&] { return dil_->Gorev1OdulOku(0, 10); }, "", false},
      {"reward text", [&] { return dil_->Gorev1OdulOku(1, 19); }, "x20", false},
      {"reward row past the table", [&] { return dil_->Gorev1OdulOku(2, 0); }, "", true},
      {"standard NPC past the list", [&] { return dil_->StandartNpcAdiCek(21); }, "", true},
      {"monster before the list", [&] { return dil_->CanavarAdiCek(-1); }, "", true},
      {"admiral past the list", [&] { return dil_->AdmiralAdiCek(10); }, "", true},
      {"special-event NPC past the list", [&] { return dil_->OzelEtkinlikNpcAdiCek(48); }, "", true},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(c.lookUp(), c.text) << c.what;
    // The warning is what separates a valid cell that was never filled from a position outside the
    // table, since both return the empty text.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, ""), c.warned) << c.what;
  }
}

}  // namespace
}  // namespace game
