#pragma once
// The fleets allied with the player's fleet, which the name plates of other
// ships read: a feature component of every ship object, under the wire
// class "Player".
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class FleetAllies : public engine::Component {
 public:
  static void RegisterCalls(net::RemoteCalls& calls);

  // Owner reply: the allied fleet ids, replacing the list.
  void KlanDiplomasiOyuncuyaEkleme(const std::vector<int32_t>& gelenDizi);
};

}  // namespace game
