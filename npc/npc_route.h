#pragma once
// Route planning of the NPC ships. The server sends only a bot's final
// destination; every client cuts the straight line to it into waypoints a
// fixed spacing apart, snaps each to open sea, and searches one leg per step
// of a routine, with a wait after every leg. All clients plan from the same
// destination over the same tilemap with the same tie-breaks. The bosses'
// copy runs only on the server and begins at their synchronised point.
#include <deque>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/maths.h"
#include "engine/routine.h"
#include "pathfinding/grid_search.h"

namespace engine {
class Component;
class Tilemap;
}  // namespace engine

namespace game {

struct NpcRouteVariant {
  std::string_view wireClass;
  std::string_view tag;
  bool everyClient;         // false: the server's boss copy
  bool fromTransform;       // start at the ship's position, else at gidilecekkonum
  float spacing;            // world units between probe points
  int snapRadius;           // cells, for the nearest-walkable search
  float legWait;            // game seconds after each leg
  bool activeAndEnabledTest;
};

// The fifteen classes that plan, bots first.
std::span<const NpcRouteVariant> NpcRouteVariants();
// The row of a wire class; the standard bot's for an unknown one.
const NpcRouteVariant& NpcRouteVariantOf(std::string_view wireClass);

// Routes are never started from further than this, nor to the ship's own spot.
inline constexpr float kNpcRouteReach = 3500;

// The search with the planner's own argument order: goal first.
WorldRoute FindPathGoalFirst(const engine::Tilemap& tilemap, TileCell goal, TileCell start);

// The first step's waypoints from `from` to `target`: the start cell, the
// snapped probe cells, the target. Empty when planning ends without a route.
std::vector<TileCell> PlanNpcWaypoints(const engine::Tilemap& tilemap, engine::Vector3 from, TileCell target,
                                       const NpcRouteVariant& variant);

// One NPC's route state and its planning routine.
struct NpcRoute {
  std::deque<engine::Vector3> path;
  engine::Coroutine currentPathfinding;
  bool isMoving = false;

  // Stops the last planning routine and empties path; then, unless the owner
  // may not run routines, starts planning toward newTarget from `from`.
  void MoveToTarget(engine::Component& owner, std::shared_ptr<engine::Tilemap> tilemap, engine::Vector3 from,
                    TileCell newTarget, const NpcRouteVariant& variant);
};

engine::Routine YolHesaplaSunucu(NpcRoute& route, std::shared_ptr<engine::Tilemap> tilemap,
                                 std::vector<TileCell> waypointList, float legWait);

}  // namespace game
