#pragma once
// The daily quests and their tracker in the side menu.

namespace game {

class GameManager;

// Refreshes the side menu's daily-quest tracker while it is shown.
void KenarMenuGunlukGorevlerAcikmiKontrol(GameManager& gm);

}  // namespace game
