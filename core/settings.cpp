#include "core/settings.h"

namespace game {

void PlayerPrefsleriAyarla(GameManager&) {}

void MobilArayuzScaleBuyut(GameManager&) {}

void SettingsMenu::Start() {}

}  // namespace game
