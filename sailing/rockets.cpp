#include "sailing/rockets.h"

#include "core/feature_requests.h"

namespace game {

void ShipRockets::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipRockets::RoketAtSunucu>("Player", "RoketAtSunucu");
}

void ShipRockets::RoketAtSunucu(engine::Ref<engine::GameObject> Hedef) {
  SendOnShip<&ShipRockets::RoketAtSunucu>(*this, Hedef);
}

}  // namespace game
