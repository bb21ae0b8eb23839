/*
 * Finds a ship model's effect number by a linear search through a short fixed table.
 */
#include "core/ship_sprites.h"

namespace game {
namespace {

struct ModelEffect {
  int model;
  int effect;
};
// Models 71 and 88 share effect 8, so an effect number does not identify its model.
constexpr ModelEffect kModelEffects[] = {{16, 0}, {18, 1}, {21, 2}, {22, 3}, {24, 4},
                                         {29, 5}, {41, 6}, {54, 7}, {71, 8}, {88, 8}};

}  // namespace

std::optional<int> ModelEffectIndex(int hangiGemi) {
  for (const ModelEffect& m : kModelEffects) {
    if (m.model == hangiGemi) return m.effect;
  }
  return std::nullopt;
}

}  // namespace game
