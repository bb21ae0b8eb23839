#include "sailing/cannon_fire.h"

namespace game {

void SaldiriDurdur(GameManager&) {}

void CannonAutoFireCheck(Player&) {}

void RocketAutoFireCheck(Player&) {}

}  // namespace game
