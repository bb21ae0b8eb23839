#pragma once
// Cannon fire and targeting of the local ship.

namespace game {

class GameManager;

// Switches the local ship's cannon off.
void SaldiriDurdur(GameManager& gm);

}  // namespace game
