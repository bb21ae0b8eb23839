#pragma once
// The bonus rooms: 56 squares of sea east of the world maps, room n being
// map 100 + n, on a grid of 8 columns of 7 rooms 2000 units apart. The
// server's spawner draws its ships' start points in a room; the client only
// frames the room it is in.
#include "engine/maths.h"

namespace game {

inline constexpr int kBonusRooms = 56;
inline constexpr int kBonusWaves = 10;
inline constexpr int kBonusWaveShips = 5;

// The centre of room n; rooms past the grid fall back on room 1, and rooms
// below 1 continue the first column downwards.
engine::Vector2 BonusOdaMerkezi(int gelenHarita);

// GameManager::BonusHaritaKonumDondur: a random whole point within 300 units
// of room n's centre (x drawn first, each up to 299 above), at z 0.
engine::Vector3 BonusHaritaKonumDondur(int gelenHarita);

}  // namespace game
