#pragma once
// The player ship's route pieces that need no ship: the waypoints that probe
// steps place along the way to a destination, and the leg between two
// waypoints, a cell staircase with the A* search as its fallback. Every
// client plans every player ship by these rules, so the orders and guards
// here must hold exactly.
#include <vector>

#include "engine/maths.h"
#include "engine/tilemap.h"
#include "pathfinding/grid_search.h"

namespace game {

// The leg from start to goal: the cell centres from the first cell after
// start up to goal, all on start's layer. yolBulmaPatlamasin is the ship's
// pass counter; oyuncununid goes into the guard log lines.
WorldRoute BuildIsoZigZagPath(const engine::Tilemap& tilemap, TileCell start, TileCell goal, int& yolBulmaPatlamasin,
                              int oyuncununid);

// The first step of planning toward newTargetCell from shipPosition. False
// when planning ends without a route; waypointList then holds what the step
// had written by then. True with waypointList holding the start cell, the
// probe waypoints and newTargetCell.
bool PlanWaypoints(const engine::Tilemap& tilemap, engine::Vector3 shipPosition, TileCell newTargetCell,
                   std::vector<TileCell>& waypointList, int& yolBulmaPatlamasin, int oyuncununid);

}  // namespace game
