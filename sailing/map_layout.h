#pragma once
// Where every map lies in the one world plane (x right, y up, z 0), and the
// helpers built on that layout: a map's centre, level and label, which world
// map holds a point, and a roam point clear of a map's fleet island.
#include <optional>
#include <string>
#include <string_view>

#include "engine/maths.h"

namespace game {

inline constexpr int kWorldMaps = 20;
inline constexpr int kRaidPveMap = 51;
inline constexpr int kRaidPvpMap = 52;
inline constexpr int kTeamMap = 53;
inline constexpr int kFirstBonusRoom = 101;
inline constexpr float kMapSquare = 6000;

// The origin of map n by the world maps' placement formula, four columns by
// five rows of squares. Callers apply it to other map numbers too, with the
// remainder and quotient truncated toward zero.
engine::Vector2 WorldMapOrigin(int harita);
// The origin of map n where the layout gives one: world maps 1-20 by the
// formula, and the raid and team maps side by side to the right of them.
engine::Vector2 MapOrigin(int harita);
// Bonus rooms 101-156 on a grid of eight columns of seven; any later room
// uses the first one's place.
engine::Vector2 BonusRoomCentre(int harita);

engine::Vector3 HaritaOrtaNoktasiDondur(int gelenHarita);
// The level of a world map; 1 for any other map.
int GetHarita(int input);
// "level/sub-map" for "1" to "20", the special maps' names for "51" to "53",
// and "1/1" for anything else.
std::string GetMapCoordinate(std::string_view input);
// The fleet island of maps 5 to 20 as an inclusive box [x, x + width] on
// both axes, in world units; none on other maps.
struct FleetIsland {
  int x, y, width;
  bool Contains(int px, int py) const { return px >= x && px <= x + width && py >= y && py <= y + width; }
};
std::optional<FleetIsland> FleetIslandOf(int harita);

// The world map whose sea holds the point, or 0.
int HangiHaritaDondur(int gelenDegerX, int gelenDegerY);
// A random point of a map, away from the fleet island on maps 5-20.
engine::Vector3 FiloAdasiDisindaSpawnKonumDondur(int gelenHarita);

}  // namespace game
