#pragma once
// Requests that a feature component of the ship sends: they go out on the
// ship's Player component, the networked component the wire knows.
#include <utility>

#include "core/player.h"
#include "net/network_client.h"

namespace game {

template <auto M, class... A>
void SendOnShip(const engine::Component& feature, A&&... args) {
  if (Player* ship = feature.GetComponent<Player>()) net::SendRequest<M>(*ship, std::forward<A>(args)...);
}

}  // namespace game
