#pragma once
// The signed-in ship of a request, and every signed-in ship on a ready
// connection, for the server halves that reach all players.
#include "core/player.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "tools/standin/standin_server.h"

namespace standin {

// The ship of the object a request came on, once it has signed in.
inline game::Player* SignedInPlayer(engine::Component& part) {
  auto* player = part.GetComponent<game::Player>();
  return player && player->GirisYapildi ? player : nullptr;
}

template <class F>
void StandinServer::EachSignedIn(F each) const {
  for (size_t i = 0; auto* connection = server_->Connection(i); ++i) {
    auto* identity = connection->identity();
    auto* player = identity ? identity->GetComponent<game::Player>() : nullptr;
    if (player && player->GirisYapildi && connection->isReady()) each(*connection, *player);
  }
}

}  // namespace standin
