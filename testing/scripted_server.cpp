/*
 * Runs a real server and its own scene beside a client World, one frame of each in turn on the
 * calling thread. Ids go into order_ as connections arrive, and Connection looks them up on the
 * server again at each call, so Ship and Drop count only connections the server still finds.
 * Handlers set through SpawnShipsFrom decide what a joining client gets.
 */
#include "testing/scripted_server.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "net/network_identity.h"

namespace testkit {

ScriptedServer::ScriptedServer(std::unique_ptr<net::Transport> transport,
                               const std::function<void(engine::Scene&)>& build)
    : transport_(std::move(transport)), server_(scene_, transport_) {
  build(scene_);
  server_.onConnected = [this](net::NetworkConnection& c) { order_.push_back(c.id()); };
}

bool ScriptedServer::Start(uint16_t port) {
  transport_.SetPort(port);
  return server_.Start();
}

void ScriptedServer::SpawnShipsFrom(std::string templateName, std::function<void(engine::GameObject&)> prepare) {
  server_.onAddPlayer = [this, templateName, prepare](net::NetworkConnection& connection) {
    engine::GameObject* ship = scene_.Instantiate(templateName, {});
    // A failed Instantiate and a ship without an identity end alike: nothing is spawned for the
    // connection.
    auto* identity = ship ? ship->GetComponent<net::NetworkIdentity>() : nullptr;
    if (!identity) return;
    if (prepare) prepare(*ship);
    server_.SpawnAsPlayer(connection, *identity, templateName);
  };
}

net::NetworkConnection* ScriptedServer::Connection(size_t i) const {
  std::vector<net::NetworkConnection*> live;
  // Ids the server no longer finds stay in order_ but are skipped: with three arrivals and the
  // second gone, index 1 is the third.
  for (net::ConnectionId id : order_) {
    if (auto* c = server_.Connection(id)) live.push_back(c);
  }
  return i < live.size() ? live[i] : nullptr;
}

void ScriptedServer::Drop(size_t i) {
  if (auto* connection = Connection(i)) server_.Disconnect(*connection);
}

void ScriptedServer::Frame(double dt) {
  // The clock moves first, so messages and the scene step share one time; the flush comes last, so
  // changes from both leave in this frame.
  clock_.Advance(dt);
  server_.Poll();
  scene_.Step(dt);
  server_.Flush();
}

bool ScriptedServer::RunUntil(World& client, const std::function<bool()>& done, int maxFrames) {
  const bool sockets = transport_.Name() != "memory";
  for (int i = 0; i < maxFrames; ++i) {
    Frame();
    client.Step();
    // Tested after both sides have moved, so one round runs even if it held before.
    if (done()) return true;
    if (sockets) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void ScriptedServer::RunFrames(World& client, int frames) {
  for (int i = 0; i < frames; ++i) {
    Frame();
    client.Step();
  }
}

}  // namespace testkit
