#pragma once
// The scene's special-boss effects, which the special bosses switch on
// while the local ship is near them and off when one is destroyed near it.
// No effect is drawn for them; the switch keeps its state on the game-wide
// controller for whatever comes to show it.
#include <cstdint>

#include "engine/component.h"

namespace game {

class GameManager;

class SpecialBossEffects : public engine::Component {
 public:
  bool acik = false;
};

// 1 on, 0 off.
void HalloweenBossGorduEfektleriAc(GameManager& gm, int32_t gelenDeger);

}  // namespace game
