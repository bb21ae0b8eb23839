/*
 * Pure lookups that turn ids, indexes, flags and counts into model numbers, row positions and
 * heights; nothing is stored between calls. The row functions count only owned ships, so they hold
 * only while the tab fills its rows in the same order: Gold Ships, special ship, elite levels. An
 * empty optional means no entry, or a height to leave alone.
 */
#include "ship/ship_models.h"

namespace game {

// The gaps between the runs belong to other ships: level 12 gives 15 and level 13 gives 30, with
// collected ships on 16 to 29.
std::optional<int> EliteLevelModel(int level) {
  if (level < 1 || level > kEliteLevels) return std::nullopt;
  if (level <= 12) return level + 3;
  if (level <= 18) return level + 17;
  if (level <= 21) return level + 36;
  return level + 56;
}

std::optional<int> CollectedShipModel(int index) {
  if (index < 0 || index >= kCollectedShips) return std::nullopt;
  if (index <= 13) return index + 16;
  if (index <= 30) return index + 24;
  if (index <= 50) return index + 27;
  return index + 31;
}

int RowsBeforeElite(int32_t code) {
  return 1 + HasFlag(code, kFlagGold2) + HasFlag(code, kFlagGold3) + HasFlag(code, kFlagGold4) +
         HasFlag(code, kFlagSpecial);
}

// Assumes the id is owned. With code 10 (2 x 5), id 3 is on row 2 and the first elite id, 4, on
// row 3.
std::optional<int> ShipLevelRow(int32_t code, int32_t id) {
  const int gold2 = HasFlag(code, kFlagGold2), gold3 = HasFlag(code, kFlagGold3), gold4 = HasFlag(code, kFlagGold4);
  switch (id) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 1 + gold2;
    case 3: return 1 + gold2 + gold3;
    case kSpecialShipLevel: return 1 + gold2 + gold3 + gold4;
    default: break;
  }
  if (id >= kFirstEliteShipLevel && id < kFirstEliteShipLevel + kEliteLevels) {
    return RowsBeforeElite(code) + (id - kFirstEliteShipLevel);
  }
  return std::nullopt;
}

std::optional<int> FlaggedModelButton(int32_t code, int model) {
  if (model == kSpecialShipModel) return ShipLevelRow(code, kSpecialShipLevel);
  // Models 0 to 15 stand where the ship level of the same number stands.
  if (model >= 0 && model <= 15) return ShipLevelRow(code, model);
  return std::nullopt;
}

std::optional<float> AppearanceContentHeight(int n) {
  if (n <= 28) return 430.0f;
  if (n >= 158) return std::nullopt;
  if (n >= 148) return 2306.0f;
  // Seven buttons a line; the line that reaches 50 is 4 taller.
  const int lines = (n - 29) / 7 + 1;
  return 430.0f + 104.0f * static_cast<float>(lines) + (n >= 50 ? 4.0f : 0.0f);
}

std::optional<float> ShipLevelTabHeight(int rows) {
  if (rows > 25) return 1240.0f;
  if (rows >= 21) return 1035.0f;
  if (rows >= 16) return 835.0f;
  if (rows >= 11) return 626.0f;
  if (rows >= 6) return 426.0f;
  return std::nullopt;
}

}  // namespace game
