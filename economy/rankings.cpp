/*
 * Defines one call that leaves the manager it gets untouched.
 */
#include "economy/rankings.h"

namespace game {

void SiralamaNumaralariniGir(GameManager&) {}

}  // namespace game
