/*
 * Halts the ship's route search, if it has one, before emptying the path and waypoints it fills.
 */
#include "sailing/map_change.h"

#include "core/player.h"
#include "pathfinding/player_route.h"

namespace game {

void HaritaDegistir(GameManager&) {}

void HaritaDegistirLocal(Player& ship) {
  if (auto* route = ship.GetComponent<PlayerRoute>()) route->YolAramayiVeYoluDurdur();
  ship.path.clear();
  ship.waypointList.clear();
}

}  // namespace game
