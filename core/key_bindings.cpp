/*
 * Defines the per-frame key check with an empty body.
 */
#include "core/key_bindings.h"

namespace game {

void BasilanTuslariKontrol(GameManager&) {}

}  // namespace game
