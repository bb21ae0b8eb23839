#pragma once
// Rockets of the local ship: the request that fires one at a target. The
// automatic rocket check of the cannon's per-frame step sends it too.
#include "engine/component.h"
#include "engine/ref.h"
#include "net/remote_calls.h"

namespace engine {
class GameObject;
}

namespace game {

// A feature component of every ship object.
class ShipRockets : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Request; its body is the server's.
  void RoketAtSunucu(engine::Ref<engine::GameObject> Hedef);
};

}  // namespace game
