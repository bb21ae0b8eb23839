/*
 * Turns a ship's changed destination into points it can sail. The change handler checks the
 * destination and passes its cell to MoveToTarget, which cancels the running coroutine before
 * starting a new one. That coroutine plans waypoints and feeds the legs between them to QueueLeg.
 * The queue and the moving flag live on the Player, so planning and stopping write the same state.
 */
#include "pathfinding/player_route.h"

#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "pathfinding/route_planning.h"

namespace game {

namespace {

bool IsFinite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Points closer than this count as the same, as the engine compares vectors.
bool SamePoint(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

}  // namespace

Player* PlayerRoute::Ship() const { return GetComponent<Player>(); }

void PlayerRoute::SyncGemiyiKonumaYolla(engine::Vector3, engine::Vector3) {
  Player* ship = Ship();
  if (!ship) return;
  if (!tilemap) {
    if (GameManager* gm = GameManager::gm.get()) tilemap = gm->tilemap;
  }
  if (!tilemap) {
    engine::Log::Error("SyncGemiyiKonumaYolla: no world tilemap; route not planned.");
    return;
  }
  const engine::Vector3 destination = ship->gidileceksonkonum;
  if (!IsFinite(destination)) {
    engine::Log::Warning("SyncGemiyiKonumaYolla: destination is not a finite point; route not planned.");
    YolAramayiVeYoluDurdur();
    return;
  }
  MoveToTarget(tilemap->WorldToCell(destination));
}

void PlayerRoute::MoveToTarget(TileCell newTarget) {
  YolAramayiVeYoluDurdur();
  currentPathfinding = StartCoroutine(YolHesaplaSunucu(newTarget));
}

void PlayerRoute::YolAramayiVeYoluDurdur() {
  if (currentPathfinding) {
    StopCoroutine(currentPathfinding);
    currentPathfinding = {};
  }
  // Leaves gidilecekkonum and siradakigidilecekkonum as they are: QueueLeg compares the next
  // route's first point with the latter to decide whether the ship keeps its current point.
  if (Player* ship = Ship()) {
    ship->isMoving = false;
    ship->path.clear();
  }
}

WorldRoute PlayerRoute::BuildIsoZigZagPath(TileCell start, TileCell goal) {
  Player* ship = Ship();
  return game::BuildIsoZigZagPath(Map(), start, goal, yolBulmaPatlamasin, ship ? ship->oyuncununid.get() : 0);
}

engine::Routine PlayerRoute::YolHesaplaSunucu(TileCell newTargetCell) {
  Player* ship = Ship();
  if (!ship || !tilemap) co_return;
  if (!PlanWaypoints(*tilemap, transform().position(), newTargetCell, ship->waypointList, yolBulmaPatlamasin,
                     ship->oyuncununid))
    co_return;
  // Comparing leg + 1 means a single waypoint queues nothing; four waypoints give three legs.
  for (size_t leg = 0; leg + 1 < ship->waypointList.size(); ++leg) {
    QueueLeg(*ship, BuildIsoZigZagPath(ship->waypointList[leg], ship->waypointList[leg + 1]));
    co_await waithalfsecond;
    // Fetched again because the component may have gone during the wait, which would leave the old
    // pointer stale.
    if (!(ship = Ship())) co_return;
  }
}

void PlayerRoute::QueueLeg(Player& ship, WorldRoute leg) {
  if (leg.empty()) return;
  if (ship.path.empty()) {
    for (auto& p : leg) ship.path.push_back(p);
    // A ship whose next point is already this leg's first finishes its way
    // to the current point first.
    if (!SamePoint(ship.path.front(), ship.siradakigidilecekkonum)) {
      // With a first leg of cells 1 to 10, cell 1 becomes the current point and cell 2 the next,
      // while cell 2 also stays at the front of path.
      ship.gidilecekkonum = ship.path.front();
      ship.path.pop_front();
      if (!ship.path.empty()) ship.siradakigidilecekkonum = ship.path.front();
    }
    ship.ChangeSpriteByDirection(ship.gidilecekkonum - transform().position());
    ship.isMoving = true;
    return;
  }
  for (auto& p : leg) ship.path.push_back(p);
  ship.isMoving = true;
}

}  // namespace game
