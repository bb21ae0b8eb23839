// The tooltip phase: titles and stat labels of the skill, cannon, sail, mast
// and achievement items, each item's tooltip rebuilt right after its own
// fields are written.
#include <string>

#include "core/text_replace.h"
#include "engine/log.h"
#include "ship/equipment_item.h"
#include "texts/screen_binding.h"

namespace game {
namespace {

using Items = std::vector<engine::Ref<EquipmentItem>>;

constexpr int kSkills = 15;
constexpr int kNewSkills = 10;
constexpr int kSpecialCannons = 17;
constexpr int kAchievements = 16;
constexpr int kAllItems = -1;

// Runs `write` on items 0 to count - 1 (every item for kAllItems), then the
// item's tooltip refresh. Missing items are skipped with one warning.
template <class Write>
void EachItem(const Items& items, int count, std::string_view what, Write write) {
  const size_t wanted = count == kAllItems ? items.size() : static_cast<size_t>(count);
  int missing = 0;
  for (size_t j = 0; j < wanted; ++j) {
    EquipmentItem* item = j < items.size() ? items[j].get() : nullptr;
    if (!item) {
      ++missing;
      continue;
    }
    write(*item, static_cast<int>(j));
    item->Start();
  }
  if (missing > 0) {
    engine::Log::Warning("DilSistemi: " + std::to_string(missing) + " " + std::string(what) + " tooltip items missing");
  }
}

void CannonLabels(EquipmentItem& item, const DilSistemi& dil) {
  item.CanEklediDamage = dil.ReadString(96);
  item.CanEklediSaldiriHizi = dil.ReadString(161);
  item.CanEklediMenzil = dil.ReadString(162);
  item.CanEklediIsabet = dil.ReadString(163);
  item.CanEkledi5 = dil.ReadString(164);
}

// Items 1 and 7 are the gold cannon +0, 8 and later its grades +1 to +5 in
// pairs; the others are silver cannons.
std::string SpecialCannonTitle(int j, const DilSistemi& dil) {
  if (j == 1 || j == 7) return dil.ReadString(521);
  if (j < 8) return dil.ReadString(159);
  std::string grade = std::to_string((j - 8) / 2 + 1);
  grade.insert(grade.begin(), '+');
  return ReplaceAll(dil.ReadString(521), "+0", grade);
}

void Skills(const Items& items, int count, int firstId, std::string_view what, const DilSistemi& dil) {
  EachItem(items, count, what, [&](EquipmentItem& item, int k) {
    item.itemName = dil.ReadString(firstId + 3 * k);
    item.CanEklediDamage = dil.ReadString(firstId + 2 + 3 * k);
    item.CanEklediSaldiriHizi = dil.ReadString(244);
    item.rateOfFire = dil.ReadString(firstId + 1 + 3 * k);
  });
}

// Sails and masts: the first two items take the bronze and silver titles,
// every item the one stat label.
void MarketGear(const Items& items, int bronze, int label, std::string_view what, const DilSistemi& dil) {
  EachItem(items, kAllItems, what, [&](EquipmentItem& item, int j) {
    if (j < 2) item.itemName = dil.ReadString(bronze + j);
    item.CanEklediDamage = dil.ReadString(label);
  });
}

}  // namespace

void TooltipTexts(DilSistemi& dil) {
  Skills(dil.yeteneklerEquipmentItem, kSkills, 363, "skill", dil);
  Skills(dil.yeniYeteneklerEquipmentItem, kNewSkills, 593, "new skill", dil);
  EachItem(dil.marketToplarEquipmentItem, kAllItems, "market cannon", [&](EquipmentItem& item, int j) {
    if (j < 2) item.itemName = dil.ReadString(158 + j);
    CannonLabels(item, dil);
  });
  EachItem(dil.envanterOzelEquipmentItem, kSpecialCannons, "special cannon", [&](EquipmentItem& item, int j) {
    item.itemName = SpecialCannonTitle(j, dil);
    CannonLabels(item, dil);
    if (j >= 8) item.CanEkledi6 = dil.ReadString(658);
  });
  EachItem(dil.basarilarEquipmentItem, kAchievements, "achievement", [&](EquipmentItem& item, int k) {
    item.itemName = dil.ReadString(408 + 2 * k);
    item.CanEklediDamage = dil.ReadString(409 + 2 * k);
  });
  MarketGear(dil.marketYelkenEquipmentItem, 168, 147, "market sail", dil);
  MarketGear(dil.marketDirekEquipmentItem, 173, 144, "market mast", dil);
}

}  // namespace game
