// The language refresh on the real scene: every screen text slot, rich-text
// slot and tooltip item it writes, in each language, and what it leaves.
#include "texts/screen_binding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_graphics.h"
#include "ship/equipment_item.h"
#include "testing/game/game_fixture.h"
#include "texts/screen_slots.h"
#include "texts/text_table.h"

namespace game {
namespace {

// Texts of one language read straight from the tables, to say what each
// slot must show.
class RowSource : public SlotTextSource {
 public:
  // The row is fixed here, so the expected texts do not depend on the stored language or on
  // ReadString, which the code under test uses.
  RowSource(const DilSistemi& dil, int row) : dil_(dil), row_(row) {}
  // A text the row lacks becomes empty, which the tests catch with their checks for empty labels.
  std::string Text(int id) const override { return std::string(dil_.EkranaYazilacakOlan().At(row_, id).value_or("")); }
  std::string Country(int k) const override { return std::string(dil_.futbolKupasiUlkeler.At(row_, k).value_or("")); }
  // Throws when k is out of range, so this source suits only scenes that hold all their
  // thresholds.
  std::optional<int> WarPoints(int k) const override { return dil_.savasPuanlari.at(static_cast<size_t>(k)); }

 private:
  const DilSistemi& dil_;
  int row_;
};

// Screen slots come first, so an index below kScreenSlotCount is also the slot number; the
// rich-text slots follow. Every label must be present.
std::vector<std::string> SlotTexts(const DilSistemi& dil) {
  std::vector<std::string> texts;
  for (const auto& label : dil.TumTextler) texts.push_back(label->text);
  for (const auto& label : dil.TumTextlerMeshPro) texts.push_back(label->text);
  return texts;
}

// "slot<TAB>text" per line, a line break written \n and a backslash \\.
std::string Listing(const DilSistemi& dil) {
  std::string out;
  for (int slot = 0; slot < kScreenSlotCount; ++slot) {
    out += std::to_string(slot) + '\t';
    // The backslash is escaped as well, so a real line break cannot be confused with a backslash
    // and an n in the text.
    for (char c : dil.TumTextler[static_cast<size_t>(slot)]->text) {
      if (c == '\n') {
        out += "\\n";
      } else if (c == '\\') {
        out += "\\\\";
      } else {
        out += c;
      }
    }
    out += '\n';
  }
  return out;
}

class ScreenBindingTest : public testing::Test {
 protected:
  DilSistemi& dil() { return *game_.gm().DilSistemiObje; }
  testkit::GameFixture game_;
};

TEST_F(ScreenBindingTest, TheSceneHoldsEverySlotAndThresholdTheRefreshNeeds) {
  EXPECT_EQ(dil().TumTextler.size(), static_cast<size_t>(kScreenSlotCount));
  EXPECT_EQ(dil().TumTextlerMeshPro.size(), static_cast<size_t>(kRichTextSlotCount));
  // A refresh uses 64 thresholds; the short-scene test below relies on that number.
  EXPECT_GE(dil().savasPuanlari.size(), 64u);
  // The parents' names show that the lists are in the expected order, which the sizes alone
  // cannot.
  EXPECT_EQ(dil().TumTextler[0]->gameObject().transform().parent()->gameObject().name(), "LoginPlace");
  EXPECT_EQ(dil().TumTextlerMeshPro[4]->gameObject().transform().parent()->gameObject().name(), "RegisterPlace");
}

// Each language: every slot shows its composed text in that language, and
// no slot whose texts the language holds is left empty.
TEST_F(ScreenBindingTest, EachLanguageWritesEverySlotInThatLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    dil().DilDegistir(language);
    const RowSource source(dil(), language);
    for (const SlotRow& row : ScreenSlotRows()) {
      for (int i = 0; i < row.count; ++i) {
        const int slot = row.first + i;
        const std::string& shown = dil().TumTextler[static_cast<size_t>(slot)]->text;
        // ComposeSlot returns an optional, and one without a value equals no string, so a missing
        // threshold fails here. Both sides share ComposeSlot: this checks that slot and language
        // match, while the golden listing pins the composed wording.
        EXPECT_EQ(shown, ComposeSlot(row, i, source)) << "language " << language << " slot " << slot;
        // Needed besides the comparison, because a text missing from the table would be empty on
        // both sides and compare equal.
        EXPECT_FALSE(shown.empty()) << "language " << language << " slot " << slot;
      }
    }
    for (int r = 0; r < kRichTextSlotCount; ++r) {
      const std::string& shown = dil().TumTextlerMeshPro[static_cast<size_t>(r)]->text;
      EXPECT_EQ(shown, source.Text(RichTextSlotIds()[static_cast<size_t>(r)])) << language << " rich text " << r;
      EXPECT_FALSE(shown.empty()) << language << " rich text " << r;
    }
  }
}

TEST_F(ScreenBindingTest, ASwitchToTurkishRelabelsEverySlotAndTheNextStartKeepsIt) {
  // Copied before the switch, since the labels are overwritten in place.
  const std::vector<std::string> english = SlotTexts(dil());
  EXPECT_EQ(dil().TumTextler[0]->text, "Username / E-mail");
  EXPECT_EQ(dil().TumTextler[1212]->text, "Admiral Algeria");
  dil().DilDegistir(1);
  const std::vector<std::string> turkish = SlotTexts(dil());
  const RowSource source(dil(), 1);
  // Slot 1212 joins a fixed English word with a country name, so only the second part follows the
  // language.
  EXPECT_EQ(turkish[1212], "Admiral " + source.Country(0)) << "the prefix stays as it is";
  size_t changed = 0;
  // Each comparison adds 0 or 1. With 1274 screen slots and 23 rich-text slots the bound below is
  // 1297 * 9 / 10 = 1167, so at least 1168 texts must differ.
  for (size_t s = 0; s < english.size(); ++s) changed += english[s] != turkish[s];
  // Slots whose Turkish text reads like the English one stay equal; far
  // most change.
  EXPECT_GT(changed, english.size() * 9 / 10);
  // The next start reads this setting, so the switch has to store it.
  EXPECT_EQ(game_.prefs().GetInt("dil"), 1);
}

TEST_F(ScreenBindingTest, ARefreshOverwritesOldTextsAndASecondOneChangesNothing) {
  dil().DilDegistir(5);
  const std::vector<std::string> first = SlotTexts(dil());
  // Stale texts prove that the refresh writes every label, even though the language has not
  // changed.
  for (auto& label : dil().TumTextler) label->text = "stale";
  for (auto& label : dil().TumTextlerMeshPro) label->text = "stale";
  dil().DiliGuncelle();
  EXPECT_EQ(SlotTexts(dil()), first);
  // A refresh that built on a label's present text, instead of composing it anew, would show up
  // here.
  dil().DiliGuncelle();
  EXPECT_EQ(SlotTexts(dil()), first);
}

TEST_F(ScreenBindingTest, EntriesBeyondTheLastSlotKeepTheirTexts) {
  auto* extra = game_.scene().CreateObject("Extra")->AddComponent<engine::Text>();
  extra->text = "kept";
  // Lands at index 1274, just past the last slot. The passes walk the slot rows and not the list,
  // so a longer list is no error.
  dil().TumTextler.emplace_back(extra);
  dil().DilDegistir(2);
  EXPECT_EQ(extra->text, "kept");
  EXPECT_NE(dil().TumTextler[1273]->text, "kept");
}

TEST_F(ScreenBindingTest, AnUnknownLanguageIsIgnored) {
  // Starts from a language other than 0, so a fallback to English would be noticed.
  dil().DilDegistir(3);
  const std::vector<std::string> before = SlotTexts(dil());
  // The values just below and just above the valid range 0 to 11, and one far outside it.
  for (int bad : {-1, 12, 99}) {
    // A new capture for each value, so an earlier warning cannot satisfy a later check.
    engine::LogCapture log;
    dil().DilDegistir(bad);
    EXPECT_EQ(game_.prefs().GetInt("dil"), 3) << bad;
    EXPECT_EQ(SlotTexts(dil()), before) << bad;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no language")) << bad;
  }
}

// Setting reads of one refresh: 14 for the two ranking lists, 23 for the
// rich-text slots, 263 for the scene's tooltip items and 1,310 for the
// screen slots.
TEST_F(ScreenBindingTest, ARefreshReadsTheLanguageOncePerLookUp) {
  // Starting the game may already have read the setting, so only the difference counts.
  const long before = dil().languageReads();
  dil().DiliGuncelle();
  // The sum is 1610. The 1310 reads for 1274 screen slots mean that some slots look up more than
  // one text.
  EXPECT_EQ(dil().languageReads() - before, 14 + 23 + 263 + 1310);
}

TEST_F(ScreenBindingTest, AShortSceneLosesTheMissingTextsWithAWarning) {
  // Keeps thresholds 0 to 9 of the 64 in use, which leaves 64 - 10 = 54 labels without one.
  dil().savasPuanlari.resize(10);
  // Marked before the refresh to show that a label without a threshold keeps its text.
  dil().TumTextler[504]->text = "old";
  // Cuts off slots 1000 to 1273, which is 274 labels; the null at slot 5 makes it the 275 of the
  // warning.
  dil().TumTextler.resize(1000);
  dil().TumTextler[5] = nullptr;
  engine::LogCapture log;
  dil().DiliGuncelle();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "275 screen text slots have no label"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "54 battle-point labels have no threshold"));
  // A slot after the null one still gets its own text, so a gap does not shift the rest.
  EXPECT_EQ(dil().TumTextler[99]->text, dil().ReadString(85));
  // Index 9 is the last threshold kept, so this label is still filled.
  EXPECT_EQ(dil().TumTextler[450]->text, "Gain " + Dotted(dil().savasPuanlari[9]) + " battle points");
  EXPECT_EQ(dil().TumTextler[504]->text, "old");
}

TEST(ScreenBindingStart, StartsInTheStoredLanguageAndResetsOneThatNamesNoRow) {
  struct Case {
    int stored;
    int shown;
  };
  // 11 is the last valid row and 12 the first invalid one; both 12 and -1 must fall back to row 0.
  for (const Case c : {Case{1, 1}, Case{11, 11}, Case{12, 0}, Case{-1, 0}}) {
    // Opened before the fixture, because the warning is logged while the game starts.
    engine::LogCapture log;
    // Each case needs a start of its own with the setting already stored, so the fixture is built
    // in the loop.
    testkit::GameFixture game([&](engine::SettingsStore& store) { store.SetInt("dil", c.stored); });
    const DilSistemi& dil = *game.gm().DilSistemiObje;
    // The default of -1 makes an absent setting fail instead of passing as 0.
    EXPECT_EQ(game.prefs().GetInt("dil", -1), c.shown) << c.stored;
    // The warning must appear exactly when the stored value was replaced.
    EXPECT_EQ(c.stored != c.shown, log.Contains(engine::LogLevel::Warning, "English is stored")) << c.stored;
    EXPECT_EQ(dil.TumTextler[2]->text, RowSource(dil, c.shown).Text(2)) << c.stored;
    EXPECT_EQ(dil.TumTextlerMeshPro[21]->text, RowSource(dil, c.shown).Text(524)) << c.stored;
  }
}

// screen_slots.en.txt beside this test is every slot's English text with
// the scene's thresholds; a change to any slot's text must change it too.
TEST_F(ScreenBindingTest, EnglishSlotsMatchTheGoldenListing) {
  const std::string listing = Listing(dil());
  // Found from the path of this source file, so the source tree must be readable where the test
  // runs.
  const auto path = std::filesystem::path(__FILE__).parent_path() / "screen_slots.en.txt";
  std::ifstream file(path);
  std::stringstream golden;
  golden << file.rdbuf();
  // If the golden file cannot be opened, golden stays empty and the test fails here. Comparing
  // with if keeps the two long listings out of the failure message.
  if (listing != golden.str()) {
    // The new listing goes to the working directory; after an intended change of texts it can take
    // the place of the golden file.
    const auto fresh = std::filesystem::current_path() / "screen_slots.en.txt";
    std::ofstream(fresh) << listing;
    ADD_FAILURE() << path << " differs from the slots' texts; they are written to " << fresh;
  }
}

}  // namespace
}  // namespace game
