#include "sailing/map_change.h"

namespace game {

void HaritaDegistir(GameManager&) {}

}  // namespace game
