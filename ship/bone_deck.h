#pragma once
// The slots the bone deck adds to a ship. Its formula changes between deck
// levels 8 and 9; every screen that shows deck slots uses this one.

namespace game {

struct BoneDeckSlots {
  int cannons = 0;
  int sails = 0;
  int masts = 0;
  friend bool operator==(const BoneDeckSlots&, const BoneDeckSlots&) = default;
};

constexpr BoneDeckSlots KemikGuverteYerleri(int level) {
  if (level <= 8) return {level, 0, 3 * level};
  return {3 * level - 16, 2 * level - 16, 5 * level - 16};
}

}  // namespace game
