#pragma once
// Cannon fire and targeting of the local ship.

namespace game {

class GameManager;

// Switches the local ship's cannon on.
void Saldir(GameManager& gm);
// Switches the local ship's cannon off.
void SaldiriDurdur(GameManager& gm);
// Show the cannon's and the rockets' automatic fire as on or off.
void SaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu);
void RoketSaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu);

}  // namespace game
