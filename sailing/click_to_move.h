#pragma once
// Click-to-move and route following of the local ship.

namespace game {

class Player;

// A second click on the same player ship within the click delay sails to it.
void DoubleClick(Player& ship);

}  // namespace game
