#pragma once
// The events' screens: the special maps' screen with its entry buttons and
// piece counters, the leave buttons on the game screen, the ranking boards
// and the team event's pages.
#include "scene/builder.h"

namespace game {

void AddEventShipParts(SceneBuilder& b, engine::GameObject& ship);
void BuildEventScene(SceneBuilder& b);

}  // namespace game
