#pragma once
// Settings and options: the stored options with their defaults, applied at
// start, and the settings menu.
#include "engine/component.h"

namespace game {

class GameManager;

// Writes every missing setting with its default, fills the login form and
// applies every option.
void PlayerPrefsleriAyarla(GameManager& gm);
// Scales the mobile UI.
void MobilArayuzScaleBuyut(GameManager& gm);
// Shows or removes the snow effect for a map.
void HavaDurumunuKontrolEt(GameManager& gm, int gelenHarita);

// The settings menu's frame-rate and quality lists.
class SettingsMenu : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
