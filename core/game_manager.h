#pragma once
// The game-wide controller as a networked scene object: the wire class its
// broadcasts arrive on. The controller's start-up, frame loop and shared
// fields are added by their features.
#include <string_view>

#include "net/remote_calls.h"

namespace game {

class GameManager : public net::NetworkBehaviour {
 public:
  GameManager();

  std::string_view WireClass() const override { return "GameManager"; }
  static void RegisterCalls(net::RemoteCalls calls);
};

}  // namespace game
