#include "sailing/repair.h"

#include "core/player.h"
#include "net/network_client.h"

namespace game {

void TamirSkillCoolDownAyarla(GameManager&, bool) {}

void GemiyiTamirEt(GameManager&) {}
void ShipRepair::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipRepair::GemiyiTamireSok>("Player", "GemiyiTamireSok");
}

void ShipRepair::GemiYak(int) {}

void ShipRepair::GecikmeliYak(int) {}

void ShipRepair::GemiBatir() {}

void ShipRepair::GemiyiTamireSok() {
  if (auto* ship = GetComponent<Player>()) net::SendRequest<&ShipRepair::GemiyiTamireSok>(*ship);
}

}  // namespace game
