#include "sailing/hotbar.h"

namespace game {

void HotbarsaBasilincaOlacakOlanID(GameManager&, int) {}
void HotbarParlamaAlaniAcKapa(GameManager&, bool) {}
void HotbarBasilincaOlacakOlanOLayaDegerAta(GameManager&, int, int) {}
void HotbarMenudenCikar(GameManager&, int) {}

}  // namespace game
