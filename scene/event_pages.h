#pragma once
// The Divod-ori-Zuvur screen's home and pirate-chest pages, behind their
// opener on the game screen.
#include "scene/builder.h"

namespace game {

// The number of lines the openings list shows (our choice).
inline constexpr int kPirateChestOpeningLines = 5;

void AddEventPagesShipParts(SceneBuilder& b, engine::GameObject& ship);
void BuildEventPagesScene(SceneBuilder& b);

}  // namespace game
