#pragma once
// The skill and talent window, the bone deck and crew window, the
// blacksmith window, their HUD buttons, and the general purchase-notice
// panel they report in.
#include <array>
#include <cstdint>

#include "scene/builder.h"

namespace game {

class GameManager;

// The next talent point's price in gold, pearls and crystals, by the
// points bought so far: our choice, rising evenly from the first point.
struct TalentPointPrice {
  int32_t gold = 0;
  int32_t pearls = 0;
  int32_t crystals = 0;
};
inline constexpr int kTalentPointPrices = 37;
constexpr std::array<TalentPointPrice, kTalentPointPrices> TalentPointPrices() {
  std::array<TalentPointPrice, kTalentPointPrices> prices{};
  for (int k = 0; k < kTalentPointPrices; ++k) prices[static_cast<std::size_t>(k)] = {50000 * (k + 1), 500 * (k + 1), 5 * (k + 1)};
  return prices;
}

void BuildProgressionScreens(SceneBuilder& b, engine::GameObject& canvas, GameManager& gm);

}  // namespace game
