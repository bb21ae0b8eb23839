#pragma once
// The portals that join the twenty world maps: the 22 tags that mark their
// trigger zones, and where our scene places the zones. Every world map has
// one zone in the middle of each edge. An edge at the end of a row, or of
// the top or bottom row, wraps round to the other end and carries a named
// tag ("harita1to4"); an inner edge leads to the neighbouring map and
// carries one of the four teleport-place tags, by the direction it leads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths.h"

namespace game {

inline constexpr std::string_view kPortalTags[22] = {
    "isinlanmaYeri", "isinlanmaYeri2", "isinlanmaYeri3", "isinlanmaYeri4", "harita1to4",   "harita4to1",
    "harita5to8",    "harita8to5",     "harita9to12",    "harita12to9",    "harita13to16", "harita16to13",
    "harita17to20",  "harita20to17",   "harita17to1",    "harita1to17",    "harita18to2",  "harita2to18",
    "harita19to3",   "harita3to19",    "harita20to4",    "harita4to20"};

// Compared case-sensitively, as the scene's tags are.
bool IsPortalTag(std::string_view tag);

// Our scene's zone size, and how far along the edge from a zone's centre a
// ship that came through the matching portal lands: clear of the zone, so
// that it does not stand in a portal on arrival.
inline constexpr float kPortalZoneSize = 150;
inline constexpr float kPortalLandingInset = 150;

enum class MapEdge { West, East, South, North };

struct PortalZone {
  int map;
  MapEdge edge;
  std::string tag;
  engine::Vector3 centre;
  // The world map it leads to.
  int to;
};

// The 80 zones, four per world map.
const std::vector<PortalZone>& PortalZones();
// The zone of `map` that a box of half-size `reach` around the point
// touches, if any: the client shows the map-change button on the same
// contact of the ship's collider with the zone.
const PortalZone* PortalAt(int map, engine::Vector3 point, engine::Vector2 reach = {});
// Where a ship that used `from` lands: beside the zone of the map it leads
// to that leads back.
engine::Vector3 PortalLanding(const PortalZone& from);

}  // namespace game
