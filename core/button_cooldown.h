#pragma once
// A scene button that blocks a second press for a while of game time.
#include "engine/component.h"
#include "engine/ui_selectable.h"

namespace game {

// The button stops taking presses and takes them again `seconds` later; the
// wait is a routine of `owner` and ends with it.
void BlockButtonFor(engine::Component& owner, engine::Button& button, float seconds);

}  // namespace game
