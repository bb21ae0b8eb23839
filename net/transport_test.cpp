/*
 * Checks the transports by what can be seen from outside: the callbacks each half reports, the
 * frames that arrive and the lines logged. The parameterised tests run the same cases on the
 * memory, TCP, UDP and multiplexed transports; the later ones cover listen addresses, raw TCP
 * bytes and changes to multiplexer slots. Watch routes callbacks into Seen records, and PollUntil
 * drives the ends on the test's thread until those records show the awaited state. Servers on real
 * sockets take port 0 before they start, and clients get the bound port afterwards.
 */
#include "net/transport.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "net/memory_transport.h"
#include "net/messages.h"
#include "net/multiplex_transport.h"
#include "net/tcp_transport.h"
#include "net/transport_probe.h"
#include "net/udp_transport.h"

namespace net {
namespace {

// A named factory. The hub matters only to the memory transport, whose two halves meet through it;
// the TCP and UDP factories ignore it.
struct Kind {
  const char* name;
  std::function<std::unique_ptr<Transport>(const std::shared_ptr<MemoryHub>&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Kind;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// Runs `f` on each real transport: the slots of a multiplexer, or itself.
void ForEachLeaf(Transport& t, const std::function<void(Transport&)>& f) {
  // The cast yields null for a plain transport, which is then its own single leaf. It goes one
  // level deep: a multiplexer inside a slot would be passed to `f` as it is.
  auto* m = dynamic_cast<MultiplexTransport*>(&t);
  if (!m) return f(t);
  for (size_t i = 0; i < m->SlotCount(); ++i) f(*m->Slot(i));
}

std::unique_ptr<Transport> MakeTcp(const std::shared_ptr<MemoryHub>&) { return std::make_unique<TcpTransport>(); }
std::unique_ptr<Transport> MakeUdp(const std::shared_ptr<MemoryHub>&) { return std::make_unique<UdpTransport>(); }

const Kind kKinds[] = {
    {"memory", [](const auto& hub) { return std::make_unique<MemoryTransport>(hub); }},
    {"tcp", MakeTcp},
    {"udp", MakeUdp},
    {"multiplex", [](const auto& hub) {
       auto m = std::make_unique<MultiplexTransport>();
       m->Add(MakeUdp(hub));
       // TCP goes first although it was added second. ServerPort reads the first slot's port, so
       // server and client must agree on which kind is first.
       m->MakeFirst(m->Add(MakeTcp(hub)));
       return m;
     }},
};

class TransportTest : public ::testing::TestWithParam<Kind> {
 protected:
  // Port 0 lets the system pick a free port, so it has to be set before the start. `unused` takes
  // the callbacks of the half that each transport does not play here.
  void SetUp() override {
    server = GetParam().make(hub);
    client = GetParam().make(hub);
    SetPorts(*server, 0);
    Watch(*server, unused, atServer);
    Watch(*client, atClient, unused);
    ASSERT_TRUE(server->ServerStart());
  }
  // A client multiplexer gets the same port in each slot, which fits only the slot of the kind
  // that ServerPort asked.
  void SetPorts(Transport& t, uint16_t port) {
    ForEachLeaf(t, [port](Transport& leaf) { leaf.SetPort(port); });
  }
  uint16_t ServerPort() const {
    auto* m = dynamic_cast<MultiplexTransport*>(server.get());
    return m ? m->First()->BoundPort() : server->BoundPort();
  }
  // Waits for both halves, as they can learn of the link in different polls. A failed ASSERT
  // leaves only this helper, not the test; `connections.at(0)` then throws instead of reading an
  // empty vector.
  void Connect() {
    SetPorts(*client, ServerPort());
    client->ClientConnect("127.0.0.1");
    ASSERT_TRUE(Poll([&] { return atClient.connected == 1 && atServer.connected == 1; }));
  }
  bool Poll(const std::function<bool()>& done) { return PollUntil(done, {server.get(), client.get()}); }

  std::shared_ptr<MemoryHub> hub = MemoryHub::Create();
  std::unique_ptr<Transport> server, client;
  Seen atClient, atServer, unused;
  engine::LogCapture log;
};

TEST_P(TransportTest, FramesCrossWholeAndInOrder) {
  Connect();
  EXPECT_TRUE(client->ClientConnected());
  const ConnectionId id = atServer.connections.at(0);
  // Larger than a UDP datagram can be, so it must be split and rebuilt. The small frames around it
  // show that it neither merges with its neighbours nor is overtaken.
  const Bytes big(300000, 0x5a);
  client->ClientSend(Bytes{1});
  client->ClientSend(big);
  client->ClientSend(Bytes{3, 3});
  server->ServerSend(id, Bytes{9, 8, 7});
  ASSERT_TRUE(Poll([&] { return atServer.frames.size() == 3 && atClient.frames.size() == 1; }));
  EXPECT_EQ(atServer.frames[0].second, Bytes{1});
  EXPECT_EQ(atServer.frames[1].second, big);
  EXPECT_EQ(atServer.frames[2].second, (Bytes{3, 3}));
  EXPECT_EQ(atServer.frames[0].first, id);
  EXPECT_EQ(atClient.frames[0].second, (Bytes{9, 8, 7}));
}

TEST_P(TransportTest, ClientLeavingIsSeenByTheServerOnly) {
  Connect();
  client->ClientDisconnect();
  EXPECT_FALSE(client->ClientConnected());
  ASSERT_TRUE(Poll([&] { return atServer.disconnected == 1; }));
  // Leaving by one's own call is not reported back to the caller; the callback is for links lost
  // otherwise.
  EXPECT_EQ(atClient.disconnected, 0);
}

TEST_P(TransportTest, KickDeliversWhatWasSentFirst) {
  Connect();
  const ConnectionId id = atServer.connections.at(0);
  server->ServerSend(id, Bytes{42});
  server->ServerDisconnect(id);
  // The wait ends at the disconnect and nothing is polled after it, so the frame must have been
  // delivered by then.
  ASSERT_TRUE(Poll([&] { return atClient.disconnected == 1; }));
  ASSERT_EQ(atClient.frames.size(), 1u);
  EXPECT_EQ(atClient.frames[0].second, Bytes{42});
  EXPECT_EQ(atServer.disconnected, 0);
  EXPECT_FALSE(client->ClientConnected());
}

TEST_P(TransportTest, OversizedFrameClosesOnlyThatConnection) {
  Connect();
  auto other = GetParam().make(hub);
  Seen atOther;
  Watch(*other, atOther, unused);
  SetPorts(*other, ServerPort());
  other->ClientConnect("127.0.0.1");
  // The fixture's Poll leaves out `other`, which would never finish connecting without polls of
  // its own.
  ASSERT_TRUE(PollUntil([&] { return atOther.connected == 1 && atServer.connected == 2; },
                        {server.get(), client.get(), other.get()}));

  // One byte over the limit. The sender's half ends the link too, which is why both sides are
  // expected to report a disconnect.
  client->ClientSend(Bytes(kMaxFrameBytes + 1, 0));
  other->ClientSend(Bytes{5});
  ASSERT_TRUE(PollUntil([&] { return atServer.disconnected == 1 && atClient.disconnected == 1; },
                        {server.get(), client.get(), other.get()}));
  EXPECT_TRUE(log.Contains("bytes"));
  EXPECT_TRUE(other->ClientConnected());
  // The frame may already have come in during the wait above; the condition then holds in the
  // first round.
  ASSERT_TRUE(PollUntil([&] { return !atServer.frames.empty(); }, {server.get(), other.get()}));
  EXPECT_EQ(atServer.frames.back().second, Bytes{5});
}

TEST_P(TransportTest, NoServerMeansDisconnected) {
  // Read before the stop: a stopped UDP transport reports its configured port again, which is 0
  // here.
  const uint16_t port = ServerPort();
  server->ServerStop();
  SetPorts(*client, port);
  // UDP has no refusal: the attempt ends when the time-out runs out.
  ForEachLeaf(*client, [](Transport& leaf) {
    // PollUntil gives up after 5000 rounds of at least a millisecond, while the default time-out
    // is 30000 ms. With 200 ms the attempt ends well within the cap.
    if (auto* udp = dynamic_cast<UdpTransport*>(&leaf)) udp->SetTimeoutMs(200);
  });
  if (auto* m = dynamic_cast<MultiplexTransport*>(client.get())) m->MakeFirst(m->Slot(1));
  client->ClientConnect("127.0.0.1");
  ASSERT_TRUE(Poll([&] { return atClient.disconnected == 1; }));
  // A failed attempt is reported as a disconnect with no connect before it.
  EXPECT_EQ(atClient.connected, 0);
  EXPECT_FALSE(client->ClientConnected());
  EXPECT_FALSE(log.Lines().empty());
}

// The generator makes the kind's name the test suffix, so names in kKinds must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, TransportTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A server told to listen on one address listens there only.
TEST(ListenAddress, LoopbackServerTakesLoopbackClientsAndABadAddressFailsToStart) {
  for (auto make : {MakeTcp, MakeUdp}) {
    engine::LogCapture log;
    // A null hub will do, since both factories in this loop ignore their argument.
    auto server = make(nullptr);
    auto client = make(nullptr);
    Seen atServer, atClient, unused;
    Watch(*server, unused, atServer);
    Watch(*client, atClient, unused);
    server->SetPort(0);
    server->SetListenAddress("127.0.0.1");
    ASSERT_TRUE(server->ServerStart()) << server->Name();
    client->SetPort(server->BoundPort());
    client->ClientConnect("127.0.0.1");
    EXPECT_TRUE(PollUntil([&] { return atServer.connected == 1 && atClient.connected == 1; },
                          {server.get(), client.get()}))
        << server->Name();

    auto bad = make(nullptr);
    bad->SetPort(0);
    bad->SetListenAddress("not-an-address");
    // The text does not parse as an address, so the start must fail and must not fall back to
    // listening on every interface.
    EXPECT_FALSE(bad->ServerStart()) << bad->Name();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot listen on not-an-address")) << bad->Name();
  }
}

TEST(ListenAddress, TcpBoundToAnotherLoopbackAddressRefusesTheFirst) {
  engine::LogCapture log;
  TcpTransport server, client;
  Seen atServer, atClient, unused;
  Watch(server, unused, atServer);
  Watch(client, atClient, unused);
  server.SetPort(0);
  server.SetListenAddress("127.0.0.2");
  ASSERT_TRUE(server.ServerStart());
  client.SetPort(server.BoundPort());
  client.ClientConnect("127.0.0.1");
  ASSERT_TRUE(PollUntil([&] { return atClient.disconnected == 1; }, {&server, &client}));
  EXPECT_EQ(atServer.connected, 0);
}

// Raw bytes straight onto the server's TCP port, past our own sender.
class RawTcpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.SetPort(0);
    Watch(server, unused, atServer);
    ASSERT_TRUE(server.ServerStart());
    // This blocking connect returns before the server polls, because the kernel completes the
    // handshake for a listening socket. The poll below lets the server accept it.
    raw.connect({asio::ip::make_address("127.0.0.1"), server.BoundPort()});
    ASSERT_TRUE(PollUntil([&] { return atServer.connected == 1; }, {&server}));
  }
  void Send(const Bytes& bytes) { asio::write(raw, asio::buffer(bytes)); }

  TcpTransport server;
  Seen atServer, unused;
  // Declared before `raw`, which is built on it and must be destroyed first.
  asio::io_context io;
  asio::ip::tcp::socket raw{io};
  engine::LogCapture log;
};

TEST_F(RawTcpTest, LengthOverTheLimitClosesWithALogLine) {
  // The length prefix is four bytes, low byte first: 0x7fffffff, or 2147483647. Only three bytes
  // follow, so the server must refuse on the length alone and not wait for the rest.
  Send({0xff, 0xff, 0xff, 0x7f, 1, 2, 3});
  ASSERT_TRUE(PollUntil([&] { return atServer.disconnected == 1; }, {&server}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "over the limit"));
  EXPECT_TRUE(atServer.frames.empty());
}

TEST_F(RawTcpTest, FrameCutByTheCloseIsReportedAndNotDelivered) {
  // The first frame is complete: length 2, then 7 7. The second announces 100 bytes and brings 3
  // before the close, so exactly one frame may be delivered.
  Send({2, 0, 0, 0, 7, 7, 100, 0, 0, 0, 1, 2, 3});
  raw.close();
  ASSERT_TRUE(PollUntil([&] { return atServer.disconnected == 1; }, {&server}));
  ASSERT_EQ(atServer.frames.size(), 1u);
  EXPECT_EQ(atServer.frames[0].second, (Bytes{7, 7}));
  EXPECT_TRUE(log.Contains("in the middle of a frame"));
}

TEST(MultiplexTransport, SlotsCanBeSwappedAndTheServerListensOnAll) {
  engine::LogCapture log;
  MultiplexTransport server;
  // The multiplexer owns the slot from here on; the returned pointer is a borrowed handle for
  // setting ports and naming the slot.
  auto* udp = server.Add(std::make_unique<UdpTransport>());
  auto* tcp = server.Add(std::make_unique<TcpTransport>());
  udp->SetPort(0);
  tcp->SetPort(0);
  Seen atServer, unused;
  Watch(server, unused, atServer);
  ASSERT_TRUE(server.ServerStart());

  MultiplexTransport client;
  auto* clientUdp = client.Add(std::make_unique<UdpTransport>());
  auto* clientTcp = client.Add(std::make_unique<TcpTransport>());
  // Both server slots were started on port 0 and so have ports of their own; each client slot
  // needs that of its counterpart.
  clientUdp->SetPort(udp->BoundPort());
  clientTcp->SetPort(tcp->BoundPort());
  Seen atClient;
  Watch(client, atClient, unused);
  TcpTransport second;
  second.SetPort(tcp->BoundPort());
  Seen atSecond;
  Watch(second, atSecond, unused);

  EXPECT_EQ(client.First(), clientUdp);
  client.ClientConnect("127.0.0.1");
  second.ClientConnect("127.0.0.1");
  ASSERT_TRUE(PollUntil([&] { return atServer.connected == 2 && atClient.connected == 1; },
                        {&server, &client, &second}));
  ASSERT_NE(atServer.connections[0], atServer.connections[1]);
  // Each connection is sent its own id as the payload, so two different frames show that the
  // server routed them to different clients across its slots.
  for (ConnectionId id : atServer.connections) server.ServerSend(id, Bytes{static_cast<uint8_t>(id)});
  ASSERT_TRUE(PollUntil([&] { return atClient.frames.size() == 1 && atSecond.frames.size() == 1; },
                        {&server, &client, &second}));
  EXPECT_NE(atClient.frames[0].second, atSecond.frames[0].second);

  // The server choice: stop, put TCP first, take UDP out.
  client.ClientDisconnect();
  client.MakeFirst(clientTcp);
  // Ownership comes back to the caller, so `clientUdp` stays valid to compare while `removed`
  // lives.
  auto removed = client.Remove(clientUdp);
  EXPECT_EQ(removed.get(), clientUdp);
  EXPECT_EQ(client.SlotCount(), 1u);
  EXPECT_EQ(client.First(), clientTcp);
  client.ClientConnect("127.0.0.1");
  // The count adds up over both links: one over UDP earlier and one over TCP now.
  ASSERT_TRUE(PollUntil([&] { return atClient.connected == 2; }, {&server, &client, &second}));
  EXPECT_TRUE(clientTcp->ClientConnected());
}

// Slots change under live connections: the client keeps the link it made,
// and a link that goes with a removed slot is reported lost on both halves.
TEST(MultiplexTransport, SlotChangesWhileConnectedKeepOrEndTheLinksOpenly) {
  // One hub per slot pair, so a link over A cannot reach the B half and the tests can tell which
  // slot carried it.
  auto hubA = MemoryHub::Create();
  auto hubB = MemoryHub::Create();
  MultiplexTransport server;
  Transport* serverA = server.Add(std::make_unique<MemoryTransport>(hubA));
  server.Add(std::make_unique<MemoryTransport>(hubB));
  MultiplexTransport client;
  Transport* clientA = client.Add(std::make_unique<MemoryTransport>(hubA));
  Transport* clientB = client.Add(std::make_unique<MemoryTransport>(hubB));
  Seen atServer, atClient, unused;
  Watch(server, unused, atServer);
  Watch(client, atClient, unused);
  ASSERT_TRUE(server.ServerStart());
  client.ClientConnect("hub");
  ASSERT_TRUE(PollUntil([&] { return atClient.connected == 1 && atServer.connected == 1; }, {&server, &client}));

  client.MakeFirst(clientB);
  EXPECT_TRUE(client.ClientConnected());
  // The new first slot has no link yet, so this frame arrives only if sending still uses the link
  // over hub A.
  client.ClientSend(Bytes{4});
  ASSERT_TRUE(PollUntil([&] { return atServer.frames.size() == 1; }, {&server, &client}));
  EXPECT_EQ(atServer.frames[0].second, Bytes{4});

  auto removed = client.Remove(clientA);
  // Checked without a poll in between: the removal itself must report the loss, while the server
  // hears of it when polled.
  EXPECT_EQ(atClient.disconnected, 1);
  EXPECT_FALSE(client.ClientConnected());

  ASSERT_TRUE(PollUntil([&] { return atServer.disconnected == 1; }, {&server, &client}));

  MemoryTransport other(hubA);
  Seen atOther;
  Watch(other, atOther, unused);
  other.ClientConnect("hub");
  client.ClientConnect("hub");
  // The server's count is 3: the ended link, `other` over hub A and the client's new link over hub
  // B.
  ASSERT_TRUE(PollUntil([&] { return atOther.connected == 1 && atClient.connected == 2 && atServer.connected == 3; },
                        {&server, &client, &other}));
  auto gone = server.Remove(serverA);
  // One loss from before plus `other`, whose link went with slot A; the client's link over B must
  // not count.
  EXPECT_EQ(atServer.disconnected, 2);
  // Relies on the link over hub B being the last one reported, since an id from the removed slot
  // could not reach the client.
  server.ServerSend(atServer.connections.back(), Bytes{6});
  ASSERT_TRUE(PollUntil([&] { return atClient.frames.size() == 1; }, {&server, &client}));
}

}  // namespace
}  // namespace net
