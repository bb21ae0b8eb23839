#pragma once
// The hotbar and its consumables.

namespace game {

class GameManager;

// Runs a hotbar action, 1 to 17; any other value does nothing.
void HotbarsaBasilincaOlacakOlanID(GameManager& gm, int action);

}  // namespace game
