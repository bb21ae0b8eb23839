/*
 * Turns the fields of an item icon into the texts and pictures of its tooltip. Start builds this
 * item's part first, then looks through the scene for an equipped item with the same itemType and,
 * if there is one, fills a second part for comparison. StatText serves both parts, so both show
 * their stats in the same form. The fields must be written before Start runs, because nothing here
 * refreshes the tooltip when they change later.
 */
#include "ship/equipment_item.h"

#include <cstdlib>
#include <string_view>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "ship/tooltip_trigger.h"

namespace game {
namespace {

std::string StatLine(std::string_view label, std::string_view value) {
  return "<color=#D9D9D9>" + std::string(label) + " </color><color=#00ff00>" + std::string(value) + "</color>";
}

// The caller picks the sign and only the size of amount is used, so a penalty of 3 and one of -3
// both read "-3".
std::string ArmourLine(std::string_view label, std::string_view sign, int amount) {
  return "<color=#D9D9D9>" + std::string(label) + "</color> <color=#00ff00>" + std::string(sign) +
         std::to_string(std::abs(amount)) + "</color>\n";
}

// The first equipped icon of the scene with the same layout.
const EquipmentItem* EquippedOfType(const engine::Scene& scene, int itemType) {
  for (const EquipmentItem* item : scene.FindObjectsOfType<EquipmentItem>()) {
    if (item->isEquipped && item->itemType == itemType) return item;
  }
  return nullptr;
}

}  // namespace

std::string ValueText(int value) {
  // Widened before abs, since the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: "1234567" gets
    // one before index 1 (six left) and one before index 4 (three left), giving "1,234,567". The
    // sign is added last, so it takes no part in the padding: -5 becomes "-005".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

std::string EquipmentItem::StatText() const {
  if (itemType == Weapon) {
    const std::pair<const std::string*, const std::string*> pairs[] = {
        {&CanEklediDamage, &damage}, {&CanEklediSaldiriHizi, &rateOfFire}, {&CanEklediMenzil, &range},
        {&CanEklediIsabet, &isabetihtimali}, {&CanEkledi5, &besinci}, {&CanEkledi6, &altinci}};
    std::string text;
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
      // The label alone decides: a value without a label is left out, and a label with an empty
      // value still gets its line.
      if (pairs[i].first->empty()) continue;
      // Every line but the damage line starts with a break, written or not.
      if (i > 0) text += '\n';
      text += StatLine(*pairs[i].first, *pairs[i].second);
    }
    return text;
  }
  if (itemType == Armor) {
    return ArmourLine("ARMOR RATING: ", armorRating < 0 ? "-" : "+", armorRating) +
           ArmourLine("MOVE PENALTY: ", "-", movePenalty) + ArmourLine("CONCEALMENT:  ", "-", concealmentPenalty);
  }
  return "";
}

void EquipmentItem::Start() {
  tooltip = GetComponent<TooltipTrigger>();
  image = GetComponent<engine::Image>();
  if (!tooltip) return;
  tooltip->SetText("TitleText", itemName + " ");
  tooltip->SetText("Stats", StatText());
  tooltip->SetText("Description", itemnotu);
  tooltip->SetImage("ItemImage", resim);
  // With nothing equipped to compare with, the compare section stays hidden.
  const EquipmentItem* equipped = isEquipped ? nullptr : EquippedOfType(scene(), itemType);
  tooltip->SetShown("EquippedItem", equipped != nullptr);
  if (!equipped) return;
  const auto* picture = equipped->GetComponent<engine::Image>();
  tooltip->SetText("EquippedName", equipped->itemName);
  tooltip->SetImage("EquippedItemImage", picture ? picture->sprite : engine::Sprite());
  // Built from the other item's fields as they are now, so that item need not have run its own
  // Start.
  tooltip->SetText("EquippedStats", equipped->StatText());
  tooltip->SetText("EquippedValue", "<color=#D9D9D9>VALUE: </color> <size=14>" + ValueText(equipped->value) + "</size>");
}

}  // namespace game
