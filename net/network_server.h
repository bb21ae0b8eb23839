#pragma once
// The server half of the layer: the connections of its clients, the objects
// it spawns to them, their synchronised fields, and the calls it answers and
// sends. One server per scene; the client program never starts one, the
// scripted test server does.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "net/network_connection.h"
#include "net/remote_calls.h"
#include "net/spawned_objects.h"
#include "net/writer_pool.h"

namespace net {

class NetworkServer final : public SpawnedObjects {
 public:
  NetworkServer(engine::Scene& scene, Transport& transport,
                RemoteCallRegistry& registry = RemoteCallRegistry::Global());
  ~NetworkServer();
  NetworkServer(const NetworkServer&) = delete;
  NetworkServer& operator=(const NetworkServer&) = delete;

  static NetworkServer* ForScene(const engine::Scene& scene);

  // Listens, and spawns every networked scene object (those with a scene id).
  bool Start();
  void Stop();
  bool active() const { return active_; }

  std::vector<NetworkConnection*> Connections() const;
  NetworkConnection* Connection(ConnectionId id) const;

  // Makes an object from a template and spawns it to every ready client.
  NetworkIdentity* Instantiate(std::string_view templateName, engine::Vector3 position,
                               NetworkConnection* owner = nullptr);
  // Spawns an existing object: the name is the template clients make it from.
  bool Spawn(NetworkIdentity& identity, std::string_view templateName, NetworkConnection* owner = nullptr);
  // Removes the object on every client and destroys it here; a scene object
  // is only unspawned.
  void Destroy(NetworkIdentity& identity);

  // The template of a connection's player object, made on its add-player
  // message unless onAddPlayer does something else.
  std::string playerTemplate;
  bool AddPlayerForConnection(NetworkConnection& connection, NetworkIdentity& player);
  // Spawns a new object as the connection's player, so that its owner
  // meets it as its local player in the very first spawn, before any of
  // its change handlers run.
  bool SpawnAsPlayer(NetworkConnection& connection, NetworkIdentity& player, std::string_view templateName);
  // Gives the connection `player` as its player object; the one it had is
  // destroyed when `destroyOld` is set.
  bool ReplacePlayerForConnection(NetworkConnection& connection, NetworkIdentity& player, bool destroyOld);
  // Detaches the player object from its connection; the object lives on.
  void RemovePlayerForConnection(NetworkConnection& connection);
  // The layer's default for a lost connection: its player object and every
  // object it owns are destroyed.
  void DestroyOwnedObjects(NetworkConnection& connection);
  // Closes the connection from this side; handled as a loss.
  void Disconnect(NetworkConnection& connection);

  // A handler answers request M in place of the empty client body; it gets
  // the sending connection, the object's component and the arguments.
  template <auto M, class F>
  void OnRequest(F handler);
  // A handler answers the request with this call id.
  bool Answers(uint16_t callId) const { return handlers_.contains(callId); }

  // Owner reply: to the object's owner, or to the connection given as the
  // call's explicit connection parameter.
  template <auto M, class... A>
  void SendOwnerReply(NetworkBehaviour& on, A&&... args);
  // Broadcast: to every ready client.
  template <auto M, class... A>
  void SendBroadcast(NetworkBehaviour& on, A&&... args);
  // A broadcast call delivered to one connection only, where the server
  // chooses who hears it.
  template <auto M, class... A>
  void SendBroadcastTo(NetworkConnection& to, NetworkBehaviour& on, A&&... args);

  // Once a frame: the transport moves and arrived messages are handled.
  void Poll();
  // Then deltas of changed fields go out, and every connection's batch.
  void Flush();

  NetworkIdentity* FindSpawned(uint32_t netId) const override;

  std::function<void(NetworkConnection&)> onConnected;
  // Replaces the default handling of a lost connection (DestroyOwnedObjects).
  std::function<void(NetworkConnection&)> onDisconnected;
  std::function<void(NetworkConnection&)> onAddPlayer;

 private:
  friend class NetworkIdentity;
  using RequestHandler =
      std::function<void(NetworkConnection&, NetworkBehaviour&, const CallEntry&, NetworkReader&, const CallContext&)>;

  void Forget(NetworkIdentity& identity);
  void TransportConnected(ConnectionId id);
  void TransportData(ConnectionId id, std::span<const uint8_t> frame);
  void TransportDisconnected(ConnectionId id);
  void Lost(NetworkConnection& connection);
  void Handle(NetworkConnection& from, const Message& message);
  void HandleReady(NetworkConnection& from);
  void HandleAddPlayer(NetworkConnection& from);
  void HandleCall(NetworkConnection& from, const RemoteCallMessage& m);
  void SendSpawn(NetworkConnection& to, NetworkIdentity& identity);
  void SendToReady(const Message& message);
  void SendDeltas();
  void SendCall(NetworkBehaviour& on, const CallEntry* call, const NetworkWriter& arguments, NetworkConnection* to,
                bool toAll);
  void Unspawn(NetworkIdentity& identity);
  CallContext Context(NetworkConnection* from) const;

  engine::Scene& scene_;
  Transport& transport_;
  RemoteCallRegistry& registry_;
  bool active_ = false;
  std::map<ConnectionId, std::unique_ptr<NetworkConnection>> connections_;
  std::map<uint32_t, engine::Ref<NetworkIdentity>> spawned_;
  uint32_t nextNetId_ = 1;
  std::map<uint16_t, RequestHandler> handlers_;
};

template <auto M, class F>
void NetworkServer::OnRequest(F handler) {
  using Body = typename MemberCall<decltype(M)>::Class;
  if (!CallSlot<M>::registered) {
    engine::Log::Error("A handler was attached to a request that is not registered.");
    return;
  }
  handlers_[CallSlot<M>::entry.callId()] = [handler](NetworkConnection& from, NetworkBehaviour& on,
                                                     const CallEntry& call, NetworkReader& reader,
                                                     const CallContext& context) {
    Body* body = CallBodyOwner<Body>(on);
    if (!body) {
      LogMissingBody(call, on.WireClass());
      return;
    }
    auto args = DecodeArguments<M>(reader, context);
    if (!args) {
      LogUndecodable(call, reader);
      return;
    }
    std::apply([&](auto&... a) { handler(from, *body, a...); }, *args);
  };
}

template <auto M, class... A>
void NetworkServer::SendOwnerReply(NetworkBehaviour& on, A&&... args) {
  using Params = typename MemberCall<decltype(M)>::Params;
  NetworkConnection* to = nullptr;
  if constexpr (std::tuple_size_v<Params> > 0) {
    if constexpr (std::is_same_v<std::tuple_element_t<0, Params>, NetworkConnection*>) {
      to = std::get<0>(std::forward_as_tuple(args...));
    }
  }
  if (!to && on.netIdentity()) to = on.netIdentity()->connectionToClient();
  auto writer = NetworkWriterPool::Get();
  EncodeArguments<M>(*writer, std::forward<A>(args)...);
  SendCall(on, CallSlot<M>::registered ? &CallSlot<M>::entry : nullptr, *writer, to, false);
}

template <auto M, class... A>
void NetworkServer::SendBroadcast(NetworkBehaviour& on, A&&... args) {
  auto writer = NetworkWriterPool::Get();
  EncodeArguments<M>(*writer, std::forward<A>(args)...);
  SendCall(on, CallSlot<M>::registered ? &CallSlot<M>::entry : nullptr, *writer, nullptr, true);
}

template <auto M, class... A>
void NetworkServer::SendBroadcastTo(NetworkConnection& to, NetworkBehaviour& on, A&&... args) {
  auto writer = NetworkWriterPool::Get();
  EncodeArguments<M>(*writer, std::forward<A>(args)...);
  SendCall(on, CallSlot<M>::registered ? &CallSlot<M>::entry : nullptr, *writer, &to, false);
}

}  // namespace net
