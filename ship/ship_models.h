#pragma once
// Which ship model each ship level and each collected appearance ship shows,
// the ownership flags of the shipyard code and the rows and buttons the
// shipyard screens place for them.
#include <cstdint>
#include <optional>

namespace game {

// The shipyard code is a product of these primes, 1 when nothing is owned.
inline constexpr int32_t kFlagGold2 = 2, kFlagGold3 = 3, kFlagGold4 = 5, kFlagElite = 7, kFlagSpecial = 11;
inline bool HasFlag(int32_t code, int32_t prime) { return code != 0 && code % prime == 0; }

inline constexpr int kEliteLevels = 24;
inline constexpr int kSpecialShipModel = 81;
inline constexpr int kAppearanceModels = 140;
// Entries of the collected-ships array the client reads.
inline constexpr int kCollectedShips = 109;
// Ship level ids with a meaning of their own.
inline constexpr int32_t kSpecialShipLevel = 8888;
inline constexpr int32_t kNoRowShipLevel = 9999;
inline constexpr int32_t kFirstEliteShipLevel = 4;

// Elite level 1 to 24 to its model; nothing outside.
std::optional<int> EliteLevelModel(int level);
// Index 0 to 108 of the collected-ships array to its model; nothing outside.
std::optional<int> CollectedShipModel(int index);
// Rows or buttons placed before the first elite one: the first Gold Ship,
// the owned further Gold Ships and the special ship.
int RowsBeforeElite(int32_t code);
// The row of the ship-level tab that holds a ship level id; nothing for an
// id without a row (9999) or outside the ids.
std::optional<int> ShipLevelRow(int32_t code, int32_t shipLevelId);
// The appearance button that the flags alone place a model 0 to 15 or 81
// at; nothing for the models the collected array places.
std::optional<int> FlaggedModelButton(int32_t code, int model);
// The appearance content's height for n buttons; nothing leaves it as it is.
std::optional<float> AppearanceContentHeight(int buttons);
// The ship-level tab's height for n rows; nothing leaves it as it is.
std::optional<float> ShipLevelTabHeight(int rows);

}  // namespace game
