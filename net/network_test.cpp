/*
 * Runs a server and several clients in one process and checks what each side sees after messages
 * cross between them. The NetworkTest cases run over the memory, TCP and UDP transports; the
 * NetworkEdgeTest cases use memory alone. Each side has its own scene and clock, and Frame()
 * advances them all in a fixed order. Tests cause something on one side, then use RunUntil to step
 * frames until the effect shows on another. Boats and harbours write what happens to them in a
 * journal, which most checks read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/memory_transport.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/sync_var.h"
#include "net/tcp_transport.h"
#include "net/udp_transport.h"
#include "testing/net_probe.h"

namespace net {
namespace {

using testkit::Boat;
using testkit::BuildBoatWorld;
using testkit::Harbour;
using testkit::Journal;

// One side of the test: a scene on its own manual clock.
struct Side {
  Side() { BuildBoatWorld(scene); }
  // Declared before the scene because the scene is built on this clock and must be destroyed
  // before it.
  engine::ManualClock clock;
  engine::Scene scene{clock};
};

// A client that readies itself and asks for a player as soon as it connects. The callbacks capture
// this, so the object must not move; the fixture keeps each one behind a unique_ptr.
struct ClientSide : Side {
  explicit ClientSide(Transport& t) : transport(t), client(scene, t) {
    client.onConnected = [this] {
      client.Ready();
      client.AddPlayer();
    };
    client.onDisconnected = [this] { ++disconnects; };
  }
  // Null until the server's spawn has made a local player, which is what Joined() waits for.
  Boat* Ship() const {
    auto* identity = client.localPlayer();
    return identity ? identity->GetComponent<Boat>() : nullptr;
  }
  Transport& transport;
  NetworkClient client;
  int disconnects = 0;
};

struct Kind {
  const char* name;
  std::function<std::unique_ptr<Transport>(const std::shared_ptr<MemoryHub>&)> make;
  bool realSockets;
};
// GoogleTest finds this by its name and prints the transport's name in place of the raw bytes of
// the struct.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// The memory transports of a test share one hub to find each other; the socket transports ignore
// it and meet through the port.
const Kind kKinds[] = {
    {"memory", [](const auto& hub) { return std::make_unique<MemoryTransport>(hub); }, false},
    {"tcp", [](const auto&) { return std::make_unique<TcpTransport>(); }, true},
    {"udp", [](const auto&) { return std::make_unique<UdpTransport>(); }, true},
};

class NetworkTest : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    serverTransport = GetParam().make(hub);
    // Port 0 lets the system choose a free port, so parallel runs don't collide. AddClient reads
    // the chosen one back through BoundPort().
    serverTransport->SetPort(0);
    server = std::make_unique<NetworkServer>(serverSide.scene, *serverTransport);
    server->playerTemplate = "Boat";
    ASSERT_TRUE(server->Start());
  }

  ClientSide& AddClient() {
    transports.push_back(GetParam().make(hub));
    transports.back()->SetPort(serverTransport->BoundPort());
    clients.push_back(std::make_unique<ClientSide>(*transports.back()));
    clients.back()->client.Connect("127.0.0.1");
    return *clients.back();
  }

  // One frame on every side: receive, run the scene, send.
  void Frame() {
    // The server flushes before the clients poll, so over the memory transport its output can
    // arrive within the same frame. What a client sends waits for the server's poll in the next
    // frame.
    server->Poll();
    serverSide.scene.Step(1.0 / 60);
    server->Flush();
    for (auto& c : clients) {
      c->client.Poll();
      c->scene.Step(1.0 / 60);
      c->client.Flush();
    }
  }
  // Frames until the condition holds; real sockets get a millisecond to
  // move their bytes between frames, and the cap ends a broken test.
  bool RunUntil(const std::function<bool()>& done) {
    // 3000 steps of 1/60 are 50 seconds of scene time. With real sockets the pauses add at least
    // three seconds of waiting before a failed condition gives up.
    for (int i = 0; i < 3000; ++i) {
      Frame();
      if (done()) return true;
      if (GetParam().realSockets) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  ClientSide& Joined() {
    auto& c = AddClient();
    EXPECT_TRUE(RunUntil([&] { return c.Ship() != nullptr; }));
    return c;
  }
  // Finds the server's copy of the client's boat by net id. The client must already have a local
  // player, since its pointer is used unchecked.
  Boat* ServerShip(const ClientSide& c) {
    for (NetworkConnection* connection : server->Connections()) {
      auto* identity = connection->identity();
      if (identity && identity->netId() == c.client.localPlayer()->netId()) return identity->GetComponent<Boat>();
    }
    return nullptr;
  }

  // Members are destroyed in reverse order, so the clients go before their transports, and the
  // server before its transport and its scene.
  std::shared_ptr<MemoryHub> hub = MemoryHub::Create();
  Side serverSide;
  std::unique_ptr<Transport> serverTransport;
  std::unique_ptr<NetworkServer> server;
  std::vector<std::unique_ptr<Transport>> transports;
  std::vector<std::unique_ptr<ClientSide>> clients;
  engine::LogCapture log;
};

TEST_P(NetworkTest, SpawnRunsCreationThenStateThenStart) {
  server->onAddPlayer = [&](NetworkConnection& connection) {
    engine::GameObject* object = serverSide.scene.Instantiate("Boat", {});
    auto* boat = object->GetComponent<Boat>();
    boat->name = "Bora";
    boat->health = 1;
    // The fields are set before the spawn, so they travel in the full state and not in a delta.
    server->Spawn(*object->GetComponent<NetworkIdentity>(), "Boat", &connection);
    server->AddPlayerForConnection(connection, *object->GetComponent<NetworkIdentity>());
  };
  auto& c = Joined();
  ASSERT_TRUE(RunUntil([&] { return c.Ship()->journal.size() >= 3; }));
  // The name arrives between Awake and Start, so Start already sees it. Setting health to 1 leaves
  // no entry, and AddPlayerForConnection's second spawn must not run creation again.
  EXPECT_EQ(c.Ship()->journal, (Journal{"Awake", "name Bora", "Start Bora"}));
  EXPECT_TRUE(c.Ship()->isLocalPlayer());
  EXPECT_TRUE(c.Ship()->isOwned());
  EXPECT_NE(c.Ship()->netId(), 0u);
  EXPECT_TRUE(c.client.ready());
}

TEST_P(NetworkTest, RequestReplyBroadcastAndDeltaCrossTheWire) {
  auto& a = Joined();
  auto& b = Joined();
  server->OnRequest<&Boat::Steer>([&](NetworkConnection& from, Boat& boat, int32_t heading, const std::string& note) {
    EXPECT_EQ(note, "north");
    EXPECT_EQ(&from, boat.netIdentity()->connectionToClient());
    server->SendOwnerReply<&Boat::Steered>(boat, heading + 1);
    server->SendBroadcast<&Boat::Shout>(boat, "ahoy");
    // The delta is written in Flush, after the calls queued during Poll. That is why the health
    // entry is expected last in both journals.
    boat.health = 30;
  });
  a.Ship()->Steer(5, "north");
  Boat* aOnB = b.client.FindSpawned(a.Ship()->netId())->GetComponent<Boat>();
  // Waits for both copies, since the two clients can receive their bytes in different frames.
  ASSERT_TRUE(RunUntil([&] { return aOnB->health.get() == 30 && a.Ship()->health.get() == 30; }));
  EXPECT_EQ(a.Ship()->journal.back(), "health 1>30");
  // The handler answers heading + 1, so Steer(5) comes back as Steered 6.
  EXPECT_NE(std::find(a.Ship()->journal.begin(), a.Ship()->journal.end(), "Steered 6"), a.Ship()->journal.end());
  EXPECT_NE(std::find(a.Ship()->journal.begin(), a.Ship()->journal.end(), "Shout ahoy"), a.Ship()->journal.end());
  // The other client's copy hears the broadcast but not the owner reply.
  EXPECT_NE(std::find(aOnB->journal.begin(), aOnB->journal.end(), "Shout ahoy"), aOnB->journal.end());
  EXPECT_EQ(std::find(aOnB->journal.begin(), aOnB->journal.end(), "Steered 6"), aOnB->journal.end());
  EXPECT_EQ(aOnB->journal.back(), "health 1>30");
}

// Output for one connection is capped per frame, so that no peer can make
// the server queue without bound; past the cap the connection is dropped.
TEST_P(NetworkTest, OutputPastTheFrameCapDropsOnlyThatConnection) {
  auto& flooded = Joined();
  auto& other = Joined();
  Boat* ship = ServerShip(flooded);
  ASSERT_NE(ship, nullptr);
  NetworkConnection* link = ship->netIdentity()->connectionToClient();
  // With 60000 bytes a message, more than 100 accepted means over 6 MB was queued, and fewer than
  // 1000 means the cap cut in below 60 MB.
  const std::vector<uint8_t> delta(60000, 1);
  int accepted = 0;
  while (accepted < 1000 && link->Send(StateMessage{.netId = ship->netId(), .delta = delta})) ++accepted;
  EXPECT_GT(accepted, 100);
  EXPECT_LT(accepted, 1000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "in one frame"));
  // Send only marks the connection as overflowed; the next Flush sends what was queued and then
  // disconnects it.
  ASSERT_TRUE(RunUntil([&] { return flooded.disconnects == 1; }));
  EXPECT_EQ(server->Connections().size(), 1u);
  EXPECT_TRUE(other.client.isConnected());
}

TEST_P(NetworkTest, SceneObjectRequestCarriesTheCallersShip) {
  auto& c = Joined();
  engine::GameObject* moored = nullptr;
  std::string berth;
  // Start spawns the harbour without an owner, so reaching this handler also shows that Moor does
  // not demand ownership.
  server->OnRequest<&Harbour::Moor>([&](NetworkConnection&, Harbour&, engine::Ref<engine::GameObject> ship,
                                        const std::string& b) {
    moored = ship.get();
    berth = b;
  });
  c.scene.Find("Harbour")->GetComponent<Harbour>()->Moor(&c.Ship()->gameObject(), "east");
  ASSERT_TRUE(RunUntil([&] { return moored != nullptr; }));
  // The client passed its own copy of the boat, yet the handler must receive the server's object
  // with the same net id.
  EXPECT_EQ(moored, &ServerShip(c)->gameObject());
  EXPECT_EQ(berth, "east");
}

TEST_P(NetworkTest, ExplicitConnectionReplyReachesOnlyThatClient) {
  auto& a = Joined();
  auto& b = Joined();
  Boat* harbourShip = ServerShip(a);
  NetworkConnection* toB = nullptr;
  for (NetworkConnection* connection : server->Connections())
    if (connection != harbourShip->netIdentity()->connectionToClient()) toB = connection;
  ASSERT_NE(toB, nullptr);
  // Told takes a connection as its first parameter, so SendOwnerReply sends to toB although the
  // boat belongs to the other client.
  server->SendOwnerReply<&Boat::Told>(*harbourShip, toB, 117);
  Boat* aOnB = b.client.FindSpawned(a.Ship()->netId())->GetComponent<Boat>();
  ASSERT_TRUE(RunUntil([&] { return !aOnB->journal.empty() && aOnB->journal.back() == "Told 117"; }));
  EXPECT_NE(a.Ship()->journal.back(), "Told 117");
}

TEST_P(NetworkTest, ServerCanReplaceDetachAndDisconnect) {
  auto& c = Joined();
  // A Ref turns empty when its object is destroyed, which the test uses to see the old boat vanish
  // on the client.
  engine::Ref<NetworkIdentity> first = c.client.localPlayer();
  NetworkConnection* connection = ServerShip(c)->netIdentity()->connectionToClient();
  // Spawned with no owner, so ReplacePlayerForConnection has to set both the owner and the player
  // link.
  NetworkIdentity* spare = server->Instantiate("Boat", {});
  ASSERT_TRUE(server->ReplacePlayerForConnection(*connection, *spare, true));
  ASSERT_TRUE(RunUntil([&] { return c.client.localPlayer() && c.client.localPlayer()->netId() == spare->netId(); }));
  ASSERT_TRUE(RunUntil([&] { return !first; }));

  // Detaching sends a fresh spawn without the two marks. The client loses its local player but
  // keeps the object.
  server->RemovePlayerForConnection(*connection);
  ASSERT_TRUE(RunUntil([&] { return c.client.localPlayer() == nullptr; }));
  EXPECT_TRUE(spare->IsAlive());
  EXPECT_EQ(spare->connectionToClient(), nullptr);
  EXPECT_NE(c.client.FindSpawned(spare->netId()), nullptr);

  server->Disconnect(*connection);
  ASSERT_TRUE(RunUntil([&] { return c.disconnects == 1; }));
  EXPECT_FALSE(c.client.active());
  EXPECT_EQ(c.client.FindSpawned(spare->netId()), nullptr);
  // The boat was detached before the disconnect, so DestroyOwnedObjects finds nothing that ties it
  // to the connection.
  EXPECT_TRUE(spare->IsAlive());
}

TEST_P(NetworkTest, LostClientTakesItsShipAlongByDefault) {
  auto& c = Joined();
  engine::Ref<Boat> ship = ServerShip(c);
  c.client.Stop();
  // The client's callback runs inside Stop(), so the count is checked without stepping a frame.
  // The server learns of the loss later, through its transport.
  EXPECT_EQ(c.disconnects, 1);
  ASSERT_TRUE(RunUntil([&] { return !ship; }));
  EXPECT_TRUE(server->Connections().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, NetworkTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases below need exact control of frames and clocks: in memory only.
class NetworkEdgeTest : public NetworkTest {};

TEST_P(NetworkEdgeTest, RefusedRequestsLogAndSendNothing) {
  int arrived = 0;
  server->OnRequest<&Boat::Steer>([&](NetworkConnection&, Boat&, int32_t, const std::string&) { ++arrived; });
  auto& a = Joined();
  auto& b = Joined();
  // Kept out of clients, so Frame() does not drive it and the test polls it by hand. Without
  // onConnected it never sends ready, which leaves it connected but not ready.
  ClientSide idle(*transports.emplace_back(GetParam().make(hub)));
  idle.client.onConnected = nullptr;
  idle.client.Connect("hub");
  Side alone;
  Boat* lonely = alone.scene.Instantiate("Boat", {})->GetComponent<Boat>();
  auto* unspawned = a.scene.CreateObject("Quay");
  // Added on the client alone after the server started, so no spawn ever gives it a net id.
  unspawned->AddComponent<NetworkIdentity>()->SetSceneId(2);
  Harbour* quay = unspawned->AddComponent<Harbour>();
  // Client a's copy of b's boat: spawned and valid, but owned by someone else.
  Boat* others = a.client.FindSpawned(b.Ship()->netId())->GetComponent<Boat>();
  RunUntil([&] { return idle.client.isConnected(); });
  idle.client.Poll();
  Boat* notReady = idle.scene.Instantiate("Boat", {})->GetComponent<Boat>();

  struct Case {
    std::function<void()> send;
    const char* text;
  };
  const Case cases[] = {
      {[&] { lonely->Steer(1, "x"); }, "Request Steer refused: no client is running."},
      {[&] { notReady->Steer(1, "x"); }, "Request Steer refused: the client is not ready."},
      {[&] { others->Steer(1, "x"); }, "Request Steer refused: the object is not owned by this client."},
      {[&] { quay->Moor(&a.Ship()->gameObject(), "x"); }, "Request Moor refused: the object has no network id yet."},
  };
  for (const auto& c : cases) {
    // Clearing the log each time keeps a message from an earlier case from passing a later one.
    log.Clear();
    c.send();
    EXPECT_TRUE(log.Contains(c.text)) << c.text;
  }
  // The condition never holds, so this runs all the frames and gives any request that slipped out
  // time to reach the server.
  RunUntil([] { return false; });
  EXPECT_EQ(arrived, 0);
}

TEST_P(NetworkEdgeTest, RoundTripAndLastMessageTimeFollowTheClocks) {
  auto& c = Joined();
  c.clock.Advance(5);
  Frame();  // the client pings at this frame's real time
  c.clock.Advance(0.25);
  // The ping left in the previous frame. The server answers it here and the client polls the
  // answer in the same frame, so only the 0.25 advance counts. The scene steps do not move the
  // manual clock.
  Frame();
  EXPECT_DOUBLE_EQ(c.client.rtt(), 0.25);
  // The message is stamped in Poll, before the scene takes its step, so it lies one step of 1/60
  // behind.
  EXPECT_DOUBLE_EQ(c.client.lastMessageTime(), c.scene.time().timeAsDouble() - 1.0 / 60);
}

TEST_P(NetworkEdgeTest, BadCallsRunNoBodyAndAreLogged) {
  auto& c = Joined();
  int steered = 0;
  server->OnRequest<&Boat::Steer>([&](NetworkConnection&, Boat&, int32_t, const std::string&) { ++steered; });
  const uint32_t ship = c.Ship()->netId();
  const uint16_t steer = CallSlot<&Boat::Steer>::entry.callId();
  const uint16_t steeredId = CallSlot<&Boat::Steered>::entry.callId();
  // Both payloads start with 0x0a, which is 10 and undoes the zigzag to a heading of 5. Here the
  // note that follows has no bytes behind its size, so decoding fails.
  const std::vector<uint8_t> cut = {0x0a, 0x06};
  const std::vector<uint8_t> good = {0x0a, 0x01, 0x00};
  struct Case {
    const char* name;
    RemoteCallMessage call;
    const char* text;
  };
  // Each case spoils one part of a call: the payload, the call id, the net id, the component index
  // or the direction. Net ids count up from 1, so 999 is not in use.
  const Case cases[] = {
      {"cut payload", {ship, 0, steer, cut}, "Dropped remote call Boat::Steer"},
      {"unknown call id", {ship, 0, 0x1234, good}, "unknown call id"},
      {"no such object", {999, 0, steer, good}, "no such object"},
      {"no such component", {ship, 3, steer, good}, "no such object or component"},
      {"a reply sent to the server", {ship, 0, steeredId, good}, "TargetRPC Steered called on server."},
  };
  for (const auto& k : cases) {
    log.Clear();
    // Sent on the connection itself, which skips the checks that Steer makes on the client and
    // lets the bad call reach the server.
    c.client.connection()->Send(k.call);
    RunUntil([&] { return log.Contains(k.text); });
    EXPECT_TRUE(log.Contains(k.text)) << k.name;
  }
  EXPECT_EQ(steered, 0);
  // A call that is dropped costs the sender nothing more; only frames or messages that should not
  // exist close a connection.
  EXPECT_EQ(c.disconnects, 0);
}

TEST_P(NetworkEdgeTest, GarbageClosesOnlyTheSendersConnection) {
  auto& a = Joined();
  auto& b = Joined();
  // Goes straight to the transport, past the code that builds proper frames.
  a.transport.ClientSend(std::vector<uint8_t>{0x05, 0x63, 0x00});
  ASSERT_TRUE(RunUntil([&] { return a.disconnects == 1; }));
  EXPECT_TRUE(log.Contains("malformed frame"));
  EXPECT_TRUE(b.client.isConnected());
  EXPECT_EQ(server->Connections().size(), 1u);

  // And the other way: the client drops a server that sends garbage.
  serverTransport->ServerSend(server->Connections()[0]->id(), std::vector<uint8_t>{0x01});
  // Client a is already gone, so the one connection left, and the one sent the bad bytes, is b's.
  ASSERT_TRUE(RunUntil([&] { return b.disconnects == 1; }));
  EXPECT_TRUE(log.Contains("Closing the connection to the server"));
}

// The first entry of kKinds is the memory transport, so the order of that table matters here.
INSTANTIATE_TEST_SUITE_P(Memory, NetworkEdgeTest, ::testing::Values(kKinds[0]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace net
