#include "sailing/hotbar.h"

namespace game {

void HotbarsaBasilincaOlacakOlanID(GameManager&, int) {}

}  // namespace game
