#pragma once
// The scripted server of the tests: a real NetworkServer in a world of its
// own that accepts the client over any transport, spawns its ship with
// chosen field values, answers requests by handler, sends owner replies,
// broadcasts and deltas, and can fall silent or drop the connection. It
// speaks the same wire through the same registry as the client.
#include <functional>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/scene.h"
#include "net/network_server.h"
#include "testing/gate_transport.h"
#include "testing/world.h"

namespace testkit {

class ScriptedServer {
 public:
  // `build` gives the server's world the templates and scene objects the
  // client's world has.
  ScriptedServer(std::unique_ptr<net::Transport> transport, const std::function<void(engine::Scene&)>& build);

  // Listens; with port 0 on a socket transport, on a free port.
  bool Start(uint16_t port = 0);
  uint16_t Port() const { return transport_.BoundPort(); }
  engine::Scene& scene() { return scene_; }
  net::NetworkServer& server() { return server_; }

  // Each client that asks for its player object gets a ship from the
  // template; `prepare` sets its values before it is spawned, so the client
  // receives them in the ship's full state.
  void SpawnShipsFrom(std::string templateName, std::function<void(engine::GameObject&)> prepare = {});
  // The i-th live connection, in the order they came, and its ship.
  net::NetworkConnection* Connection(size_t i = 0) const;
  template <class T>
  T* Ship(size_t i = 0) const {
    auto* connection = Connection(i);
    auto* identity = connection ? connection->identity() : nullptr;
    return identity ? identity->GetComponent<T>() : nullptr;
  }

  template <auto M, class F>
  void Answer(F handler) {
    server_.OnRequest<M>(std::move(handler));
  }
  bool Answers(uint16_t callId) const { return server_.Answers(callId); }
  template <auto M, class... A>
  void Reply(net::NetworkBehaviour& on, A&&... args) {
    server_.SendOwnerReply<M>(on, std::forward<A>(args)...);
  }
  template <auto M, class... A>
  void Broadcast(net::NetworkBehaviour& on, A&&... args) {
    server_.SendBroadcast<M>(on, std::forward<A>(args)...);
  }

  // While silent nothing leaves the server: no replies, no deltas, no
  // answers to pings. Connections stay up.
  void FallSilent(bool silent = true) { transport_.SetClosed(silent); }
  void Drop(size_t i = 0);

  // One server frame: messages in, the world steps, deltas and replies out.
  void Frame(double dt = World::kFrame);
  // Server frames and client frames in turn until `done` holds; over real
  // sockets each round leaves the kernel a millisecond. False at the cap.
  bool RunUntil(World& client, const std::function<bool()>& done, int maxFrames = 3000);
  // A number of frames on both sides, as time passes.
  void RunFrames(World& client, int frames);

 private:
  engine::ManualClock clock_;
  engine::Scene scene_{clock_};
  GateTransport transport_;
  net::NetworkServer server_;
  std::vector<net::ConnectionId> order_;
};

}  // namespace testkit
