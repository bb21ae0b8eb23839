#pragma once
// Repair, death and respawn of the local ship.

namespace game {

class GameManager;

// Shows repair as ready (true) or blocked (false) on its cooldown slot.
void TamirSkillCoolDownAyarla(GameManager& gm, bool gelenDeger);

}  // namespace game
