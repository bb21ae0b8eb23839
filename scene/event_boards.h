#pragma once
// The event, season and Divod-ori-Zuvur ranking boards: a page each, opened
// from its button on the game screen; the event page chooses players or
// fleets with its drop-down.
#include "scene/builder.h"

namespace game {

void AddEventBoardShipParts(SceneBuilder& b, engine::GameObject& ship);
void BuildEventBoardScene(SceneBuilder& b);

}  // namespace game
