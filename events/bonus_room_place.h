#pragma once
// Where a bonus room's ships are placed: a random point near the room's centre.
#include "engine/maths.h"

namespace game {

// Rooms 1 to 56 by their grid of seven rows; later rooms use the first one's centre.
engine::Vector3 BonusHaritaKonumDondur(int gelenHarita);

}  // namespace game
