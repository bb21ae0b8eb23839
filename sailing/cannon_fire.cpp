#include "sailing/cannon_fire.h"

namespace game {

void SaldiriDurdur(GameManager&) {}

}  // namespace game
