#pragma once
// Settings and options: the stored options with their defaults, applied at
// start, and the settings menu.
#include "settings/settings_menu.h"

namespace game {

class GameManager;

// Writes every missing setting with its default, fills the login form and
// applies every option.
void PlayerPrefsleriAyarla(GameManager& gm);
// Scales the mobile UI.
void MobilArayuzScaleBuyut(GameManager& gm);

}  // namespace game
