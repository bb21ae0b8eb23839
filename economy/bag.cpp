#include "economy/bag.h"

namespace game {

// The bag screen is not built yet, so there is nothing its amounts would
// refresh; its feature sends the request.
void CantaMalzemeleriGuncelleSQL(Player&) {}

}  // namespace game
