/*
 * Carries traffic between the transport and the server's objects. Poll drives the transport, whose
 * callbacks create connections, end them, or bring in frames that are parsed and dispatched
 * message by message. Calls from clients are checked against the object, the registry and the
 * ownership rule before a handler or the entry's invoker runs. Calls to clients all leave through
 * SendCall, which queues them on connections until Flush. Handling a message can destroy its
 * connection, so the code looks connections up by id again where that matters.
 */
#include "engine/log.h"
#include "net/network_server.h"

namespace net {

void NetworkServer::Poll() { transport_.Poll(); }

void NetworkServer::TransportConnected(ConnectionId id) {
  // An id that is already in the map gets a fresh connection in place of the old one. It receives
  // no spawns until its ready message arrives.
  auto& connection = connections_[id];
  connection = std::make_unique<NetworkConnection>(id);
  connection->lastMessageTime_ = scene_.time().timeAsDouble();
  if (onConnected) onConnected(*connection);
}

void NetworkServer::TransportDisconnected(ConnectionId id) {
  // A loss reported after Disconnect finds no entry and does nothing.
  if (NetworkConnection* connection = Connection(id)) Lost(*connection);
}

void NetworkServer::Disconnect(NetworkConnection& connection) {
  // Copied first, since Lost destroys the connection object. Frames already queued are sent before
  // the transport closes the link.
  const ConnectionId id = connection.id();
  for (const auto& frame : connection.TakeFrames()) transport_.ServerSend(id, frame);
  transport_.ServerDisconnect(id);
  Lost(connection);
}

void NetworkServer::Lost(NetworkConnection& connection) {
  const ConnectionId id = connection.id();
  if (onDisconnected) {
    onDisconnected(connection);
  } else {
    DestroyOwnedObjects(connection);
  }
  // Objects that the handler kept alive must drop their owner pointer before the erase below frees
  // the connection, or it would dangle.
  for (auto& [netId, ref] : spawned_) {
    if (ref && ref->owner_ == &connection) ref->owner_ = nullptr;
  }
  connections_.erase(id);
}

void NetworkServer::TransportData(ConnectionId id, std::span<const uint8_t> frame) {
  NetworkConnection* connection = Connection(id);
  if (!connection) return;
  std::string error;
  // The whole frame is parsed before anything is handled, so a malformed frame has no effect
  // beyond closing its connection.
  auto messages = ParseFrame(frame, error);
  if (!messages) {
    engine::Log::Error("Connection " + std::to_string(id) + " sent a malformed frame (" + error +
                       "); disconnecting it.");
    Disconnect(*connection);
    return;
  }
  for (const auto& message : *messages) {
    // The previous message may have led to a disconnect, so the pointer is fetched anew for each
    // one.
    connection = Connection(id);
    if (!connection) return;
    connection->lastMessageTime_ = scene_.time().timeAsDouble();
    Handle(*connection, message);
  }
}

void NetworkServer::Handle(NetworkConnection& from, const Message& message) {
  if (std::holds_alternative<ReadyMessage>(message)) return HandleReady(from);
  if (std::holds_alternative<AddPlayerMessage>(message)) return HandleAddPlayer(from);
  if (const auto* call = std::get_if<RemoteCallMessage>(&message)) return HandleCall(from, *call);
  if (const auto* ping = std::get_if<PingMessage>(&message)) {
    // Echoes the client's own time, so the client can measure the round trip without comparing
    // clocks.
    from.Send(PongMessage{ping->clientTime});
    return;
  }
  engine::Log::Error("Connection " + std::to_string(from.id()) + " sent a message only a server sends; "
                     "disconnecting it.");
  Disconnect(from);
}

void NetworkServer::HandleReady(NetworkConnection& from) {
  // A repeated ready message must not spawn everything a second time.
  if (from.ready_) return;
  from.ready_ = true;
  for (auto& [netId, ref] : spawned_) {
    if (ref) SendSpawn(from, *ref);
  }
}

void NetworkServer::HandleAddPlayer(NetworkConnection& from) {
  if (from.identity()) {
    engine::Log::Warning("Connection " + std::to_string(from.id()) + " already has a player object.");
    return;
  }
  if (onAddPlayer) {
    onAddPlayer(from);
    return;
  }
  // A ready client gets two spawns here: Instantiate sends one marked as owned, then
  // AddPlayerForConnection sends one marked as local player too. A client not yet ready gets a
  // single spawn with both marks from HandleReady.
  if (NetworkIdentity* player = Instantiate(playerTemplate, {}, &from)) AddPlayerForConnection(from, *player);
}

void NetworkServer::HandleCall(NetworkConnection& from, const RemoteCallMessage& m) {
  NetworkIdentity* identity = FindSpawned(m.netId);
  NetworkBehaviour* behaviour = identity ? identity->BehaviourAt(m.componentIndex) : nullptr;
  const CallEntry* entry = registry_.Find(m.callId);
  const std::string where = "Remote call " + std::to_string(m.callId) + " from connection " + std::to_string(from.id());
  if (!behaviour || !entry) {
    engine::Log::Warning(where + " dropped: " + (!behaviour ? "no such object or component." : "unknown call id."));
    return;
  }
  // The handler and invoker expect the class that registered the call, so a component of another
  // class is turned away first.
  if (behaviour->WireClass() != entry->className) {
    engine::Log::Warning(where + " dropped: " + entry->className + "::" + entry->method + " on a " +
                         std::string(behaviour->WireClass()) + ".");
    return;
  }
  NetworkReader reader(m.payload);
  if (entry->kind == CallKind::Request && entry->requiresOwnership && identity->owner_ != &from) {
    engine::Log::Warning(where + " dropped: " + entry->method + " on an object the connection does not own.");
    return;
  }
  const auto handler = handlers_.find(m.callId);
  // An attached handler takes the place of the invoker. Calls of other kinds go to the invoker
  // even when they come from a client.
  if (entry->kind == CallKind::Request && handler != handlers_.end()) {
    handler->second(from, *behaviour, *entry, reader, Context(&from));
    return;
  }
  entry->invoker(*entry, *behaviour, reader, Context(&from));
}

void NetworkServer::SendCall(NetworkBehaviour& on, const CallEntry* call, const NetworkWriter& arguments,
                             NetworkConnection* to, bool toAll) {
  if (!call) {
    engine::Log::Error("A reply was sent whose call is not registered.");
    return;
  }
  const std::string name = (toAll ? "Broadcast " : "Owner reply ") + call->method;
  // A failed writer holds incomplete arguments, so the call is dropped whole and no part of it is
  // queued.
  if (arguments.Failed()) {
    engine::Log::Error(name + " abandoned: " + arguments.Error() + ".");
    return;
  }
  const int index = on.ComponentIndex();
  if (!active_ || on.netId() == 0 || index < 0) {
    engine::Log::Warning(name + " not sent: the server is not running or the object is not spawned.");
    return;
  }
  if (!toAll && !to) {
    engine::Log::Warning(name + " not sent: the object has no owner.");
    return;
  }
  const RemoteCallMessage message{
      .netId = on.netId(),
      .componentIndex = static_cast<uint8_t>(index),
      .callId = call->callId(),
      .payload = arguments.Data(),
  };
  if (toAll) {
    SendToReady(message);
  } else {
    to->Send(message);
  }
}

}  // namespace net
