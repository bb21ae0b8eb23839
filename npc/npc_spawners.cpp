#include "npc/npc_spawners.h"

#include "engine/scene.h"

namespace game {

NpcSpawners* NpcSpawners::In(const engine::Scene& scene) {
  for (NpcSpawners* found : scene.FindObjectsOfType<NpcSpawners>(true)) return found;
  return nullptr;
}

void NpcSpawners::AdmiralOldu(int32_t harita) {
  if (harita >= 1 && harita <= kWorldMaps) admiralHaritaSayac[static_cast<size_t>(harita - 1)] = 0;
}

void NpcSpawners::DragonAdmiralOldu(int32_t harita) {
  if (harita >= kFirstDragonMap && harita < kFirstDragonMap + kDragonMaps) {
    dragonAdmiralHaritaSayac[static_cast<size_t>(harita - kFirstDragonMap)] = 0;
  }
}

}  // namespace game
