/*
 * Runs a server and a client manager in one process, each in a scene of its own, joined by a
 * shared in-memory hub. The managers record their hooks as they run, and the tests step both
 * scenes by hand and compare the records with the expected order.
 */
#include "net/network_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/scene.h"
#include "net/memory_transport.h"

namespace net {
namespace {

class Hull : public NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Hull"; }
};

// The overrides whose base does work still call it: without the base OnClientConnect the client
// would never ask for a player.
class RecordingManager : public NetworkManager {
 public:
  void OnServerDisconnect(NetworkConnection& connection) override {
    hooks.push_back("server disconnect");
    NetworkManager::OnServerDisconnect(connection);
  }
  void OnClientConnect() override {
    hooks.push_back("client connect");
    NetworkManager::OnClientConnect();
  }
  void OnClientDisconnect() override { hooks.push_back("client disconnect"); }
  void OnStartServer() override { hooks.push_back("server started"); }
  void OnStartClient() override { hooks.push_back("client started"); }
  std::vector<std::string> hooks;
};

struct World {
  explicit World(const std::shared_ptr<MemoryHub>& hub) {
    // Both worlds register the template, because the server creates the player from it and the
    // client needs the same name to accept the spawn.
    scene.templates().Register("Hull", [](engine::Scene& s) {
      auto* root = s.CreateObject("Hull");
      root->AddComponent<NetworkIdentity>();
      root->AddComponent<Hull>();
      return root;
    });
    scene.Load([&](engine::Scene& s) { manager = s.CreateObject("NetworkManager")->AddComponent<RecordingManager>(); });
    manager->SetTransport(std::make_unique<MemoryTransport>(hub));
    manager->playerTemplate = "Hull";
  }
  // Declared before the scene, which is constructed from it.
  engine::ManualClock clock;
  engine::Scene scene{clock};
  RecordingManager* manager = nullptr;
};

class NetworkManagerTest : public ::testing::Test {
 protected:
  // The server steps first, so what the client flushes in one round waits for the server's poll in
  // the next. Connecting and receiving a player thus take several rounds.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      server.scene.Step(1.0 / 60);
      client.scene.Step(1.0 / 60);
    }
  }
  // Declared before the worlds, whose constructors take it.
  std::shared_ptr<MemoryHub> hub = MemoryHub::Create();
  World server{hub};
  World client{hub};
};

TEST_F(NetworkManagerTest, HooksRunInTheirPlaces) {
  ASSERT_TRUE(server.manager->StartServer());
  EXPECT_EQ(NetworkManager::ForScene(client.scene), client.manager);
  client.manager->StartClient();
  Frames(3);
  // StartClient calls its hook right after Connect returns, while the connection is reported from
  // a later frame.
  EXPECT_EQ(client.manager->hooks, (std::vector<std::string>{"client started", "client connect"}));
  ASSERT_NE(client.manager->client()->localPlayer(), nullptr);
  EXPECT_TRUE(client.manager->client()->localPlayer()->isLocalPlayer());

  // A stop of our own is reported as a disconnect; the server sees a loss.
  client.manager->StopClient();
  EXPECT_FALSE(client.manager->clientActive());
  Frames(2);
  EXPECT_EQ(client.manager->hooks.back(), "client disconnect");
  EXPECT_EQ(server.manager->hooks, (std::vector<std::string>{"server started", "server disconnect"}));
  EXPECT_TRUE(server.manager->server()->Connections().empty());
}

TEST_F(NetworkManagerTest, QuittingStopsTheClient) {
  ASSERT_TRUE(server.manager->StartServer());
  client.manager->StartClient();
  Frames(3);
  client.scene.ApplicationQuit();
  // No frame is stepped after the quit: stopping must report the disconnect within the call
  // itself.
  EXPECT_FALSE(client.manager->clientActive());
  EXPECT_EQ(client.manager->hooks.back(), "client disconnect");
}

}  // namespace
}  // namespace net
