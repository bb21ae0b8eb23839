#pragma once
// The tooltip data of one item icon: its title, stat lines and description.
#include <string>

#include "engine/assets.h"
#include "engine/component.h"

namespace game {

class EquipmentItem : public engine::Component {
 public:
  bool isEquipped = false;
  int itemType = 0;  // 0 weapon layout, 1 armour layout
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
};

}  // namespace game
