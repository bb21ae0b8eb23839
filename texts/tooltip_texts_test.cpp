// The tooltip phase of the language refresh on the scene's DilSistemi: the
// titles and stat labels it writes, what it leaves, and its setting reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "engine/game_object.h"
#include "ship/equipment_item.h"
#include "testing/game/game_fixture.h"
#include "texts/screen_binding.h"

namespace game {
namespace {

using Items = std::vector<engine::Ref<EquipmentItem>>;

// Records, at each tooltip refresh, its own title and the title the next
// item shows at that moment.
struct Refresh {
  // Both texts are copies taken during the refresh, so a title written later does not alter an
  // entry already in the log.
  std::string own;
  std::string next;
};

class RecordingItem : public EquipmentItem {
 public:
  // A refresh shows up here as a call of Start. log is followed without a check, so a test has to
  // set it before the first Start; a null nextItem is logged as "-".
  void Start() override {
    log->push_back({itemName, nextItem ? nextItem->itemName : "-"});
  }
  std::vector<Refresh>* log = nullptr;
  RecordingItem* nextItem = nullptr;
};

class TooltipTextsTest : public testing::Test {
 protected:
  DilSistemi& dil() { return *game_.gm().DilSistemiObje; }
  Items Made(int count, const std::string& title = "old") {
    Items items;
    for (int i = 0; i < count; ++i) {
      auto* item = game_.scene().CreateObject("Item")->AddComponent<EquipmentItem>();
      // The index in the title lets a test name the exact text an untouched item must still show:
      // the third item of a list starts as "old2".
      item->itemName = title + std::to_string(i);
      // Marks that show whether a field was written: damage has to stay "50", and CanEkledi6 stays
      // "kept" only on items that get no label there.
      item->damage = "50";
      item->CanEkledi6 = "kept";
      items.emplace_back(item);
    }
    return items;
  }
  testkit::GameFixture game_;
};

TEST_F(TooltipTextsTest, ReadsTheLanguageOncePerWrittenText) {
  struct Case {
    int cannons, sails, masts;
  };
  // The lists are replaced on the same dil(), so only the three market counts change between cases
  // and the fixed part of the sum, 243 reads, stays.
  for (const Case c : {Case{0, 0, 0}, Case{1, 3, 2}, Case{4, 1, 0}}) {
    dil().marketToplarEquipmentItem = Made(c.cannons);
    dil().marketYelkenEquipmentItem = Made(c.sails);
    dil().marketDirekEquipmentItem = Made(c.masts);
    // The counter runs on from case to case, so only its growth during TooltipTexts is compared.
    const long before = dil().languageReads();
    TooltipTexts(dil());
    // Each market item takes its labels, but only the first two of a list take a title. One
    // cannon, three sails and two masts give 5 + 1, 3 + 2 and 2 + 2, so 15 reads on top of the
    // 243.
    const auto market = [](int n, int labels) { return labels * n + std::min(n, 2); };
    EXPECT_EQ(dil().languageReads() - before,
              60 + 40 + 111 + 32 + market(c.cannons, 5) + market(c.sails, 1) + market(c.masts, 1))
        << c.cannons << " " << c.sails << " " << c.masts;
  }
}

TEST_F(TooltipTextsTest, WritesTitlesAndLabelsAndLeavesEverythingElse) {
  // Seventeen items reach index 16, the last title checked below; the three sails reach one past
  // the two that get a title.
  dil().envanterOzelEquipmentItem = Made(17);
  dil().marketToplarEquipmentItem = Made(1);
  dil().marketYelkenEquipmentItem = Made(3);
  dil().DiliGuncelle();

  const EquipmentItem& skill = *dil().yeteneklerEquipmentItem[0];
  EXPECT_EQ(skill.itemName, "CANNON POWER");
  EXPECT_EQ(skill.CanEklediDamage, "Increases the cannon capacity on the ship.");
  EXPECT_EQ(skill.CanEklediSaldiriHizi, "Gain:");
  EXPECT_EQ(skill.rateOfFire, "+1 CANNON SLOT");
  EXPECT_EQ(dil().yeteneklerEquipmentItem[14]->itemName, "REPAIRMAN");
  EXPECT_EQ(dil().yeniYeteneklerEquipmentItem[8]->itemName, "STRONG MAST");

  const Items& special = dil().envanterOzelEquipmentItem;
  // The titles do not rise evenly with the index, so each is spelled out: 8 and 9 share +1, while
  // 15 is already +4.
  const std::pair<int, const char*> titles[] = {{0, "Silver Cannon"},  {1, "Gold Cannon +0"}, {2, "Silver Cannon"},
                                                {6, "Silver Cannon"},  {7, "Gold Cannon +0"}, {8, "Gold Cannon +1"},
                                                {9, "Gold Cannon +1"}, {10, "Gold Cannon +2"}, {15, "Gold Cannon +4"},
                                                {16, "Gold Cannon +5"}};
  for (const auto& [j, title] : titles) EXPECT_EQ(special[static_cast<size_t>(j)]->itemName, title) << j;
  for (size_t j = 0; j < 17; ++j) {
    // The PVP label starts at index 8; the eight items before it must keep their mark.
    EXPECT_EQ(special[j]->CanEkledi6, j < 8 ? "kept" : "PVP damage:") << j;
    EXPECT_EQ(special[j]->CanEkledi5, "Critical Damage:") << j;
    EXPECT_EQ(special[j]->damage, "50") << "values stay: " << j;
  }

  const EquipmentItem& cannon = *dil().marketToplarEquipmentItem[0];
  EXPECT_EQ(cannon.itemName, "Bronze Cannon");
  EXPECT_EQ(cannon.CanEklediDamage, "Damage:");
  EXPECT_EQ(cannon.CanEklediIsabet, "Hit Probability:");
  EXPECT_EQ(cannon.CanEkledi6, "kept");

  const Items& sails = dil().marketYelkenEquipmentItem;
  EXPECT_EQ(sails[1]->itemName, "Silver Sail");
  EXPECT_EQ(sails[2]->itemName, "old2") << "a later grade keeps its title";
  EXPECT_EQ(sails[2]->CanEklediDamage, "Speed:");
  EXPECT_EQ(dil().marketDirekEquipmentItem[0]->CanEklediDamage, "Health:");

  const EquipmentItem& achievement = *dil().basarilarEquipmentItem[0];
  EXPECT_EQ(achievement.itemName, "Ship Hunter");
  EXPECT_EQ(achievement.CanEklediDamage, "Sink 100 system ships");
  EXPECT_EQ(dil().basarilarEquipmentItem[15]->itemName, "Shield Guardian");
}

// Chains fifteen items so that each logs its successor's title beside its own. Were all titles
// written before the first refresh, next would already hold a new title instead of "old".
TEST_F(TooltipTextsTest, EachTooltipIsRebuiltRightAfterItsOwnFields) {
  std::vector<Refresh> log;
  Items skills;
  RecordingItem* previous = nullptr;
  for (int k = 0; k < 15; ++k) {
    auto* item = game_.scene().CreateObject("Skill")->AddComponent<RecordingItem>();
    item->itemName = "old";
    item->log = &log;
    if (previous) previous->nextItem = item;
    previous = item;
    skills.emplace_back(item);
  }
  dil().yeteneklerEquipmentItem = skills;
  // Gives the new items their first frame, so that a Start run by the engine is cleared from the
  // log and only those of the language change are counted.
  game_.RunFrames(1);
  log.clear();
  dil().DilDegistir(1);
  ASSERT_EQ(log.size(), 15u);
  for (size_t k = 0; k < log.size(); ++k) {
    // The title numbers go up by three from skill to skill: 363 for the first, 405 for the
    // fifteenth.
    EXPECT_EQ(log[k].own, dil().ReadString(363 + 3 * static_cast<int>(k))) << k;
    EXPECT_EQ(log[k].next, k + 1 < log.size() ? "old" : "-") << k;
  }
}

TEST_F(TooltipTextsTest, ALanguageChangeRetitlesTheTooltips) {
  dil().DilDegistir(1);
  EXPECT_EQ(dil().yeteneklerEquipmentItem[0]->itemName, dil().ReadString(363));
  // The check above would also hold if the language had stayed as it was, so the English title is
  // ruled out as well.
  EXPECT_NE(dil().yeteneklerEquipmentItem[0]->itemName, "CANNON POWER");
  EXPECT_EQ(dil().envanterOzelEquipmentItem[16]->CanEkledi6, dil().ReadString(658));
}

}  // namespace
}  // namespace game
