#pragma once
// The tooltip data of one item icon: its title, stat lines and description.
// Writers set the fields, then call Start, which rebuilds the tooltip.
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Image;
}

namespace game {

class TooltipTrigger;

class EquipmentItem : public engine::Component {
 public:
  // The tooltip layouts of itemType.
  static constexpr int Weapon = 0;
  static constexpr int Armor = 1;

  bool isEquipped = false;
  int itemType = Weapon;
  std::string itemName;
  // Values of stat lines 1 to 6.
  std::string damage, rateOfFire, range, isabetihtimali, besinci, altinci;
  // Labels of stat lines 1 to 6.
  std::string CanEklediDamage, CanEklediSaldiriHizi, CanEklediMenzil, CanEklediIsabet, CanEkledi5, CanEkledi6;
  int armorRating = 0;
  int movePenalty = 0;
  int concealmentPenalty = 0;
  int value = 0;
  int rarity = 0;
  std::string itemnotu;
  engine::Sprite resim;

  // Rebuilds the tooltip from the fields.
  void Start() override;
  // The tooltip's stat lines in this item's layout.
  std::string StatText() const;

 private:
  engine::Ref<TooltipTrigger> tooltip;
  engine::Ref<engine::Image> image;
};

// A whole number as "##,000" writes it: at least three digits, "," between
// groups of three.
std::string ValueText(int value);

}  // namespace game
