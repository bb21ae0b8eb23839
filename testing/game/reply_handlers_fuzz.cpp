// Any bytes as the arguments of any owner reply or broadcast the program
// registers, run on a started client world: the real scene, connected, with
// its ship spawned. The first two bytes pick the call and the rest is its
// payload, so a call registered later is fuzzed with no change here. No
// payload from the server may crash the client.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/remote_call_classes.h"
#include "engine/log.h"
#include "net/network_client.h"
#include "net/remote_call_registry.h"
#include "testing/game/game_fixture.h"

namespace {

struct Harness {
  Harness() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    game::RegisterRemoteCalls();
    for (const auto& entry : net::RemoteCallRegistry::Global().Entries()) {
      if (entry.IsReply()) replies.push_back(&entry);
    }
  }

  // A fresh world whenever a call has ended the link or lost the ship.
  net::NetworkClient* Client() {
    net::NetworkClient* client = fixture ? net::NetworkClient::ForScene(fixture->scene()) : nullptr;
    if (client && client->isConnected() && client->localPlayer()) return client;
    fixture.reset();
    fixture = std::make_unique<testkit::GameFixture>();
    fixture->ConnectWithShip();
    return net::NetworkClient::ForScene(fixture->scene());
  }

  // A spawned object of the call's class, or any object of it in the scene.
  net::NetworkBehaviour* Target(const net::CallEntry& entry) const {
    net::NetworkBehaviour* found = nullptr;
    for (auto* behaviour : fixture->scene().FindObjectsOfType<net::NetworkBehaviour>(true)) {
      if (behaviour->WireClass() != entry.className) continue;
      if (behaviour->netId() != 0) return behaviour;
      if (!found) found = behaviour;
    }
    return found;
  }

  std::unique_ptr<testkit::GameFixture> fixture;
  std::vector<const net::CallEntry*> replies;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed: the world must not outlive the layer's tables at exit.
  static Harness& h = *new Harness;
  if (size < 2 || h.replies.empty()) return 0;
  net::NetworkClient* client = h.Client();
  if (!client) return 0;
  const net::CallEntry& entry = *h.replies[(data[0] | (data[1] << 8)) % h.replies.size()];
  net::NetworkBehaviour* target = h.Target(entry);
  if (!target) return 0;
  net::NetworkReader reader({data + 2, size - 2});
  const net::CallContext context{.clientActive = true, .connection = client->connection(), .spawned = client};
  entry.invoker(entry, *target, reader, context);
  h.fixture->RunFrames(1);
  return 0;
}
