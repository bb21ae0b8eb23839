#pragma once
// The ship's combat values as the server computes them from its equipment
// and skills: a feature component of every ship object, under the wire
// class "Player".
#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class ShipStats : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Owner reply: the cannon interval in seconds, the range in world units
  // and the hit chance.
  void OyunucununEnvarterVerileriniSunucudaGuncelleYetenekVeriSonucu(float gelenSaldiriHizi, float gelenMenzil,
                                                                     float gelenVurusIhtimali);
};

}  // namespace game
