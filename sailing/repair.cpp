#include "sailing/repair.h"

namespace game {

void TamirSkillCoolDownAyarla(GameManager&, bool) {}

}  // namespace game
