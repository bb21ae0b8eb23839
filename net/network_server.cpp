/*
 * Keeps one scene's networked objects in step with its clients. Spawn gives an object a net id,
 * records it in spawned_ and sends its full state to the ready connections. After that, Flush once
 * a frame turns changed fields into deltas and hands every connection's queued frames to the
 * transport. Removal goes through Unspawn, which wipes the id and the links that Spawn set.
 * Spawning is refused until Start has run, and Stop undoes both the connections and the spawned
 * objects.
 */
#include "net/network_server.h"

#include "engine/game_object.h"

namespace net {
namespace {

// A function-local static is built on first use, so a server constructed during static
// initialisation still finds a live map.
std::map<const engine::Scene*, NetworkServer*>& Servers() {
  static std::map<const engine::Scene*, NetworkServer*> servers;
  return servers;
}

// Walks depth first and lists a parent before its children, so parents get the lower net ids.
// Objects with scene id 0 are passed over, but their children are still searched.
void CollectSceneIdentities(engine::Transform& t, std::vector<NetworkIdentity*>& out) {
  auto* identity = t.gameObject().GetComponent<NetworkIdentity>();
  if (identity && identity->sceneId() != 0) out.push_back(identity);
  for (engine::Transform* child : t.children()) CollectSceneIdentities(*child, out);
}

}  // namespace

NetworkServer::NetworkServer(engine::Scene& scene, Transport& transport, RemoteCallRegistry& registry)
    : scene_(scene), transport_(transport), registry_(registry) {
  Servers()[&scene_] = this;
  // The callbacks capture this, which is why the destructor replaces them with empty ones.
  transport_.SetServerCallbacks({
      .connected = [this](ConnectionId id) { TransportConnected(id); },
      .data = [this](ConnectionId id, std::span<const uint8_t> frame) { TransportData(id, frame); },
      .disconnected = [this](ConnectionId id) { TransportDisconnected(id); },
  });
}

NetworkServer::~NetworkServer() {
  Stop();
  transport_.SetServerCallbacks({});
  Servers().erase(&scene_);
}

NetworkServer* NetworkServer::ForScene(const engine::Scene& scene) {
  const auto found = Servers().find(&scene);
  return found == Servers().end() ? nullptr : found->second;
}

bool NetworkServer::Start() {
  if (active_) return true;
  if (!transport_.ServerStart()) return false;
  // Must be set before the loop below, because Spawn refuses while active_ is false.
  active_ = true;
  std::vector<NetworkIdentity*> sceneObjects;
  for (engine::GameObject* root : scene_.RootObjects()) CollectSceneIdentities(root->transform(), sceneObjects);
  for (NetworkIdentity* identity : sceneObjects) Spawn(*identity, "");
  return true;
}

void NetworkServer::Stop() {
  if (!active_) return;
  transport_.ServerStop();
  connections_.clear();
  // Unspawn erases from spawned_, so the loop walks a moved-out copy whose iterators stay valid.
  // The connections are already gone, so no destroy messages are sent. nextNetId_ is left alone,
  // so ids carry on rising after a restart.
  auto spawned = std::move(spawned_);
  spawned_.clear();
  for (auto& [id, ref] : spawned) {
    NetworkIdentity* identity = ref.get();
    if (!identity) continue;
    const bool sceneObject = identity->sceneId() != 0;
    Unspawn(*identity);
    if (!sceneObject) engine::Destroy(&identity->gameObject());
  }
  active_ = false;
}

std::vector<NetworkConnection*> NetworkServer::Connections() const {
  std::vector<NetworkConnection*> all;
  for (const auto& [id, connection] : connections_) all.push_back(connection.get());
  return all;
}

NetworkConnection* NetworkServer::Connection(ConnectionId id) const {
  const auto found = connections_.find(id);
  return found == connections_.end() ? nullptr : found->second.get();
}

// Null for an unknown id, and also when the object is gone but its entry remains.
NetworkIdentity* NetworkServer::FindSpawned(uint32_t netId) const {
  const auto found = spawned_.find(netId);
  return found == spawned_.end() ? nullptr : found->second.get();
}

CallContext NetworkServer::Context(NetworkConnection* from) const {
  return {.clientActive = false, .serverActive = true, .connection = from, .spawned = this};
}

NetworkIdentity* NetworkServer::Instantiate(std::string_view templateName, engine::Vector3 position,
                                            NetworkConnection* owner) {
  engine::GameObject* object = scene_.Instantiate(templateName, position);
  auto* identity = object ? object->GetComponent<NetworkIdentity>() : nullptr;
  if (!identity) {
    engine::Log::Error("Template \"" + std::string(templateName) + "\" makes no networked object.");
    if (object) engine::Destroy(object);
    return nullptr;
  }
  return Spawn(*identity, templateName, owner) ? identity : nullptr;
}

bool NetworkServer::Spawn(NetworkIdentity& identity, std::string_view templateName, NetworkConnection* owner) {
  if (!active_) {
    engine::Log::Warning("Spawn refused: the server is not running.");
    return false;
  }
  // An object that already has an id keeps its owner and template name; the call still reports
  // success.
  if (identity.netId_ != 0) return true;
  identity.netId_ = nextNetId_++;
  identity.server_ = this;
  identity.owner_ = owner;
  identity.templateName_ = templateName;
  // The spawn carries the full state, so changes made before it need not go out again as a delta.
  for (NetworkBehaviour* behaviour : identity.Behaviours()) behaviour->ClearDirty();
  spawned_[identity.netId_] = &identity;
  for (auto& [id, connection] : connections_) {
    if (connection->isReady()) SendSpawn(*connection, identity);
  }
  return true;
}

// The state is one sized block per behaviour, in Behaviours() order. The two ownership flags are
// worked out for this recipient, so player_ and owner_ must be set before the call. Sending it
// again for a known object is how a client learns that those flags changed.
void NetworkServer::SendSpawn(NetworkConnection& to, NetworkIdentity& identity) {
  NetworkWriter state;
  NetworkWriter block;
  for (NetworkBehaviour* behaviour : identity.Behaviours()) {
    block.Reset();
    behaviour->WriteFullState(block);
    state.WriteBytesWithSize(block.Data());
  }
  to.Send(SpawnMessage{
      .netId = identity.netId_,
      .sceneId = identity.sceneId(),
      .templateName = identity.templateName_,
      .isLocalPlayer = to.identity() == &identity,
      .isOwner = identity.owner_ == &to,
      .position = identity.transform().position(),
      .state = state.Data(),
  });
}

void NetworkServer::SendToReady(const Message& message) {
  for (auto& [id, connection] : connections_) {
    if (connection->isReady()) connection->Send(message);
  }
}

// Sends nothing. A caller that wants clients told must send the destroy message first, since
// netId_ becomes 0 here.
void NetworkServer::Unspawn(NetworkIdentity& identity) {
  spawned_.erase(identity.netId_);
  for (auto& [id, connection] : connections_) {
    if (connection->player_.get() == &identity) connection->player_.reset();
  }
  identity.netId_ = 0;
  identity.server_ = nullptr;
  identity.owner_ = nullptr;
}

void NetworkServer::Destroy(NetworkIdentity& identity) {
  if (identity.server_ != this) return;
  SendToReady(DestroyMessage{identity.netId_});
  const bool sceneObject = identity.sceneId() != 0;
  Unspawn(identity);
  if (!sceneObject) engine::Destroy(&identity.gameObject());
}

// An object destroyed by server code without Destroy() still leaves the
// clients.
void NetworkServer::Forget(NetworkIdentity& identity) {
  // Ids start at 1, so an object that Unspawn has reset to 0 is not found and no second destroy
  // message goes out.
  if (FindSpawned(identity.netId_) != &identity) return;
  SendToReady(DestroyMessage{identity.netId_});
  Unspawn(identity);
}

void NetworkServer::Flush() {
  if (!active_) return;
  SendDeltas();
  // Disconnect erases from connections_, so the ids are gathered first. Each is looked up again
  // because a disconnect handler may have removed others meanwhile.
  std::vector<ConnectionId> overflowed;
  for (auto& [id, connection] : connections_) {
    for (const auto& frame : connection->TakeFrames()) transport_.ServerSend(id, frame);
    if (connection->overflowed()) overflowed.push_back(id);
  }
  for (const ConnectionId id : overflowed) {
    if (NetworkConnection* connection = Connection(id)) Disconnect(*connection);
  }
}

// A delta is a run of entries, each a behaviour's index byte and its sized block. If only the
// third behaviour changed, the delta is the byte 2 and one block. Dirty marks are cleared even
// with no client ready, because a later client gets the full state.
void NetworkServer::SendDeltas() {
  NetworkWriter delta;
  NetworkWriter block;
  for (auto& [netId, ref] : spawned_) {
    NetworkIdentity* identity = ref.get();
    if (!identity) continue;
    delta.Reset();
    const auto behaviours = identity->Behaviours();
    for (size_t i = 0; i < behaviours.size(); ++i) {
      if (behaviours[i]->DirtyMask() == 0) continue;
      block.Reset();
      behaviours[i]->WriteDelta(block);
      behaviours[i]->ClearDirty();
      delta.WriteByte(static_cast<uint8_t>(i));
      delta.WriteBytesWithSize(block.Data());
    }
    if (delta.Size() > 0) SendToReady(StateMessage{.netId = netId, .delta = delta.Data()});
  }
}

}  // namespace net
