/*
 * Runs the client end of a connection for one scene. Connect starts it, transport callbacks
 * delivered by Poll create or end connection_, and Flush passes its waiting frames to the
 * transport. Stop and a lost link both end in TransportDisconnected, which cleans up the spawned
 * objects. active_ makes sure that this happens once per connection.
 */
#include "net/network_client.h"

#include "engine/log.h"

namespace net {
namespace {

std::map<const engine::Scene*, NetworkClient*>& Clients() {
  static std::map<const engine::Scene*, NetworkClient*> clients;
  return clients;
}

}  // namespace

NetworkClient::NetworkClient(engine::Scene& scene, Transport& transport, RemoteCallRegistry& registry)
    : scene_(scene), transport_(transport), registry_(registry) {
  Clients()[&scene_] = this;
  transport_.SetClientCallbacks({
      .connected = [this] { TransportConnected(); },
      .data = [this](std::span<const uint8_t> frame) { TransportData(frame); },
      .disconnected = [this] { TransportDisconnected(); },
  });
}

NetworkClient::~NetworkClient() {
  // The callbacks hold this, so they go first; the disconnect below then cannot reach a client
  // being destroyed, and onDisconnected is not called.
  transport_.SetClientCallbacks({});
  transport_.ClientDisconnect();
  CleanUp();
  Clients().erase(&scene_);
}

NetworkClient* NetworkClient::ForScene(const engine::Scene& scene) {
  const auto found = Clients().find(&scene);
  return found == Clients().end() ? nullptr : found->second;
}

void NetworkClient::Connect(std::string_view address) {
  if (active_) Stop();
  // Set before the transport connects, because TransportConnected ignores a report while inactive.
  active_ = true;
  transport_.ClientConnect(address);
}

void NetworkClient::Stop() {
  if (!active_) return;
  transport_.ClientDisconnect();
  // Called directly, so the cleanup does not wait for the transport. If the transport reported it
  // already, active_ is false and this does nothing.
  TransportDisconnected();
}

void NetworkClient::TransportConnected() {
  if (!active_) return;
  connection_ = std::make_unique<NetworkConnection>(0);
  connection_->lastMessageTime_ = scene_.time().timeAsDouble();
  // Set back one interval, so the first Poll after connecting sends a ping.
  lastPing_ = scene_.time().realtimeAsDouble() - kPingInterval;
  if (onConnected) onConnected();
}

void NetworkClient::TransportDisconnected() {
  if (!active_) return;
  active_ = false;
  CleanUp();
  connection_.reset();
  // Runs last, when the old connection is gone, so the handler can call Connect again.
  if (onDisconnected) onDisconnected();
}

void NetworkClient::Fail(const std::string& why) {
  engine::Log::Error("Closing the connection to the server: " + why + ".");
  Stop();
}

void NetworkClient::Ready() {
  if (!connection_) return;
  connection_->ready_ = true;
  connection_->Send(ReadyMessage{});
}

void NetworkClient::AddPlayer() {
  if (connection_) connection_->Send(AddPlayerMessage{});
}

void NetworkClient::Poll() {
  transport_.Poll();
  // Tested after the transport's Poll, whose callbacks can create or drop the connection.
  if (!connection_) return;
  const double now = scene_.time().realtimeAsDouble();
  if (now - lastPing_ >= kPingInterval) {
    lastPing_ = now;
    connection_->Send(PingMessage{now});
  }
}

void NetworkClient::Flush() {
  if (!connection_) return;
  for (const auto& frame : connection_->TakeFrames()) transport_.ClientSend(frame);
}

NetworkIdentity* NetworkClient::FindSpawned(uint32_t netId) const {
  const auto found = spawned_.find(netId);
  return found == spawned_.end() ? nullptr : found->second.get();
}

CallContext NetworkClient::Context() const {
  return {.clientActive = true, .serverActive = false, .connection = connection_.get(), .spawned = this};
}

// The entry is erased only if it still points to this identity, since the id may by now belong to
// another object.
void NetworkClient::Forget(NetworkIdentity& identity) {
  const auto found = spawned_.find(identity.netId_);
  if (found != spawned_.end() && found->second.get() == &identity) spawned_.erase(found);
  identity.client_ = nullptr;
}

void NetworkClient::Unspawn(NetworkIdentity& identity) {
  // Erased before netId_ is set to 0, because the id is the key.
  spawned_.erase(identity.netId_);
  identity.client_ = nullptr;
  identity.netId_ = 0;
  identity.isLocalPlayer_ = false;
  identity.isOwned_ = false;
  if (localPlayer_.get() == &identity) localPlayer_.reset();
}

// Objects made from templates go with the connection; scene objects stay
// and wait for the next connection to spawn them again.
void NetworkClient::CleanUp() {
  // The map is moved out because Unspawn erases from spawned_, which would break a loop over it.
  auto spawned = std::move(spawned_);
  spawned_.clear();
  for (auto& [id, ref] : spawned) {
    NetworkIdentity* identity = ref.get();
    if (!identity) continue;
    const bool sceneObject = identity->sceneId_ != 0;
    // Unspawn comes before Destroy, so the object no longer refers to this client when it is
    // destroyed.
    Unspawn(*identity);
    if (!sceneObject) engine::Destroy(&identity->gameObject());
  }
  localPlayer_.reset();
}

}  // namespace net
