#include "events/daily_quests.h"

namespace game {

void KenarMenuGunlukGorevlerAcikmiKontrol(GameManager&) {}

}  // namespace game
