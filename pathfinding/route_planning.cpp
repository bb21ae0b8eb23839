/*
 * Plans a route in two stages: PlanWaypoints probes toward the target in steps of up to 100 units
 * per axis and stores coarse waypoints, and BuildIsoZigZagPath fills the gap between two cells
 * with cell centres, turning to FindPath when land is in the way. Each loop counts its passes from
 * zero in the caller's yolBulmaPatlamasin and stops at its own guard.
 */
#include "pathfinding/route_planning.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace game {

namespace {

// A guard is tested after the step of its pass, so the loops stop in passes 151, 126 and 101, with
// that pass's step already taken.
constexpr int kStaircaseGuard = 150;
constexpr int kStraightGuard = 125;
constexpr int kProbeGuard = 100;
constexpr float kPlanningRange = 3500;
constexpr float kProbeThreshold = 100;
constexpr float kProbeStep = 100;
constexpr float kArrivedSqr = 0.1f;
constexpr int kSnapRadius = 5;

int StepToward(int32_t from, int32_t to) { return to > from ? 1 : to < from ? -1 : 0; }

void LogGuard(int passes, int oyuncununid) {
  engine::Log::Plain("Yol bulmak icin " + std::to_string(passes) + " kez denedi oyuncuid =" +
                     std::to_string(oyuncununid));
}

}  // namespace

WorldRoute BuildIsoZigZagPath(const engine::Tilemap& tilemap, TileCell start, TileCell goal, int& yolBulmaPatlamasin,
                              int oyuncununid) {
  if (start == goal) return {};
  WorldRoute leg;
  TileCell current = start;
  auto accept = [&](TileCell next) {
    leg.push_back(tilemap.GetCellCenterWorld(next));
    current = next;
  };

  // Staircase: the longer axis first, y on ties, until one axis is done.
  // The differences are wide so that no pair of cells overflows.
  int64_t dx = 0, dy = 0;
  yolBulmaPatlamasin = 0;
  for (;;) {
    ++yolBulmaPatlamasin;
    dx = int64_t(goal.x) - current.x;
    dy = int64_t(goal.y) - current.y;
    if (dx == 0 || dy == 0) break;
    // From (0, 0) to (3, 1) this takes (1, 0) and (2, 0), then (2, 1) on the tie, and leaves (3,
    // 1) to the straight part.
    TileCell next = std::llabs(dx) > std::llabs(dy) ? TileCell{current.x + StepToward(current.x, goal.x), current.y, start.z}
                                                    : TileCell{current.x, current.y + StepToward(current.y, goal.y), start.z};
    // The search runs from start, not from current, so the cells accepted so far are dropped with
    // the local leg.
    if (!IsWalkable(tilemap, next)) return FindPath(tilemap, start, goal);
    accept(next);
    if (yolBulmaPatlamasin > kStaircaseGuard) {
      LogGuard(kStaircaseGuard, oyuncununid);
      break;
    }
  }

  // Straight part, ties to x here; dx and dy are those the staircase last
  // computed, one step stale when its guard stopped it.
  const int stepX = StepToward(current.x, goal.x);
  const int stepY = StepToward(current.y, goal.y);
  bool alongX = std::llabs(dx) >= std::llabs(dy);
  yolBulmaPatlamasin = 0;
  for (;;) {
    if (current.x == goal.x && current.y == goal.y && start.z == goal.z) return leg;
    ++yolBulmaPatlamasin;
    TileCell next = current;
    if (alongX) {
      if (current.x != goal.x) next.x += stepX;
    } else if (current.y != goal.y) {
      next.y += stepY;
    }
    // The chosen axis is finished, so the other one is tried. With 2 cells left in x and 1 in y,
    // the order is x, y, then x through this branch.
    if (next == current) {
      if (current.x == goal.x) {
        if (current.y != goal.y) next.y += stepY;
      } else {
        next.x += stepX;
      }
    }
    // Both axes are done and only z differs, which no step here changes.
    if (next == current) return leg;
    next.z = start.z;
    if (!IsWalkable(tilemap, next)) return FindPath(tilemap, start, goal);
    accept(next);
    if (current.x != goal.x && current.y != goal.y) alongX = !alongX;
    if (yolBulmaPatlamasin > kStraightGuard) {
      LogGuard(kStraightGuard, oyuncununid);
      return leg;
    }
  }
}

bool PlanWaypoints(const engine::Tilemap& tilemap, engine::Vector3 shipPosition, TileCell newTargetCell,
                   std::vector<TileCell>& waypointList, int& yolBulmaPatlamasin, int oyuncununid) {
  // Both walkability checks come before the clear, so a plan refused by them leaves the previous
  // waypoints in place.
  if (!IsWalkable(tilemap, newTargetCell)) return false;
  const TileCell startCell = tilemap.WorldToCell(shipPosition);
  if (!IsWalkable(tilemap, startCell)) return false;
  const engine::Vector3 targetCentre = tilemap.GetCellCenterWorld(newTargetCell);
  const float d = engine::Vector3::Distance(shipPosition, targetCentre);
  waypointList.clear();
  waypointList.push_back(startCell);
  // The negated comparison also refuses a NaN distance. The list then holds only the start cell.
  if (!(d < kPlanningRange) || d == 0) return false;

  if (d > kProbeThreshold) {
    yolBulmaPatlamasin = 0;
    engine::Vector3 probe = tilemap.GetCellCenterWorld(startCell);
    while ((probe - targetCentre).SqrMagnitude() > kArrivedSqr) {
      ++yolBulmaPatlamasin;
      // Each axis is clamped on its own: from (5, 5) toward (285, 65) the first probe is (105,
      // 65), not a point on the straight line.
      probe.x += std::clamp(targetCentre.x - probe.x, -kProbeStep, kProbeStep);
      probe.y += std::clamp(targetCentre.y - probe.y, -kProbeStep, kProbeStep);
      const TileCell c = FindNearestWalkableCell(tilemap, probe, kSnapRadius);
      if (IsWalkable(tilemap, c)) waypointList.push_back(c);
      probe = tilemap.GetCellCenterWorld(c);
      if (yolBulmaPatlamasin > kProbeGuard) {
        LogGuard(kProbeGuard, oyuncununid);
        break;
      }
    }
  }
  // The last probe may already have stored the target, and a target in the start cell must not be
  // listed twice.
  if (!(waypointList.back() == newTargetCell)) waypointList.push_back(newTargetCell);
  return true;
}

}  // namespace game
