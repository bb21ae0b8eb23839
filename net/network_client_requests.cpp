/*
 * Turns a request made on a component into a remote-call message on the scene's client connection,
 * or drops it with a log line that names the reason.
 */
#include "engine/log.h"
#include "net/network_client.h"

namespace net {

void NetworkClient::SendRequest(NetworkBehaviour& on, const CallEntry& call, const NetworkWriter& arguments) {
  const std::string name = "Request " + call.method;
  if (arguments.Failed()) {
    engine::Log::Error(name + " abandoned: " + arguments.Error() + ".");
    return;
  }
  NetworkClient* client = ForScene(on.scene());
  if (!client || !client->active()) {
    engine::Log::Warning(name + " refused: no client is running.");
    return;
  }
  if (!client->ready()) {
    engine::Log::Warning(name + " refused: the client is not ready.");
    return;
  }
  // Being the local player is enough on its own; the ownership flag need not be set as well.
  if (call.requiresOwnership && !on.isLocalPlayer() && !on.isOwned()) {
    engine::Log::Error(name + " refused: the object is not owned by this client.");
    return;
  }
  if (!client->isConnected()) {
    engine::Log::Warning(name + " refused: there is no connection to the server.");
    return;
  }
  const int index = on.ComponentIndex();
  // The index is tested before it is narrowed to a byte below, where -1 would become 255.
  if (on.netId() == 0 || index < 0) {
    engine::Log::Warning(name + " refused: the object has no network id yet.");
    return;
  }
  client->connection_->Send(RemoteCallMessage{
      .netId = on.netId(),
      .componentIndex = static_cast<uint8_t>(index),
      .callId = call.callId(),
      .payload = arguments.Data(),
  });
}

}  // namespace net
