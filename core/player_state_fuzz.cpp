// Any bytes as a ship's full state, as its delta, and as a frame from the
// server to a client that spawns ships: never a crash, whatever arrives.
#include <cstdint>
#include <memory>

#include "core/player.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/memory_transport.h"
#include "net/network_client.h"

namespace {

struct Harness {
  Harness() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    scene.templates().Register("Player", [](engine::Scene& s) {
      auto* root = s.CreateObject("Player");
      root->AddComponent<net::NetworkIdentity>();
      root->AddComponent<game::Player>();
      return root;
    });
    scene.Load([&](engine::Scene& s) {
      auto* ship = s.CreateObject("ship");
      ship->AddComponent<net::NetworkIdentity>();
      player = ship->AddComponent<game::Player>();
    });
    serverEnd.SetServerCallbacks({.connected = [this](net::ConnectionId c) { connection = c; }});
    serverEnd.ServerStart();
  }
  void Connect() {
    if (client.isConnected()) return;
    client.Connect("memory");
    serverEnd.Poll();
    client.Poll();
  }

  engine::ManualClock clock;
  engine::Scene scene{clock};
  game::Player* player = nullptr;
  std::shared_ptr<net::MemoryHub> hub = net::MemoryHub::Create();
  net::MemoryTransport serverEnd{hub};
  net::MemoryTransport clientEnd{hub};
  net::NetworkClient client{scene, clientEnd};
  net::ConnectionId connection = 0;
  int rounds = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness h;
  net::NetworkReader full({data, size});
  h.player->ReadFullState(full, {});
  net::NetworkReader delta({data, size});
  h.player->ReadDelta(delta, {});

  h.Connect();
  h.serverEnd.ServerSend(h.connection, {data, size});
  h.client.Poll();
  h.scene.Step(1.0 / 60);
  // Spawned ships are let go now and then so that memory stays flat.
  if (++h.rounds % 64 == 0) h.client.Stop();
  return 0;
}
