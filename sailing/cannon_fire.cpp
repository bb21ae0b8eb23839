#include "sailing/cannon_fire.h"

namespace game {

void Saldir(GameManager&) {}

void SaldiriDurdur(GameManager&) {}

void SaldiriGorunumunuAyarla(GameManager&, bool) {}

void RoketSaldiriGorunumunuAyarla(GameManager&, bool) {}
void CannonAutoFireCheck(Player&) {}

void RocketAutoFireCheck(Player&) {}

}  // namespace game
