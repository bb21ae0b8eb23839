/*
 * Turns a room number into a random point around that room's centre, filling the grid column by
 * column.
 */
#include "events/bonus_room_place.h"

#include "engine/random.h"

namespace game {
namespace {

constexpr int kRooms = 56, kRows = 7;
constexpr int kFirstX = 24510, kFirstY = 6505, kSpacing = 2000, kSpread = 300;

}  // namespace

engine::Vector3 BonusHaritaKonumDondur(int gelenHarita) {
  int x = kFirstX, y = kFirstY;
  if (gelenHarita >= 1 && gelenHarita <= kRooms) {
    // Room 9 gives 8 / 7 = 1 and 8 % 7 = 1, so its centre is (26510, 8505).
    x += kSpacing * ((gelenHarita - 1) / kRows);
    y += kSpacing * ((gelenHarita - 1) % kRows);
  }
  // Whole numbers from [centre - 300, centre + 300).
  return {static_cast<float>(engine::Random::Range(x - kSpread, x + kSpread)),
          static_cast<float>(engine::Random::Range(y - kSpread, y + kSpread)), 0};
}

}  // namespace game
