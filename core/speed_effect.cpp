/*
 * Attaches the effect to its ship once, at start; from then on the parent link alone moves and
 * turns it.
 */
#include "core/speed_effect.h"

#include "engine/game_object.h"

namespace game {

void HizEfektiScript::Start() {
  // Empty when no ship was given or the ship is already destroyed; the effect then stays
  // untouched.
  if (!AnaGemi) return;
  engine::Transform& ship = AnaGemi->transform();
  transform().SetParent(&ship);
  transform().SetPosition(ship.position());
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalScale({10, 10, 10});
  transform().SetEulerZ(ship.eulerZ());
}

}  // namespace game
