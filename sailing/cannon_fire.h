#pragma once
// Cannon fire and targeting of the local ship.

namespace game {

class GameManager;
class Player;

// Switches the local ship's cannon on.
void Saldir(GameManager& gm);
// Switches the local ship's cannon off.
void SaldiriDurdur(GameManager& gm);
// Show the cannon's and the rockets' automatic fire as on or off.
void SaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu);
void RoketSaldiriGorunumunuAyarla(GameManager& gm, bool gelenSaldiriDurumu);

// The two auto-fire checks of the local ship's per-frame routine, cannon
// first: each sends its shot once the target, the attack state and the
// interval allow.
void CannonAutoFireCheck(Player& ship);
void RocketAutoFireCheck(Player& ship);

}  // namespace game
