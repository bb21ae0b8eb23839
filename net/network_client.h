#pragma once
// The client half of the layer: one connection to the server over a
// transport, the objects the server spawned here, and the requests this
// client sends. One client per scene; the scene's objects find it.
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "net/network_connection.h"
#include "net/remote_calls.h"
#include "net/spawned_objects.h"
#include "net/writer_pool.h"

namespace net {

class NetworkClient final : public SpawnedObjects {
 public:
  static constexpr double kPingInterval = 2.0;

  NetworkClient(engine::Scene& scene, Transport& transport,
                RemoteCallRegistry& registry = RemoteCallRegistry::Global());
  ~NetworkClient();
  NetworkClient(const NetworkClient&) = delete;
  NetworkClient& operator=(const NetworkClient&) = delete;

  static NetworkClient* ForScene(const engine::Scene& scene);

  // Starts connecting to the address on the transport's port.
  void Connect(std::string_view address);
  // Ends the connection and everything spawned through it; reported to
  // onDisconnected like a loss, when the client was active.
  void Stop();

  bool active() const { return active_; }
  bool isConnected() const { return connection_ != nullptr; }
  bool ready() const { return connection_ && connection_->isReady(); }
  NetworkConnection* connection() const { return connection_.get(); }
  NetworkIdentity* localPlayer() const { return localPlayer_.get(); }
  // Game time of the last message from the server; 0 before any.
  double lastMessageTime() const { return connection_ ? connection_->lastMessageTime() : 0; }
  // Seconds of real time of the last ping's round trip; 0 before any.
  double rtt() const { return rtt_; }

  // The default on connecting: tell the server we take spawns, and ask for
  // this connection's player object.
  void Ready();
  void AddPlayer();

  // Once a frame: the transport moves, arrived messages are handled, a ping
  // goes out when due; then everything queued leaves.
  void Poll();
  void Flush();

  NetworkIdentity* FindSpawned(uint32_t netId) const override;

  std::function<void()> onConnected;
  std::function<void()> onDisconnected;

  // The networking side of a request: the refusal tests, in order, then the
  // remote-call message. Game code sends through SendRequest below.
  static void SendRequest(NetworkBehaviour& on, const CallEntry& call, const NetworkWriter& arguments);

 private:
  friend class NetworkIdentity;
  void Forget(NetworkIdentity& identity);

  void TransportConnected();
  void TransportData(std::span<const uint8_t> frame);
  void TransportDisconnected();
  void Handle(const Message& message);
  void Handle(const SpawnMessage& m);
  void Handle(const DestroyMessage& m);
  void Handle(const StateMessage& m);
  void Handle(const RemoteCallMessage& m);
  void Handle(const PongMessage& m);
  void ApplyFullState(NetworkIdentity& identity, std::span<const uint8_t> state);
  NetworkIdentity* FindSceneObject(uint64_t sceneId) const;
  void Unspawn(NetworkIdentity& identity);
  void CleanUp();
  void Fail(const std::string& why);
  CallContext Context() const;

  engine::Scene& scene_;
  Transport& transport_;
  RemoteCallRegistry& registry_;
  bool active_ = false;
  std::unique_ptr<NetworkConnection> connection_;
  std::map<uint32_t, engine::Ref<NetworkIdentity>> spawned_;
  engine::Ref<NetworkIdentity> localPlayer_;
  double lastPing_ = 0;
  double rtt_ = 0;
};

// Sends the request that member M declares, on `on`, with these arguments.
// Game code's request method is one line: SendRequest<&Player::X>(*this, a, b).
template <auto M, class... A>
void SendRequest(NetworkBehaviour& on, A&&... args) {
  if (!CallSlot<M>::registered) {
    engine::Log::Error("A request was sent whose call is not registered.");
    return;
  }
  auto writer = NetworkWriterPool::Get();
  EncodeArguments<M>(*writer, std::forward<A>(args)...);
  NetworkClient::SendRequest(on, CallSlot<M>::entry, *writer);
}

}  // namespace net
