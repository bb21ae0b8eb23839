#pragma once
// The slots the bone deck adds to a ship and the price of its next level.
// Both formulas change between deck levels 8 and 9; every screen that shows
// deck slots uses these.
#include <cstdint>

namespace game {

inline constexpr int kMaxDeckLevel = 16;
// The synchronised deck level; beyond this it is not a deck.
inline constexpr int kLargestDeckField = 1000;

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

// The bonus of one item kind at a deck level: 0 cannons, 1 masts, 2 sails;
// 0 for any other kind.
constexpr int GetGuverteAlan(int level, int HangiEsya) {
  const BoneDeckSlots slots = KemikGuverteYerleri(level);
  switch (HangiEsya) {
    case 0: return slots.cannons;
    case 1: return slots.masts;
    case 2: return slots.sails;
    default: return 0;
  }
}

// The next level's price: gold up to level 7, pearls from 8 to 15, none at
// the top.
struct DeckPrice {
  int32_t amount = 0;
  bool pearls = false;
  friend bool operator==(const DeckPrice&, const DeckPrice&) = default;
};
constexpr DeckPrice NextDeckPrice(int level) {
  if (level <= 7) return {(level + 1) * 30000000, false};
  if (level <= 15) return {500000 * level - 3500000, true};
  return {0, true};
}

}  // namespace game
