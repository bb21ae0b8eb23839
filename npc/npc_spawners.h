#pragma once
// What the game-wide controller's server instance keeps for the NPCs: the
// per-map boss counters, which the bosses' kills clear and the server's own
// spawn logic reads. A feature component on the server's GameManager object.
#include <array>
#include <cstdint>

#include "engine/component.h"

namespace engine {
class Scene;
}

namespace game {

class NpcSpawners : public engine::Component {
 public:
  static constexpr int kWorldMaps = 20, kFirstDragonMap = 17, kDragonMaps = 4;

  // The one of a server's world, or null.
  static NpcSpawners* In(const engine::Scene& scene);

  // A map admiral's kill on world map 1 to 20 clears that map's counter.
  void AdmiralOldu(int32_t harita);
  // A dragon admiral's kill on maps 17 to 20 clears that map's counter.
  void DragonAdmiralOldu(int32_t harita);

  std::array<int32_t, kWorldMaps> admiralHaritaSayac{};
  std::array<int32_t, kWorldMaps> eventAdmiralHaritaSayac{};
  std::array<int32_t, 2> raidAdmiralHaritaSayac{};
  std::array<int32_t, kDragonMaps> dragonAdmiralHaritaSayac{};
};

}  // namespace game
