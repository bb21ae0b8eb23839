#include "sailing/repair.h"

namespace game {

void TamirSkillCoolDownAyarla(GameManager&, bool) {}

void GemiyiTamirEt(GameManager&) {}

}  // namespace game
