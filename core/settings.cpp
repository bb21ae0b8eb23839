/*
 * The functions here have empty bodies, so calling them changes nothing.
 */
#include "core/settings.h"

namespace game {

void PlayerPrefsleriAyarla(GameManager&) {}

void MobilArayuzScaleBuyut(GameManager&) {}

void HavaDurumunuKontrolEt(GameManager&, int) {}

void SettingsMenu::Start() {}

}  // namespace game
