#pragma once
// Map change through a portal, and teleport.

namespace game {

class GameManager;

// Use the portal the ship is at.
void HaritaDegistir(GameManager& gm);

}  // namespace game
