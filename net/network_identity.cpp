/*
 * Resolves component indices against the components the object has at that moment, and tells the
 * server and client it belongs to when it is destroyed.
 */
#include "net/network_identity.h"

#include "engine/game_object.h"
#include "net/network_behaviour.h"
#include "net/network_client.h"
#include "net/network_server.h"

namespace net {

std::vector<NetworkBehaviour*> NetworkIdentity::Behaviours() const {
  return gameObject().GetComponents<NetworkBehaviour>();
}

NetworkBehaviour* NetworkIdentity::BehaviourAt(size_t index) const {
  const auto all = Behaviours();
  // An index past the list gives null, which callers must test.
  return index < all.size() ? all[index] : nullptr;
}

void NetworkIdentity::OnDestroy() {
  if (server_) server_->Forget(*this);
  if (client_) client_->Forget(*this);
}

}  // namespace net
