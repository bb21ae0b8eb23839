/*
 * Turns map numbers into places in the world plane, and points back into map numbers, by
 * arithmetic on squares of 6000 units. WorldMapOrigin is the base: MapOrigin falls back to it for
 * all but the three special maps, and the map centre and roam point add their offsets to these
 * origins. Nothing is stored between calls, but the roam point draws from the shared random
 * generator.
 */
#include "sailing/map_layout.h"

#include <array>

#include "engine/random.h"

namespace game {
namespace {

// The fleet island of each of maps 5 to 20.
constexpr std::array<FleetIsland, 16> kFleetIslands = {{
    {450, 6268, 688},
    {6594, 7407, 688},
    {13566, 6089, 688},
    {19584, 7416, 688},
    {1646, 12972, 688},
    {6202, 12095, 688},
    {13541, 13561, 688},
    {19098, 12313, 688},
    {1756, 19722, 698},
    {7614, 18093, 698},
    {12135, 19648, 698},
    {19081, 18308, 698},
    {1719, 25669, 698},
    {7598, 24037, 698},
    {12192, 25592, 698},
    {19139, 24361, 698},
}};

// Map 5 is entry 0 of the table, so this number and the order of the entries must change together.
constexpr int kFirstIslandMap = 5;

// The index of the 2490-unit sea band that holds v, counted in map squares
// from 0, when v lies in one of the first `bands` bands starting at `start`.
int SeaBand(int v, int start, int bands) {
  // Between two bands lies a gap that belongs to no map: with start 5, band 0 ends at 2495 and
  // band 1 begins at 6005.
  for (int band = 0; band < bands; ++band) {
    const int low = band * 6000 + start;
    if (v >= low && v <= low + 2490) return band;
  }
  return -1;
}

}  // namespace

engine::Vector2 WorldMapOrigin(int harita) {
  // Both divisions are on whole numbers: map 7 gives 6 % 4 = 2 and 6 / 4 = 1, so its origin is
  // (12000, 6000).
  return {kMapSquare * static_cast<float>((harita - 1) % 4), kMapSquare * static_cast<float>((harita - 1) / 4)};
}

engine::Vector2 MapOrigin(int harita) {
  switch (harita) {
    case kRaidPveMap:
      return {24000, 0};
    case kRaidPvpMap:
      return {30000, 0};
    case kTeamMap:
      return {36000, 0};
    default:
      return WorldMapOrigin(harita);
  }
}

engine::Vector2 BonusRoomCentre(int harita) {
  if (harita < kFirstBonusRoom || harita > 156) return {24500, 6500};
  const int room = harita - kFirstBonusRoom;
  // Rooms fill one column upward before the next begins: room 110 has index 9, so column 1 and
  // place 2, at (26500, 10500).
  return {24500.0f + 2000.0f * static_cast<float>(room / 7), 6500.0f + 2000.0f * static_cast<float>(room % 7)};
}

engine::Vector3 HaritaOrtaNoktasiDondur(int gelenHarita) {
  if (gelenHarita <= kWorldMaps) {
    const engine::Vector2 origin = WorldMapOrigin(gelenHarita);
    return {origin.x + 1245, origin.y + 1245, 0};
  }
  if (gelenHarita >= kRaidPveMap && gelenHarita <= kTeamMap) {
    return {MapOrigin(gelenHarita).x + 1245, 1245, 0};
  }
  return {1245, 1245, 0};
}

int GetHarita(int input) { return input >= 3 && input <= kWorldMaps ? (input + 1) / 2 : 1; }

std::string GetMapCoordinate(std::string_view input) {
  for (int map = 1; map <= kWorldMaps; ++map) {
    if (input == std::to_string(map)) return std::to_string(GetHarita(map)) + (map % 2 == 1 ? "/1" : "/2");
  }
  if (input == "51") return "Raid PVE";
  if (input == "52") return "Raid PVP";
  if (input == "53") return "S&B";
  return "1/1";
}

std::optional<FleetIsland> FleetIslandOf(int harita) {
  if (harita < kFirstIslandMap || harita > kWorldMaps) return std::nullopt;
  return kFleetIslands[static_cast<size_t>(harita - kFirstIslandMap)];
}

int HangiHaritaDondur(int gelenDegerX, int gelenDegerY) {
  const int column = SeaBand(gelenDegerX, 0, 4);
  const int row = SeaBand(gelenDegerY, 5, 5);
  if (column < 0 || row < 0) return 0;
  // The point (8490, 8495) lies in column 1 and row 1, which gives 1 + 1 + 4 = map 6.
  return column + 1 + row * 4;
}

engine::Vector3 FiloAdasiDisindaSpawnKonumDondur(int gelenHarita) {
  if (gelenHarita >= kRaidPveMap && gelenHarita <= kTeamMap) {
    const int x0 = static_cast<int>(MapOrigin(gelenHarita).x);
    const int x = engine::Random::Range(x0 + 200, x0 + 2300);
    const int y = engine::Random::Range(200, 2300);
    return {static_cast<float>(x), static_cast<float>(y), 0};
  }
  const engine::Vector2 origin = WorldMapOrigin(gelenHarita);
  const int x0 = static_cast<int>(origin.x), y0 = static_cast<int>(origin.y);
  const std::optional<FleetIsland> island = FleetIslandOf(gelenHarita);
  int x, y;
  // A hit on the island redraws both coordinates. The box covers at most about a ninth of the
  // range drawn from, so a few tries are enough; a box covering the whole range would keep the
  // loop from ending.
  do {
    x = engine::Random::Range(x0 + 200, x0 + 2300);
    y = engine::Random::Range(y0 + 200, y0 + 2300);
  } while (island && island->Contains(x, y));
  return {static_cast<float>(x), static_cast<float>(y), 0};
}

}  // namespace game
