/*
 * Sets the scene's special-boss switch from a number; without the component nothing happens.
 */
#include "events/special_boss_effects.h"

#include "core/game_manager.h"

namespace game {

void HalloweenBossGorduEfektleriAc(GameManager& gm, int32_t gelenDeger) {
  if (auto* effects = gm.GetComponent<SpecialBossEffects>()) effects->acik = gelenDeger != 0;
}

}  // namespace game
