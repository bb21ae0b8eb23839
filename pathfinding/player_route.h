#pragma once
// Route planning of a player ship, a feature component on the ship object
// beside Player. Every client plans every player ship from its synchronised
// destination: probe waypoints, then one leg every half second into the
// ship's queue `path`, which the per-frame movement sails.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/routine.h"
#include <memory>

#include "engine/tilemap.h"
#include "pathfinding/grid_search.h"

namespace game {

class Player;

class PlayerRoute : public engine::Component {
 public:
  // The wait between legs, one for the whole class: 0.5 s of game time.
  static constexpr engine::WaitForSeconds waithalfsecond{0.5f};

  // The world tilemap, taken from GameManager by the first destination.
  std::shared_ptr<const engine::Tilemap> tilemap;
  engine::Coroutine currentPathfinding;
  // Pass counter of the probe loop and of the leg builder's two loops.
  int yolBulmaPatlamasin = 0;

  // Change handler of Player::gidileceksonkonum; reads the field itself.
  void SyncGemiyiKonumaYolla(engine::Vector3 oldvalue, engine::Vector3 newvalue);
  void MoveToTarget(TileCell newTarget);
  // Stops planning and the ship: used by map change, respawn and teleports.
  void YolAramayiVeYoluDurdur();
  engine::Routine YolHesaplaSunucu(TileCell newTargetCell);
  WorldRoute BuildIsoZigZagPath(TileCell start, TileCell goal);

  // The grid operations on this ship's tilemap; while it is unset every
  // cell reads as land.
  bool IsWalkable(TileCell position) const { return game::IsWalkable(Map(), position); }
  std::vector<TileCell> GetNeighbors(TileCell current) const { return game::GetNeighbors(Map(), current); }
  WorldRoute FindPath(TileCell start, TileCell goal) const { return game::FindPath(Map(), start, goal); }
  TileCell FindNearestWalkableCell(engine::Vector3 worldPos, int maxRadius) const {
    return game::FindNearestWalkableCell(Map(), worldPos, maxRadius);
  }

 private:
  const engine::Tilemap& Map() const {
    static const engine::Tilemap kNoTiles;
    return tilemap ? *tilemap : kNoTiles;
  }
  Player* Ship() const;
  // Leg step 3 and 4: queues one leg on the ship.
  void QueueLeg(Player& ship, WorldRoute leg);
};

}  // namespace game
