#pragma once
// The settings menu's own component: the frame-rate, quality and full-screen
// controls. Its handlers do nothing until the menu has been opened or
// started, so that setting the controls' values at start stores nothing.
#include "engine/component.h"

namespace game {

class SettingsMenu : public engine::Component {
 public:
  // Run by GameManager's start and by the engine when the menu starts; only
  // the first run counts.
  void Start() override;
  void OnEnable() override { girildi = true; }

  // The frame-rate drop-down: a choice 0 to 8.
  void SetFps(int i);
  // The quality drop-down: an engine quality level.
  void Setquality(int i);
  void SetFullScreen(bool b);

  bool yazildi = false;
  bool girildi = false;
};

}  // namespace game
