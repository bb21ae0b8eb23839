#pragma once
// The timed events' part of the scene: the event controls and the
// announcement, the three token shops, the daily-login reminder with its
// calendar, the server-date label, the post-processing vignette the fog
// stages tint, and on map 1 the second event's sprite and a monument.
#include <array>

#include "engine/maths.h"
#include "scene/builder.h"

namespace game {

// Where the second event's sprite and the monument stand on map 1, our
// choice: away from the start point, where clicks sail the ship.
inline constexpr engine::Vector3 kSecondEventSpriteAt{3000, 3000, 0};
inline constexpr engine::Vector3 kMonumentAt{3200, 3000, 0};
// The monument's sound, our choice.
inline constexpr float kMonumentSoundLength = 8;

void AddTimedEventShipParts(SceneBuilder& b, engine::GameObject& ship);
// After the core, settings and economy scenes, whose controller, canvases
// and options it fills.
void BuildTimedEventScene(SceneBuilder& b);

}  // namespace game
