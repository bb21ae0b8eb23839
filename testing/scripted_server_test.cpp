/*
 * Runs the same three tests over memory, TCP and UDP transports, with a scripted server and a
 * client world stepped in turn. SetUp starts the server before the client connects to its port,
 * and the tests then wait for the ship to appear. What the client got is read from the journal
 * that its Boat keeps.
 */
#include "testing/scripted_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/log.h"
#include "net/memory_transport.h"
#include "net/network_manager.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"
#include "testing/net_probe.h"

namespace testkit {
namespace {

struct Kind {
  const char* name;
  // Both ends of a test are made with the same hub; the socket kinds ignore it.
  std::function<std::unique_ptr<net::Transport>(const std::shared_ptr<net::MemoryHub>&)> make;
};
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

const Kind kKinds[] = {
    {"memory", [](const auto& hub) { return std::make_unique<net::MemoryTransport>(hub); }},
    {"tcp", [](const auto&) { return std::make_unique<net::TcpTransport>(); }},
    {"udp", [](const auto&) { return std::make_unique<net::UdpTransport>(); }},
};

bool Saw(const Journal& journal, const std::string& entry) {
  return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

class ScriptedServerTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(script.Start());
    script.SpawnShipsFrom("Boat", [](engine::GameObject& ship) {
      ship.GetComponent<Boat>()->name = "Bora";
      ship.GetComponent<Boat>()->health = 70;
    });
    client.Load([&](engine::Scene& s) {
      BuildBoatWorld(s);
      manager = s.CreateObject("NetworkManager")->AddComponent<Manager>();
    });
    auto transport = GetParam().make(hub);
    // Start has listened on port 0, so the port to connect to is known only now.
    transport->SetPort(script.Port());
    manager->SetTransport(std::move(transport));
    manager->networkAddress = "127.0.0.1";
    manager->StartClient();
  }

  // Null until the client has its player object, so tests wait for it before they use the ship.
  Boat* Ship() {
    auto* player = manager->client() ? manager->client()->localPlayer() : nullptr;
    return player ? player->GetComponent<Boat>() : nullptr;
  }
  bool Run(const std::function<bool()>& done) { return script.RunUntil(client, done); }

  class Manager : public net::NetworkManager {
   public:
    void OnClientDisconnect() override { ++disconnects; }
    int disconnects = 0;
  };

  // Must stand before script, whose initialiser already passes hub to the factory.
  std::shared_ptr<net::MemoryHub> hub = net::MemoryHub::Create();
  ScriptedServer script{GetParam().make(hub), [](engine::Scene& s) { BuildBoatWorld(s); }};
  World client;
  Manager* manager = nullptr;
  engine::LogCapture log;
};

TEST_P(ScriptedServerTest, ShipArrivesWithTheChosenValues) {
  ASSERT_TRUE(Run([&] { return Ship() && Saw(Ship()->journal, "Start Bora"); }));
  // The exact order matters: both chosen values are applied between Awake and Start, so Start
  // already sees the name.
  EXPECT_EQ(Ship()->journal, (Journal{"Awake", "health 1>70", "name Bora", "Start Bora"}));
}

TEST_P(ScriptedServerTest, RequestReplyBroadcastAndDelta) {
  ASSERT_TRUE(Run([&] { return Ship() != nullptr; }));
  std::vector<std::string> heard;
  script.Answer<&Boat::Steer>([&](net::NetworkConnection&, Boat& boat, int32_t heading, const std::string& note) {
    heard.push_back(std::to_string(heading) + " " + note);
    // Heading 21 comes back as 42, which tells the reply apart from an echo of the request.
    script.Reply<&Boat::Steered>(boat, heading * 2);
    script.Broadcast<&Boat::Shout>(boat, "land ho");
    boat.health = 12;
  });
  Ship()->Steer(21, "west");
  // Only the delta is waited for; by then the reply and the broadcast must have arrived too.
  ASSERT_TRUE(Run([&] { return Saw(Ship()->journal, "health 70>12"); }));
  EXPECT_EQ(heard, (std::vector<std::string>{"21 west"}));
  EXPECT_TRUE(Saw(Ship()->journal, "Steered 42"));
  EXPECT_TRUE(Saw(Ship()->journal, "Shout land ho"));
}

TEST_P(ScriptedServerTest, SilenceStopsEveryMessageAndDropEndsTheConnection) {
  ASSERT_TRUE(Run([&] { return Ship() != nullptr; }));
  script.FallSilent();
  script.RunFrames(client, 5);
  // Taken five frames into the silence, so that messages already under way do not count against
  // it.
  const double last = manager->client()->lastMessageTime();
  // Changed on the server's ship only; the client's copy must keep 70.
  script.Ship<Boat>()->health = 5;
  for (int i = 0; i < 4; ++i) {
    client.AdvanceReal(1.0);  // pings fall due; nothing answers them
    script.RunFrames(client, 5);
  }
  EXPECT_EQ(manager->client()->lastMessageTime(), last);
  EXPECT_EQ(Ship()->health.get(), 70);
  EXPECT_TRUE(manager->client()->isConnected());

  script.FallSilent(false);
  script.Drop();
  // Exactly one disconnect call ends the wait; a second one in the same round would make it run to
  // the cap.
  ASSERT_TRUE(Run([&] { return manager->disconnects == 1; }));
  EXPECT_FALSE(manager->clientActive());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptedServerTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testkit
