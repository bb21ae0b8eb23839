#include "tools/standin/standin_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/game_manager.h"
#include "core/player.h"
#include "net/network_manager.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"
#include "scene/core.h"
#include "testing/world.h"

namespace standin {
namespace {

// A client on the real scene, connecting to the stand-in over a real
// loopback socket.
class StandinServerTest : public testing::TestWithParam<const char*> {
 protected:
  StandinServerTest() : server(Accounts{}, {"127.0.0.1", 0}, {"127.0.0.1", 0}) {}

  void Connect() {
    ASSERT_TRUE(server.Start());
    client.Load([this](engine::Scene& s) {
      game::RegisterCoreTemplates(s);
      game::SceneBuilder b(s);
      game::BuildCoreScene(b);
      manager = &b.Add<net::NetworkManager>("NetworkManager", nullptr);
    });
    const bool tcp = std::string_view(GetParam()) == "tcp";
    std::unique_ptr<net::Transport> transport;
    if (tcp) {
      transport = std::make_unique<net::TcpTransport>();
    } else {
      transport = std::make_unique<net::UdpTransport>();
    }
    transport->SetPort(tcp ? server.TcpPort() : server.UdpPort());
    manager->networkAddress = "127.0.0.1";
    manager->SetTransport(std::move(transport));
    manager->StartClient();
    ASSERT_TRUE(RunUntil([] { return game::GameManager::gm && game::GameManager::gm->MyShip; }));
  }

  // Server and client frames in turn; real sockets need the kernel to move
  // the bytes, so each round leaves it a millisecond. False at the cap.
  bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      server.Frame(testkit::World::kFrame);
      client.Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  StandinServer server;
  testkit::World client;
  net::NetworkManager* manager = nullptr;
};

TEST_P(StandinServerTest, EveryClientGetsAShipWithTheFixedValues) {
  Connect();
  const game::Player& ship = *game::GameManager::gm->MyShip;
  EXPECT_EQ(ship.hiz.get(), StandinServer::kSpeed);
  EXPECT_EQ(ship.Can.get(), StandinServer::kHealth);
  EXPECT_EQ(ship.MaksCan.get(), StandinServer::kHealth);
  EXPECT_EQ(ship.harita.get(), StandinServer::kMap);
  EXPECT_EQ(ship.hangiGemi.get(), StandinServer::kShipModel);
  EXPECT_EQ(ship.gidileceksonkonum.get(), ship.transform().position());
}

INSTANTIATE_TEST_SUITE_P(Transports, StandinServerTest, testing::Values("udp", "tcp"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace standin
