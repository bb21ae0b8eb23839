#pragma once
// Combat notices: what the local player is told when attacked.
#include <cstdint>
#include <string>

#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;

// Opens or refreshes the panel of the ship that attacks the local ship.
void BizeSaldildigindaAcilanPanel(GameManager& gm, int32_t gelenMaksCan, int32_t gelenCan, const std::string& gelenTag,
                                  const std::string& gelenAd, int32_t gelenGemiResmi,
                                  engine::Ref<engine::GameObject> bizeSaldiranKisi);

}  // namespace game
