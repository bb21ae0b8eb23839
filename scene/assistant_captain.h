#pragma once
// The assistant captain's part of the scene: its screen with the six group
// toggles and the start/stop button behind a HUD button, the sensor and
// effect templates, and its calls on the ship template.
#include "scene/builder.h"

namespace game {

void AddAssistantCaptainShipParts(SceneBuilder& b, engine::GameObject& ship);
void BuildAssistantCaptainScene(SceneBuilder& b);

}  // namespace game
