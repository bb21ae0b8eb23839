#pragma once
// The bag's material amounts, as the combat features ask for them after a
// use.

namespace game {

class Player;

// Player::CantaMalzemeleriGuncelleSQL: asks for the bag's amounts again.
void CantaMalzemeleriGuncelleSQL(Player& ship);

}  // namespace game
