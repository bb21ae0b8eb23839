#include "sailing/click_to_move.h"

namespace game {

void DoubleClick(Player&) {}

}  // namespace game
