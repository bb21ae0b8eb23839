#pragma once
// Map change through a portal, and teleport.

namespace game {

class GameManager;
class Player;

// Use the portal the ship is at.
void HaritaDegistir(GameManager& gm);

// Player::HaritaDegistirLocal: the ship stops where it is while the server
// moves it: its queued points and waypoints are dropped and the route search
// stops, so no later leg sets it sailing again. The quit countdown uses it
// too.
void HaritaDegistirLocal(Player& ship);

}  // namespace game
