// The server's rules of the connection manager, run where a server runs:
// a signed-in ship outlives its connection for 600 s and is handed back on
// the next sign-in, and a second device takes the ship over.
#include <gtest/gtest.h>

#include "testing/game/connection_fixture.h"

namespace game::testing {
namespace {

// The manager of a server program: it serves, and starts no client.
class ServingManager final : public OyunNetworkManager {
 public:
  // The inherited Start would start a client; SetUp calls StartServer itself.
  void Start() override {}
};

// One client program with its own scene and manager. The manager's Start connects it in the first
// frame, so the transport is set before that.
struct Device {
  explicit Device(const std::shared_ptr<net::MemoryHub>& hub) {
    world.Load([this](engine::Scene& s) {
      RegisterCoreTemplates(s);
      manager = s.CreateObject("NetworkManager")->AddComponent<OyunNetworkManager>();
    });
    manager->SetTransport(std::make_unique<net::MemoryTransport>(hub));
  }
  // Null until the ship has arrived. Looked up on each call, since a handover changes which ship
  // is the local player.
  Player* Ship() const {
    auto* identity = manager->client() ? manager->client()->localPlayer() : nullptr;
    return identity ? identity->GetComponent<Player>() : nullptr;
  }
  testkit::World world;
  OyunNetworkManager* manager = nullptr;
};

class ServerRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.Load([this](engine::Scene& s) {
      RegisterCoreTemplates(s);
      server = s.CreateObject("NetworkManager")->AddComponent<ServingManager>();
    });
    server->SetTransport(std::make_unique<net::MemoryTransport>(hub));
    server->playerTemplate = std::string(kPlayerTemplate);
    ASSERT_TRUE(server->StartServer());
  }

  // The host steps first, so what a device sends in one frame reaches the server's rules in the
  // next.
  void Frame() {
    host.Step();
    for (auto& d : devices) d->world.Step();
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  // Devices are held by pointer, so a returned reference stays good when another device joins.
  Device& Connect() {
    devices.push_back(std::make_unique<Device>(hub));
    Device& d = *devices.back();
    EXPECT_TRUE(RunUntil([&] { return d.Ship() != nullptr; }));
    return d;
  }
  // Server and device hold separate objects for one ship, so they are matched by net id.
  net::NetworkConnection* ConnectionOf(const Device& d) {
    for (auto* c : server->server()->Connections()) {
      if (c->identity() && d.Ship() && c->identity()->netId() == d.Ship()->netId()) return c;
    }
    return nullptr;
  }
  Player* ServerShip(const Device& d) {
    auto* c = ConnectionOf(d);
    return c && c->identity() ? c->identity()->GetComponent<Player>() : nullptr;
  }
  // What the server does when a device signs in as player 7.
  Player& SignInAsSeven(const Device& d, bool* handedBack = nullptr) {
    // Needs a device whose ship has arrived, which Connect waits for. The id and the flag are set
    // because OnServerDisconnect reads both when the connection goes.
    Player& ship = *ServerShip(d);
    ship.oyuncununid = 7;
    ship.GirisYapildi = true;
    const bool back = server->OyuncuGirisiniTamamla(ConnectionOf(d), 7, &ship);
    if (handedBack) *handedBack = back;
    return ship;
  }

  FreshProcess fresh;
  std::shared_ptr<net::MemoryHub> hub = net::MemoryHub::Create();
  // Members are destroyed in reverse order, so the devices go before the host world and the hub.
  testkit::World host;
  ServingManager* server = nullptr;
  std::vector<std::unique_ptr<Device>> devices;
  engine::LogCapture log;
};

TEST_F(ServerRulesTest, ShipWithoutConnectionIsKeptForTenMinutes) {
  struct Case {
    double away;
    bool kept;
  };
  // The limit is 600 s: 599 s falls short of it and 600.1 s passes it.
  for (const Case c : {Case{599, true}, Case{600.1, false}}) {
    SCOPED_TRACE(c.away);
    Device& a = Connect();
    engine::Ref<Player> ship = &SignInAsSeven(a);
    // A deliberate logout turns reconnecting off, so the device cannot come back during the wait.
    a.manager->BilerekCikisYap();
    ASSERT_TRUE(RunUntil([&] { return server->server()->Connections().empty(); }));
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->netIdentity()->connectionToClient(), nullptr);
    host.AdvanceReal(c.away);
    Frame();
    Frame();
    EXPECT_EQ(static_cast<bool>(ship), c.kept);
    EXPECT_EQ(server->aktifOyuncuGemileri.count(7), c.kept ? 1u : 0u);
    // The next case signs in as player 7 again and would be handed this ship if it were left.
    if (ship) server->server()->Destroy(*ship->netIdentity());
    server->aktifOyuncuGemileri.clear();
    server->baglantisizGemiSureleri.clear();
    devices.clear();
    Frame();
  }
}

TEST_F(ServerRulesTest, NextSignInGetsTheKeptShipBack) {
  Device& a = Connect();
  engine::Ref<Player> kept = &SignInAsSeven(a);
  a.manager->BilerekCikisYap();
  ASSERT_TRUE(RunUntil([&] { return server->server()->Connections().empty(); }));

  Device& b = Connect();
  engine::Ref<Player> fresh = ServerShip(b);
  bool handedBack = false;
  fresh->oyuncununid = 7;
  // The map still holds the kept ship under 7, so this call binds the connection to that one
  // instead of registering the fresh ship.
  handedBack = server->OyuncuGirisiniTamamla(ConnectionOf(b), 7, fresh.get());
  EXPECT_TRUE(handedBack);
  ASSERT_TRUE(RunUntil([&] { return !fresh && b.Ship() && b.Ship()->netId() == kept->netId(); }));
  EXPECT_EQ(server->aktifOyuncuGemileri[7], kept);
  EXPECT_TRUE(server->baglantisizGemiSureleri.empty());
  // 700 s is beyond the 600 s limit, yet the ship has an owner again and stays.
  host.AdvanceReal(700);
  Frame();
  EXPECT_TRUE(kept) << "the keep timer was stopped";
}

TEST_F(ServerRulesTest, SecondDeviceTakesTheShipOverAfterTheFirstIsTold) {
  Device& a = Connect();
  engine::Ref<Player> ship = &SignInAsSeven(a);
  Device& b = Connect();
  engine::Ref<Player> own = ServerShip(b);
  server->BaskaCihazDevralmasiniBaslat(ship.get(), ConnectionOf(b));
  ASSERT_TRUE(RunUntil([&] { return a.manager->baskaCihazdanAtildi; }));
  // The server's 0.25 s pause is still running, so the second device has its own ship.
  EXPECT_TRUE(b.Ship() && b.Ship()->netId() != ship->netId()) << "not before 0.25 s";
  host.AdvanceReal(0.25);
  ASSERT_TRUE(RunUntil([&] { return b.Ship() && b.Ship()->netId() == ship->netId(); }));
  EXPECT_FALSE(own);
  // The first device may reconnect by itself, so the check is that it does not hold this ship, not
  // that it is offline.
  EXPECT_FALSE(a.manager->client()->isConnected() && a.Ship() && a.Ship()->netId() == ship->netId());
  EXPECT_FALSE(ship->oyuncununipadresi.empty());
  // The new device gets the sign-in reply on that ship; this bare world has
  // no login screen to run the success on.
  EXPECT_TRUE(RunUntil([&] { return log.Contains("Sign-in reply arrived without a login screen"); }, 30));
}

TEST_F(ServerRulesTest, RulesDoNothingWhereNoServerRuns) {
  Device& a = Connect();
  EXPECT_FALSE(a.manager->OyuncuGirisiniTamamla(nullptr, 7, a.Ship()));
  EXPECT_FALSE(a.manager->EskiGemiyeBagla(nullptr, 7, a.Ship()));
  a.manager->BaskaCihazDevralmasiniBaslat(a.Ship(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no server runs here"));
  // With a server running, the first call would have entered the ship under 7; the empty map shows
  // that it stopped before.
  EXPECT_TRUE(a.manager->aktifOyuncuGemileri.empty());
}

}  // namespace
}  // namespace game::testing
