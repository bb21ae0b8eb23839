#pragma once
// Makes an object networked: its network id, its owner, whether it is this
// client's local player, and the networked components it carries. Objects
// placed in the scene on both sides carry a scene id instead of a template.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"

namespace net {

class NetworkBehaviour;
class NetworkClient;
class NetworkConnection;
class NetworkServer;

class NetworkIdentity final : public engine::Component {
 public:
  uint32_t netId() const { return netId_; }
  uint64_t sceneId() const { return sceneId_; }
  void SetSceneId(uint64_t id) { sceneId_ = id; }
  const std::string& templateName() const { return templateName_; }

  bool isLocalPlayer() const { return isLocalPlayer_; }
  bool isOwned() const { return isOwned_; }
  bool isServer() const { return server_ != nullptr; }
  bool isClient() const { return client_ != nullptr; }
  NetworkServer* server() const { return server_; }
  NetworkClient* client() const { return client_; }
  // Server side: the connection that owns the object, if any.
  NetworkConnection* connectionToClient() const { return owner_; }

  // The networked components of this object, in component order; the
  // position in this list is the component index on the wire. Read afresh
  // each time, since components may come and go while the object lives.
  std::vector<NetworkBehaviour*> Behaviours() const;
  NetworkBehaviour* BehaviourAt(size_t index) const;

  void OnDestroy() override;

 private:
  friend class NetworkClient;
  friend class NetworkServer;

  uint32_t netId_ = 0;
  uint64_t sceneId_ = 0;
  std::string templateName_;
  bool isLocalPlayer_ = false;
  bool isOwned_ = false;
  NetworkServer* server_ = nullptr;
  NetworkClient* client_ = nullptr;
  NetworkConnection* owner_ = nullptr;
};

}  // namespace net
