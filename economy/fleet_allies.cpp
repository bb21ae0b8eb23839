#include "economy/fleet_allies.h"

#include "core/game_manager.h"

namespace game {

void FleetAllies::RegisterCalls(net::RemoteCalls& calls) {
  calls.Reply<&FleetAllies::KlanDiplomasiOyuncuyaEkleme>("Player", "KlanDiplomasiOyuncuyaEkleme");
}

void FleetAllies::KlanDiplomasiOyuncuyaEkleme(const std::vector<int32_t>& gelenDizi) {
  // The ally list recolours every ship's plate, so it goes through SetAllies.
  if (GameManager* gm = GameManager::gm.get()) gm->SetAllies({gelenDizi.begin(), gelenDizi.end()});
}

}  // namespace game
