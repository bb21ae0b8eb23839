/*
 * Finds a room's centre by arithmetic on its number, then scatters a whole-number point around it.
 */
#include "events/bonus_rooms.h"

#include "engine/random.h"

namespace game {
namespace {

constexpr float kFirstColumnX = 24510;
constexpr int kRoomsPerColumn = 7;
constexpr int kRoomStep = 2000;
constexpr int kSpread = 300;

}  // namespace

engine::Vector2 BonusOdaMerkezi(int gelenHarita) {
  if (gelenHarita > kBonusRooms) return {kFirstColumnX, 6505};
  // Room 1 gives 4505 + 2000 = 6505, the same as the grid formula below; room 0 gives 4505.
  if (gelenHarita <= kRoomsPerColumn) return {kFirstColumnX, 4505.0f + kRoomStep * static_cast<float>(gelenHarita)};
  // Room 15 gives 14 / 7 = 2 and 14 % 7 = 0: column 2, row 0, centre (28510, 6505).
  const int column = (gelenHarita - 1) / kRoomsPerColumn;
  const int row = (gelenHarita - 1) % kRoomsPerColumn;
  return {kFirstColumnX + static_cast<float>(kRoomStep * column), 6505.0f + static_cast<float>(kRoomStep * row)};
}

engine::Vector3 BonusHaritaKonumDondur(int gelenHarita) {
  const engine::Vector2 c = BonusOdaMerkezi(gelenHarita);
  const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
  const int x = engine::Random::Range(cx - kSpread, cx + kSpread);
  const int y = engine::Random::Range(cy - kSpread, cy + kSpread);
  return {static_cast<float>(x), static_cast<float>(y), 0};
}

}  // namespace game
