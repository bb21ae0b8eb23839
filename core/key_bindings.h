#pragma once
// Key bindings and keyboard input.

namespace game {

class GameManager;

// Runs the action of every bound key pressed this frame.
void BasilanTuslariKontrol(GameManager& gm);

}  // namespace game
