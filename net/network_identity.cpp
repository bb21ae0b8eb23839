#include "net/network_identity.h"

#include "engine/game_object.h"
#include "net/network_behaviour.h"
#include "net/network_client.h"
#include "net/network_server.h"

namespace net {

const std::vector<NetworkBehaviour*>& NetworkIdentity::Behaviours() {
  if (!behavioursKnown_) {
    behaviours_ = gameObject().GetComponents<NetworkBehaviour>();
    behavioursKnown_ = true;
  }
  return behaviours_;
}

NetworkBehaviour* NetworkIdentity::BehaviourAt(size_t index) {
  const auto& all = Behaviours();
  return index < all.size() ? all[index] : nullptr;
}

void NetworkIdentity::OnDestroy() {
  if (server_) server_->Forget(*this);
  if (client_) client_->Forget(*this);
}

}  // namespace net
