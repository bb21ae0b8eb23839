/*
 * Turns a target cell into points for a ship to follow, in two stages. PlanNpcWaypoints runs at
 * once and picks the cells to pass through; YolHesaplaSunucu then works over time, appending each
 * leg's points to the route's path. MoveToTarget joins the two and stops the previous routine
 * first, so that two plans never fill one path. The routine holds the NpcRoute by reference, so
 * the route must outlive it.
 */
#include "npc/npc_route.h"

#include <array>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/tilemap.h"

namespace game {
namespace {

constexpr NpcRouteVariant Bot(std::string_view wireClass, std::string_view tag, float legWait) {
  return {wireClass, tag, true, true, 75, 10, legWait, true};
}
// Bosses differ from bots in probing every 70 units instead of 75 and in skipping the
// active-and-enabled test.
constexpr NpcRouteVariant Boss(std::string_view wireClass, std::string_view tag) {
  return {wireClass, tag, false, false, 70, 10, 1, false};
}

// The first row doubles as the fallback for unknown classes, so BotKontrol must stay in front.
constexpr std::array<NpcRouteVariant, 15> kVariants = {{
    Bot("BotKontrol", "npcgemi", 1),
    Bot("AnahtarParcaBotKontrol", "anahtarnpcgemi", 1),
    Bot("BonusMapNpc", "bonusnpcgemi", 1),
    Bot("DragonKontrol", "dragonnpc", 1),
    Bot("EventBotKontrol", "eventnpcgemi", 0.5f),
    Bot("RaidMapBotKontrol", "raidnpcgemi", 1),
    Bot("XmasEventNpcKontrol", "xmaseventnpcgemi", 0.5f),
    Boss("AdmiralController", "admiralgemi"),
    Boss("DragonAdmiralController", "dragonadmiral"),
    Boss("EventAdmiralKontrol", "eventadmiralgemi"),
    Boss("OzelEventAdmiralKontrol", "ozeleventadmiral"),
    Boss("RaidAdmiralKontrol", "raidadmiralgemi"),
    Boss("SkullAdmiralKontrol", "skulladmiralgemi"),
    Boss("XmasEventAdmiralKontrol", "xmaseventadmiralgemi"),
    Boss("XmasOzelEventAdmiralKontrol", "xmasozeleventadmiral"),
}};

}  // namespace

std::span<const NpcRouteVariant> NpcRouteVariants() { return kVariants; }

const NpcRouteVariant& NpcRouteVariantOf(std::string_view wireClass) {
  for (const NpcRouteVariant& v : kVariants) {
    if (v.wireClass == wireClass) return v;
  }
  return kVariants[0];
}

// Both cells have the same type, so the compiler cannot catch a swapped pair; this is the place
// where the order is turned round.
WorldRoute FindPathGoalFirst(const engine::Tilemap& tilemap, TileCell goal, TileCell start) {
  return FindPath(tilemap, start, goal);
}

std::vector<TileCell> PlanNpcWaypoints(const engine::Tilemap& tilemap, engine::Vector3 from, TileCell target,
                                       const NpcRouteVariant& variant) {
  if (!IsWalkable(tilemap, target)) return {};
  const TileCell start = tilemap.WorldToCell(from);
  if (!IsWalkable(tilemap, start)) return {};
  const engine::Vector3 centre = tilemap.GetCellCenterWorld(target);
  const float d = engine::Vector3::Distance(from, centre);
  // Measured from the exact position to the cell's centre: a ship elsewhere in the target cell
  // still gets a plan, with that cell twice. The negated comparison also turns away a NaN
  // distance.
  if (!(d < kNpcRouteReach) || d == 0) return {};
  std::vector<TileCell> waypoints{start};
  if (d > variant.spacing) {
    const engine::Vector3 toward = centre - from;
    const engine::Vector3 unit{toward.x / d, toward.y / d, toward.z / d};
    // The step is formed once and added component by component in single
    // precision, so every client probes the same points.
    const engine::Vector3 step{unit.x * variant.spacing, unit.y * variant.spacing, unit.z * variant.spacing};
    engine::Vector3 p = from;
    // The test precedes the step, so the probe cannot pass the target. A boss 400 units away
    // probes at 70, 140, 210, 280 and 350, then stops with 50 left.
    while (engine::Vector3::Distance(p, centre) > variant.spacing) {
      p = {p.x + step.x, p.y + step.y, p.z + step.z};
      const TileCell w = FindNearestWalkableCell(tilemap, p, variant.snapRadius);
      // A probe with no walkable cell in reach is dropped, and the next leg simply spans the gap.
      if (IsWalkable(tilemap, w)) waypoints.push_back(w);
    }
  }
  waypoints.push_back(target);
  return waypoints;
}

void NpcRoute::MoveToTarget(engine::Component& owner, std::shared_ptr<engine::Tilemap> tilemap, engine::Vector3 from,
                            TileCell newTarget, const NpcRouteVariant& variant) {
  if (currentPathfinding) {
    owner.StopCoroutine(currentPathfinding);
    currentPathfinding = {};
    path.clear();
  }
  if (variant.activeAndEnabledTest && !owner.isActiveAndEnabled()) return;
  if (!tilemap) {
    engine::Log::Warning("NPC route: no tilemap; " + owner.name() + " plans nothing.");
    return;
  }
  std::vector<TileCell> waypoints = PlanNpcWaypoints(*tilemap, from, newTarget, variant);
  // The routine takes over the shared tilemap, which keeps the map alive across its waits;
  // planning must therefore use the map before the move. An empty plan gives a routine that ends
  // at once.
  currentPathfinding = owner.StartCoroutine(YolHesaplaSunucu(*this, std::move(tilemap), std::move(waypoints), variant.legWait));
}

engine::Routine YolHesaplaSunucu(NpcRoute& route, std::shared_ptr<engine::Tilemap> tilemap,
                                 std::vector<TileCell> waypointList, float legWait) {
  // Written as i + 1 because size() - 1 would wrap round on an empty list. Seven waypoints make
  // six legs.
  for (size_t i = 0; i + 1 < waypointList.size(); ++i) {
    // A leg without a route adds no points, yet the next leg is still searched after the wait.
    for (const engine::Vector3& point : FindPathGoalFirst(*tilemap, waypointList[i + 1], waypointList[i])) {
      route.path.push_back(point);
      // Set with the first point, so movement need not wait for the later legs.
      route.isMoving = true;
    }
    co_await engine::WaitForSeconds{legWait};
  }
}

}  // namespace game
