#pragma once
// How a player ship picks its picture: one of four headings, the damaged set
// at low health, and the effect that some models carry.
#include <optional>

namespace game {

// 0 up-right, 1 up-left, 2 down-right, 3 every other case (a zero
// component included).
constexpr int DirectionIndex(float dx, float dy) {
  if (dx > 0 && dy > 0) return 0;
  if (dx < 0 && dy > 0) return 1;
  if (dx > 0 && dy < 0) return 2;
  return 3;
}

// Compared in double precision, as every client must agree at the boundary.
constexpr bool UsesDamagedSprites(int can, int maksCan) {
  return static_cast<double>(can) <= 0.3 * static_cast<double>(maksCan);
}

// The entry of the model-effect templates for a ship model, if it has one.
std::optional<int> ModelEffectIndex(int hangiGemi);

}  // namespace game
