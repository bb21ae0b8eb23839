#pragma once
// What the front end shows of the game: the screens and texts the game-wide
// controller holds, read where the game writes them.
#include <vector>

#include "app/front_end_view.h"

namespace app {

std::vector<Watch> ClientWatches();

}  // namespace app
