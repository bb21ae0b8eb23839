// The composition forms of the screen text slots and the slot table itself.
#include "texts/screen_slots.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "texts/text_table.h"

namespace game {
namespace {

// English texts of the real table, with a few texts of the test's own and a
// record of every look-up in the order it ran.
class EnglishSource : public SlotTextSource {
 public:
  // The id is recorded before the text is found, so look-ups of unknown ids count too. The test's
  // own texts win over the real table, and an id found in neither gives an empty string.
  std::string Text(int id) const override {
    looked.push_back(id);
    if (auto own = texts.find(id); own != texts.end()) return own->second;
    return std::string(Table().At(0, id).value_or(""));
  }
  std::string Country(int k) const override { return "Country" + std::to_string(k); }
  std::optional<int> WarPoints(int k) const override {
    // The sign is tested first because a negative k cast to size_t would become a huge index.
    if (k < 0 || static_cast<size_t>(k) >= warPoints.size()) return std::nullopt;
    return warPoints[static_cast<size_t>(k)];
  }

  // Filled once and shared by all sources, since the tests build a new source for each case or
  // slot.
  static const TextTable& Table() {
    static const TextTable table = [] {
      TextTable t;
      DilleriOLustur(t);
      return t;
    }();
    return table;
  }

  std::map<int, std::string> texts;
  std::vector<int> warPoints;
  // Mutable because Text is const in the interface but still has to record the call.
  mutable std::vector<int> looked;
};

// Four looked-up texts alternate with four literals. The empty literals beside the ids are not
// read, because a part with an id of 0 or more takes only its looked-up text.
constexpr SlotPart kStatBlock[] = {{144, ""}, {-1, " 75.000\n"}, {145, ""}, {-1, " 25\n"},
                                   {146, ""}, {-1, " 60\n"},     {147, ""}, {-1, " 30"}};

TEST(SlotForms, EachFormComposesItsText) {
  struct Case {
    const char* what;
    SlotRow row;
    int step;
    std::string text;
  };
  // The step is the index within the run, not the counter. A counted prefix starting at 1 shows 12
  // at step 11; the two-number ladder at step 10 gives 50000 + 5000 * 10 = 100000 and 100000 +
  // 10000 * 10 = 200000; the one-number ladder at step 62 gives 5000 + 5000 * 62 = 315000.
  const Case cases[] = {
      {"plain", {.form = SlotForm::Plain, .textId = 62}, 0, "All Sounds"},
      {"suffixed keeps the literal's blank", {.form = SlotForm::Suffixed, .textId = 96, .literal = " 50"}, 0,
       "Damage: 50"},
      {"prefixed", {.form = SlotForm::Prefixed, .textId = 155, .literal = "2. "}, 0, "2. Gold Ship"},
      {"counted prefix has no blank", {.count = 12, .form = SlotForm::Prefixed, .textId = 337, .literal = ".",
                                       .start = 1, .counted = true}, 11, "12.Tower"},
      {"joined", {.form = SlotForm::Joined, .textId = 291, .literal = ", ", .secondId = 292}, 0,
       "Fleet Name, Fleet Tag"},
      {"replaced", {.form = SlotForm::Replaced, .textId = 265, .literal = "120.000", .from = "100"}, 0,
       "Gain 120.000 elite points"},
      {"replacing 1 by 11 scans no inserted text", {.form = SlotForm::Replaced, .textId = 900, .literal = "11",
                                                    .from = "1"}, 0, "Package 11, 11 of 11"},
      {"every (Pelvaro) is replaced", {.form = SlotForm::Replaced, .textId = 901, .literal = "Nerus",
                                       .from = "(Pelvaro)"}, 0, "Nerus met Nerus"},
      {"a text without the placeholder stays", {.form = SlotForm::Replaced, .textId = 62, .literal = "5",
                                                .from = "100"}, 0, "All Sounds"},
      {"replaced starter package", {.form = SlotForm::Replaced, .textId = 354, .literal = "3", .from = "1"}, 0,
       "Starter Package 3"},
      {"numbered counter has no grouping", {.count = 10, .form = SlotForm::Numbered, .textId = 80, .start = 1}, 9,
       "Hotbar 10"},
      {"two-number ladder replaces both (100)", {.count = 11, .form = SlotForm::Ladder, .textId = 267,
                                                 .start = 50000, .step = 5000, .bStart = 100000, .bStep = 10000},
       0, "50.000 Flame Cannonball, 50.000 Firework Cannonball, 100.000 Pearl"},
      {"ladder row 10", {.count = 11, .form = SlotForm::Ladder, .textId = 267, .start = 50000, .step = 5000,
                         .bStart = 100000, .bStep = 10000},
       10, "100.000 Flame Cannonball, 100.000 Firework Cannonball, 200.000 Pearl"},
      {"one-number ladder", {.count = 63, .form = SlotForm::Ladder, .textId = 270, .start = 5000, .step = 5000}, 62,
       "315.000 elite points"},
      {"war-point element below 1000", {.count = 3, .form = SlotForm::WarPointLadder, .textId = 268, .start = 1}, 0,
       "Gain 999 battle points"},
      {"war-point element of a million", {.count = 3, .form = SlotForm::WarPointLadder, .textId = 268, .start = 1},
       1, "Gain 1.000.000 battle points"},
      {"composite stat block", {.form = SlotForm::Composite, .parts = kStatBlock}, 0,
       "Health: 75.000\nDefense: 25\nCannon: 60\nSpeed: 30"},
      {"country admiral", {.count = 48, .form = SlotForm::CountryAdmiral, .literal = "Admiral "}, 47,
       "Admiral Country47"},
  };
  for (const Case& c : cases) {
    EnglishSource source;
    // Both ids lie past the table's 680 columns, so they hide no real text. Each holds its search
    // text more than once, which shows that replacing does not stop at the first match.
    source.texts = {{900, "Package 1, 1 of 1"}, {901, "(Pelvaro) met (Pelvaro)"}};
    // The war rows start at 1, so step 0 reads 999 and step 1 reads 1000000. A 7 in the result
    // would mean the row's start was ignored.
    source.warPoints = {7, 999, 1000000};
    // An optional without a value equals no string, so a wrongly missing text fails here as well.
    EXPECT_EQ(ComposeSlot(c.row, c.step, source), c.text) << c.what;
  }
}

TEST(SlotForms, LooksUpTextsLeftToRightAndMissingThresholdsWriteNothing) {
  EnglishSource source;
  const SlotRow joined = {.form = SlotForm::Joined, .textId = 669, .literal = ". ", .secondId = 670};
  ComposeSlot(joined, 0, source);
  const SlotRow composite = {.form = SlotForm::Composite, .parts = kStatBlock};
  ComposeSlot(composite, 0, source);
  // The whole record is compared, so a repeated, extra or reordered look-up fails. The literal
  // parts leave no entry.
  EXPECT_EQ(source.looked, (std::vector<int>{669, 670, 144, 145, 146, 147}));

  // With two elements, step 0 reads element 1, the last one, and step 1 asks for element 2.
  source.warPoints = {0, 10};
  const SlotRow war = {.count = 3, .form = SlotForm::WarPointLadder, .textId = 268, .start = 1};
  EXPECT_EQ(ComposeSlot(war, 0, source), "Gain 10 battle points");
  EXPECT_EQ(ComposeSlot(war, 1, source), std::nullopt) << "element 2 is past the table";
}

TEST(SlotForms, DottedGroupsDigitsInThrees) {
  // The values sit on both sides of the first separator, 999 and 1000, and reach a second one at
  // 1000000.
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1.000"}, {5000, "5.000"}, {100000, "100.000"}, {1000000, "1.000.000"},
      {20250000, "20.250.000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Dotted(value), text) << value;
}

// Slots per form and look-ups per slot, counted over the whole table.
TEST(ScreenSlotTable, HoldsEveryFormInItsShareAndLooksUpTextsOncePerPart) {
  std::map<SlotForm, int> slots;
  int lookUps = 0;
  int twoNumberLadders = 0;
  for (const SlotRow& row : ScreenSlotRows()) {
    // Adds the run length rather than 1, so the totals count slots and not rows.
    slots[row.form] += row.count;
    if (row.form == SlotForm::Ladder && row.bStart != 0) twoNumberLadders += row.count;
    for (int i = 0; i < row.count; ++i) {
      EnglishSource source;
      // Elements 0 to 63 all exist here. A missing one would end ComposeSlot before its text
      // look-up and lower the total.
      source.warPoints.assign(64, 1);
      ComposeSlot(row, i, source);
      // Country does not write to the record, so its single look-up is added by hand.
      lookUps += static_cast<int>(source.looked.size()) + (row.form == SlotForm::CountryAdmiral ? 1 : 0);
    }
  }
  // The ten form counts below add up to 1274, the number of slots.
  EXPECT_EQ(slots[SlotForm::Plain], 916);
  EXPECT_EQ(slots[SlotForm::Suffixed], 37);
  EXPECT_EQ(slots[SlotForm::Prefixed], 39);
  EXPECT_EQ(slots[SlotForm::Joined], 9);
  EXPECT_EQ(slots[SlotForm::Replaced], 27);
  EXPECT_EQ(slots[SlotForm::Numbered], 40);
  EXPECT_EQ(slots[SlotForm::Ladder], 86);
  // These 23 are part of the 86 ladder slots, which leaves 63 with one number.
  EXPECT_EQ(twoNumberLadders, 23);
  EXPECT_EQ(slots[SlotForm::WarPointLadder], 63);
  EXPECT_EQ(slots[SlotForm::Composite], 9);
  EXPECT_EQ(slots[SlotForm::CountryAdmiral], 48);
  // One look-up for each of the 1274 slots, 9 more for the second texts of the joined slots, and
  // 27 more because the 9 composites read 36 texts in all. War-point reads are not counted.
  EXPECT_EQ(lookUps, 1310);
}

// Only TextIds 0 to 671 are set in every language.
TEST(ScreenSlotTable, LooksUpOnlyTextsEveryLanguageHolds) {
  for (const SlotRow& row : ScreenSlotRows()) {
    EnglishSource source;
    source.warPoints.assign(64, 1);
    // Step 0 stands for the whole run, because the step changes only the numbers and the country
    // or war-point index, not the text ids.
    ComposeSlot(row, 0, source);
    // A country row records no text ids, so this loop has nothing to check for it.
    for (int id : source.looked) EXPECT_TRUE(id >= 0 && id <= 671) << "slot " << row.first << " reads " << id;
  }
  EXPECT_EQ(RichTextSlotIds()[4], 130);
  EXPECT_EQ(RichTextSlotIds()[21], 524);
  EXPECT_EQ(RichTextSlotIds()[22], 525);
}

}  // namespace
}  // namespace game
