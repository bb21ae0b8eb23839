#pragma once
// The localisation component's part of the scene: the 1,274 screen text
// labels and 23 rich-text labels it rewrites in the chosen language, each on
// the screen it labels (or under a holder named for that screen until the
// screen is built), the tooltip items of skills, cannons, sails, masts and
// achievements, and the battle-point thresholds.
#include <array>

#include "scene/builder.h"
#include "ship/levels.h"

namespace game {

class DilSistemi;

// The battle points that war reward row k - 1 asks for are element k, the
// war points where rank k - 1 starts; element 0 labels no row. The gifts
// screen's progress bars take the same table.
inline constexpr int kWarPointLevels = 64;
constexpr std::array<int, kWarPointLevels> WarPointThresholds() {
  std::array<int, kWarPointLevels> points{};
  for (int k = 1; k < kWarPointLevels; ++k) points[static_cast<size_t>(k)] = kWarRankThresholds[static_cast<size_t>(k - 1)];
  return points;
}

// Runs on the scene's DilSistemi; screens built later at the same paths
// take the labels over.
void BuildScreenTexts(SceneBuilder& b, DilSistemi& dil);

}  // namespace game
