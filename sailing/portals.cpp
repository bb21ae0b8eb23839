/*
 * Works out where each world map's portal zones lie and where they lead. The maps form a grid of
 * four columns and five rows, numbered from 1 along each row, and leaving the grid on one side
 * enters it on the opposite one. A single function derives a zone from a map and an edge; the list
 * of zones is filled from it on first use, and the lookup by position searches that list.
 */
#include "sailing/portals.h"

#include <algorithm>
#include <cmath>

#include "sailing/map_layout.h"

namespace game {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;
// The sea of a map square: 2490 units across, its middle 1245 in.
constexpr float kSeaWidth = 2490;
constexpr float kMiddle = 1250;
constexpr float kEdgeInset = 100;

std::string Wrap(int from, int to) { return "harita" + std::to_string(from) + "to" + std::to_string(to); }

// Expects a map from 1 to 20. Map 6 is column 1, row 1, so west, east, south and north lead to 5,
// 7, 2 and 10; map 1 is column 0, row 0, so west wraps to 4 and south to 17.
PortalZone Zone(int map, MapEdge edge) {
  const int column = (map - 1) % kColumns, row = (map - 1) / kColumns;
  const engine::Vector2 o = WorldMapOrigin(map);
  switch (edge) {
    case MapEdge::West:
      if (column == 0) return {map, edge, Wrap(map, map + 3), {o.x + kEdgeInset, o.y + kMiddle, 0}, map + 3};
      return {map, edge, "isinlanmaYeri2", {o.x + kEdgeInset, o.y + kMiddle, 0}, map - 1};
    case MapEdge::East:
      if (column == kColumns - 1) return {map, edge, Wrap(map, map - 3), {o.x + kSeaWidth - kEdgeInset, o.y + kMiddle, 0}, map - 3};
      return {map, edge, "isinlanmaYeri", {o.x + kSeaWidth - kEdgeInset, o.y + kMiddle, 0}, map + 1};
    case MapEdge::South:
      if (row == 0) return {map, edge, Wrap(map, map + 16), {o.x + kMiddle, o.y + kEdgeInset + 5, 0}, map + 16};
      return {map, edge, "isinlanmaYeri4", {o.x + kMiddle, o.y + kEdgeInset + 5, 0}, map - kColumns};
    case MapEdge::North:
      break;
  }
  if (row == kRows - 1) return {map, edge, Wrap(map, map - 16), {o.x + kMiddle, o.y + 5 + kSeaWidth - kEdgeInset, 0}, map - 16};
  return {map, edge, "isinlanmaYeri3", {o.x + kMiddle, o.y + 5 + kSeaWidth - kEdgeInset, 0}, map + kColumns};
}

MapEdge Opposite(MapEdge edge) {
  switch (edge) {
    case MapEdge::West: return MapEdge::East;
    case MapEdge::East: return MapEdge::West;
    case MapEdge::South: return MapEdge::North;
    case MapEdge::North: break;
  }
  return MapEdge::South;
}

// The unit step along an edge, away from its zone: the sea there stays
// clear of the fleet islands, which lie inward of some zones.
engine::Vector3 Along(MapEdge edge) {
  return edge == MapEdge::West || edge == MapEdge::East ? engine::Vector3{0, 1, 0} : engine::Vector3{1, 0, 0};
}

}  // namespace

bool IsPortalTag(std::string_view tag) {
  return std::find(std::begin(kPortalTags), std::end(kPortalTags), tag) != std::end(kPortalTags);
}

const std::vector<PortalZone>& PortalZones() {
  // Built on the first call and constant from then on, so the pointers PortalAt hands out stay
  // valid.
  static const std::vector<PortalZone> zones = [] {
    std::vector<PortalZone> all;
    for (int map = 1; map <= kWorldMaps; ++map) {
      for (MapEdge edge : {MapEdge::West, MapEdge::East, MapEdge::South, MapEdge::North}) all.push_back(Zone(map, edge));
    }
    return all;
  }();
  return zones;
}

const PortalZone* PortalAt(int map, engine::Vector3 point, engine::Vector2 reach) {
  for (const PortalZone& zone : PortalZones()) {
    // With no reach the point itself must lie within 75 of the centre on both axes, border
    // included; z plays no part.
    if (zone.map == map && std::fabs(point.x - zone.centre.x) <= kPortalZoneSize / 2 + reach.x &&
        std::fabs(point.y - zone.centre.y) <= kPortalZoneSize / 2 + reach.y) {
      return &zone;
    }
  }
  return nullptr;
}

engine::Vector3 PortalLanding(const PortalZone& from) {
  // Leaving map 1 by its west edge leads to map 4, whose east zone leads back; the ship lands 150
  // up from that zone's centre, 75 clear of its border.
  const PortalZone back = Zone(from.to, Opposite(from.edge));
  return back.centre + Along(back.edge) * kPortalLandingInset;
}

}  // namespace game
