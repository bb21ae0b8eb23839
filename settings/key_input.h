#pragma once
// The keyboard in play: every frame the Escape key and the first bound
// gameplay key that went down act, unless the player is typing, the
// anti-macro check is open, the main menu is up, or too many key actions
// have been counted. A feature component on the GameManager object keeps
// the count.
#include "engine/component.h"

namespace game {

class GameManager;

class KeyInput : public engine::Component {
 public:
  // Past this many counted key actions the gameplay keys stop.
  static constexpr int kKeyActionLimit = 8;

  static KeyInput* Of(const GameManager& gm);

  // Sets the key-action count back to 0.
  void OtoClickerEngel() { tusaBasmaSayaci = 0; }

  int tusaBasmaSayaci = 0;
};

// On the game screen: any press of the left mouse button there is normal
// play, and sets the key-action count back to 0 (OtoClickerEngel).
class KeyCountResetOnClick : public engine::Component {
 public:
  void Update() override;
};

// The per-frame key handling, once the player has signed in.
void BasilanTuslariKontrol(GameManager& gm);
// Closes the open interface panel, or the main menu, and any tooltips.
void EscapeTusuCalisanlar(GameManager& gm);
// GameManager's reset of the key-action count.
void OtoClickerEngel(GameManager& gm);
// The camera stops following the ship, to be panned by the player.
void DetachCameraForPanning(GameManager& gm);

}  // namespace game
