#pragma once
// The ranking screens.

namespace game {

class GameManager;

// Writes the row numbers of the four ranking lists.
void SiralamaNumaralariniGir(GameManager& gm);

}  // namespace game
