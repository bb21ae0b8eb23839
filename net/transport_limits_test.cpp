// What one peer can cost a transport: its frames per poll, the output queued
// for it, its socket after a kick, its idle connection, the descriptors and
// the memory of the host. Each test plays the misbehaving peer with raw
// sockets, past our own sender.
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "net/messages.h"
#include "net/tcp_transport.h"
#include "net/transport_probe.h"
#include "net/udp_transport.h"

namespace net {
namespace {

using asio::ip::tcp;

int CountLines(const engine::LogCapture& log, std::string_view text) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                        [&](const engine::LogLine& l) { return l.text.find(text) != l.text.npos; }));
}

// A peer on raw sockets: it sends what it is given and reads only when told.
struct RawPeer {
  void Connect(uint16_t port) { socket.connect({asio::ip::make_address("127.0.0.1"), port}); }
  void Send(const Bytes& bytes) { asio::write(socket, asio::buffer(bytes)); }
  // Reads what has arrived; true once the server has closed its end.
  bool SeesClose() {
    socket.non_blocking(true);
    std::vector<uint8_t> chunk(1 << 16);
    for (int round = 0; round < 3000; ++round) {
      asio::error_code ec;
      socket.read_some(asio::buffer(chunk), ec);
      if (ec == asio::error::eof || ec == asio::error::connection_reset) return true;
      if (ec == asio::error::would_block) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  asio::io_context io;
  tcp::socket socket{io};
};

Bytes SmallFrames(int count) {
  Bytes stream;
  for (int i = 0; i < count; ++i) stream.insert(stream.end(), {1, 0, 0, 0, static_cast<uint8_t>(i)});
  return stream;
}

// Polls until `count` frames have arrived; the most that one round of polls
// handed over, or 0 when they did not all come.
size_t MostPerRound(const Seen& seen, size_t count, std::initializer_list<Transport*> transports) {
  size_t most = 0;
  size_t before = 0;
  const bool all = PollUntil(
      [&] {
        most = std::max(most, seen.frames.size() - before);
        before = seen.frames.size();
        return seen.frames.size() == count;
      },
      transports);
  return all ? most : 0;
}

class TcpServerTest : public ::testing::Test {
 protected:
  void Start(const TransportLimits& limits) {
    server.SetLimits(limits);
    server.SetClock(clock);
    server.SetPort(0);
    Watch(server, unused, atServer);
    ASSERT_TRUE(server.ServerStart());
  }
  void Join(RawPeer& peer) {
    const int before = atServer.connected;
    peer.Connect(server.BoundPort());
    ASSERT_TRUE(PollUntil([&] { return atServer.connected == before + 1; }, {&server}));
  }

  engine::ManualClock clock;
  TcpTransport server;
  Seen atServer, unused;
  engine::LogCapture log;
};

// A peer that sends without pause must not hold a poll: each poll hands over
// at most a budget of its frames, and the rest follows in later polls.
TEST(TcpPollBudget, AFloodIsHandedOverABudgetAtATimeAndInOrder) {
  struct Case {
    const char* what;
    size_t framesPerPoll;
    size_t bytesPerPoll;
    size_t most;
  };
  const Case cases[] = {
      {"frames per poll", 50, 1 << 20, 50},
      {"bytes per poll", 100000, 500, 100},
  };
  for (const auto& c : cases) {
    TcpTransport flooded;
    Seen seen, none;
    flooded.SetLimits({.framesPerPoll = c.framesPerPoll, .bytesPerPoll = c.bytesPerPoll});
    flooded.SetPort(0);
    Watch(flooded, none, seen);
    ASSERT_TRUE(flooded.ServerStart());
    RawPeer peer;
    peer.Connect(flooded.BoundPort());
    peer.Send(SmallFrames(2000));
    const size_t most = MostPerRound(seen, 2000, {&flooded});
    ASSERT_GT(most, 0u) << c.what;
    EXPECT_LE(most, c.most) << c.what;
    for (size_t i = 0; i < seen.frames.size(); ++i) ASSERT_EQ(seen.frames[i].second, Bytes{uint8_t(i)}) << c.what;
  }
}

TEST(UdpPollBudget, AFloodIsHandedOverABudgetAtATimeAndInOrder) {
  UdpTransport server, client;
  Seen atServer, atClient, unused;
  server.SetLimits({.framesPerPoll = 20});
  server.SetPort(0);
  Watch(server, unused, atServer);
  Watch(client, atClient, unused);
  ASSERT_TRUE(server.ServerStart());
  client.SetPort(server.BoundPort());
  client.ClientConnect("127.0.0.1");
  ASSERT_TRUE(PollUntil([&] { return atClient.connected == 1 && atServer.connected == 1; }, {&server, &client}));
  for (int i = 0; i < 300; ++i) client.ClientSend(Bytes{static_cast<uint8_t>(i)});
  const size_t most = MostPerRound(atServer, 300, {&server, &client});
  ASSERT_GT(most, 0u);
  // The budget is per peer, and the host counts its one peer's events.
  EXPECT_LE(most, 40u);
  for (size_t i = 0; i < 300; ++i) ASSERT_EQ(atServer.frames[i].second, Bytes{uint8_t(i)});
}

// Output for a peer that never reads is capped; past it the connection goes.
TEST_F(TcpServerTest, APeerThatDoesNotReadIsDroppedPastTheQueueLimit) {
  Start({.maxQueuedBytes = 256 * 1024});
  RawPeer peer;
  Join(peer);
  const ConnectionId id = atServer.connections.at(0);
  // Far more than the kernel buffers on both ends of a loopback link.
  for (int i = 0; i < 500 && atServer.disconnected == 0; ++i) {
    server.ServerSend(id, Bytes(64 * 1024, 7));
    server.Poll();
  }
  EXPECT_EQ(atServer.disconnected, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not read"));
}

// A kick still sends what was queued, but a peer that does not read cannot
// keep the socket past the grace.
TEST_F(TcpServerTest, AKickedPeerThatDoesNotReadLosesItsSocketAfterTheGrace) {
  Start({.maxQueuedBytes = 64 << 20, .closeGraceSeconds = 2});
  RawPeer peer;
  Join(peer);
  const ConnectionId id = atServer.connections.at(0);
  for (int i = 0; i < 256; ++i) {
    server.ServerSend(id, Bytes(64 * 1024, 7));
    server.Poll();
  }
  server.ServerDisconnect(id);
  server.Poll();
  clock.Advance(2.5);
  server.Poll();
  EXPECT_TRUE(peer.SeesClose());
  EXPECT_EQ(atServer.disconnected, 0);
}

// Idle means no whole frame: a peer trickling a frame it never finishes is
// idle too. The one that keeps sending frames stays.
TEST_F(TcpServerTest, PeersIdlePastTheTimeOutAreDropped) {
  Start({.idleSeconds = 30});
  RawPeer silent, trickling, talking;
  Join(silent);
  Join(trickling);
  Join(talking);
  for (int step = 0; step < 4; ++step) {
    clock.Advance(10);
    trickling.Send({static_cast<uint8_t>(step == 0 ? 100 : 0)});
    const size_t before = atServer.frames.size();
    talking.Send({1, 0, 0, 0, 9});
    ASSERT_TRUE(PollUntil([&] { return atServer.frames.size() == before + 1; }, {&server}));
  }
  EXPECT_EQ(atServer.disconnected, 2);
  EXPECT_EQ(CountLines(log, "sent nothing whole for 30 s"), 2);
  EXPECT_TRUE(silent.SeesClose());
  EXPECT_TRUE(trickling.SeesClose());
  EXPECT_EQ(atServer.frames.back().first, atServer.connections[2]);
}

TEST_F(TcpServerTest, ConnectionsPastTheCapAreRefusedUntilOneCloses) {
  Start({.maxConnections = 2});
  RawPeer first, second, third, fourth;
  Join(first);
  Join(second);
  third.Connect(server.BoundPort());
  EXPECT_TRUE(PollUntil([&] { return CountLines(log, "refusing more") == 1; }, {&server}));
  EXPECT_TRUE(third.SeesClose());
  EXPECT_EQ(atServer.connected, 2);

  first.socket.close();
  ASSERT_TRUE(PollUntil([&] { return atServer.disconnected == 1; }, {&server}));
  Join(fourth);
  EXPECT_EQ(atServer.connected, 3);
}

// With no descriptor left, accepting fails at once every time it is tried;
// the server pauses accepting instead of spinning inside its poll, says so
// once, and takes the waiting peer when descriptors are back. A poll that
// never returns ends the test by the alarm.
TEST_F(TcpServerTest, RunningOutOfDescriptorsPausesAcceptingAndLogsOnce) {
  Start({.acceptPauseSeconds = 1});
  RawPeer peer;
  peer.socket.open(tcp::v4());

  // The sanitizer checks the type behind a virtual call once per type, and
  // needs descriptors for that; a poll and these comparisons meet the types
  // while there are some.
  server.Poll();
  for (const asio::error_category* category :
       {&asio::system_category(), &std::system_category(), &std::generic_category(), &asio::error::get_netdb_category(),
        &asio::error::get_addrinfo_category(), &asio::error::get_misc_category()}) {
    EXPECT_EQ(asio::error_code(EMFILE, *category), asio::error_code(EMFILE, *category));
  }

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  rlimit lowered = saved;
  lowered.rlim_cur = static_cast<rlim_t>(open + 16);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> taken;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);

  peer.Connect(server.BoundPort());
  alarm(30);
  for (int i = 0; i < 20; ++i) {
    server.Poll();
    clock.Advance(0.4);
  }
  alarm(0);
  for (const int fd : taken) close(fd);
  setrlimit(RLIMIT_NOFILE, &saved);

  EXPECT_EQ(atServer.connected, 0);
  EXPECT_EQ(CountLines(log, "cannot accept connections"), 1);
  clock.Advance(1);
  EXPECT_TRUE(PollUntil([&] { return atServer.connected == 1; }, {&server}));
}

// ENet put a peer's fragments together up to its own 32 MiB default before
// our frame check saw the packet; the host now refuses fragments of a packet
// over the frame limit, so the memory is never taken.
size_t largestAllocation = 0;
bool watchingAllocations = false;

void* WatchedMalloc(size_t size) {
  if (watchingAllocations) largestAllocation = std::max(largestAllocation, size);
  return std::malloc(size);
}

TEST(UdpPacketLimit, APacketOverTheFrameLimitIsNeverPutTogether) {
  ENetCallbacks watched{WatchedMalloc, std::free, nullptr};
  ASSERT_EQ(enet_initialize_with_callbacks(ENET_VERSION, &watched), 0);
  UdpTransport server;
  Seen atServer, unused;
  server.SetPort(0);
  Watch(server, unused, atServer);
  ASSERT_TRUE(server.ServerStart());

  // A peer with ENet's defaults, not ours.
  ENetHost* raw = enet_host_create(nullptr, 1, 1, 0, 0);
  ASSERT_NE(raw, nullptr);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = server.BoundPort();
  ENetPeer* peer = enet_host_connect(raw, &address, 1, 0);
  ENetEvent event;
  const auto serviceRaw = [&] {
    while (enet_host_service(raw, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  };
  const auto pollServer = [&] {
    watchingAllocations = true;
    server.Poll();
    watchingAllocations = false;
    serviceRaw();
  };
  ASSERT_TRUE(PollUntil(
      [&] {
        pollServer();
        return atServer.connected == 1;
      },
      {}));

  const Bytes oversized(2 * kMaxFrameBytes, 1);
  enet_peer_send(peer, 0, enet_packet_create(oversized.data(), oversized.size(), ENET_PACKET_FLAG_RELIABLE));
  for (int round = 0; round < 200; ++round) {
    pollServer();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  enet_host_destroy(raw);
  EXPECT_LE(largestAllocation, kMaxFrameBytes);
  EXPECT_TRUE(atServer.frames.empty());

  ENetCallbacks plain{std::malloc, std::free, nullptr};
  enet_initialize_with_callbacks(ENET_VERSION, &plain);
}

// A host name resolves off the game thread; the attempt's outcome arrives
// from a poll, as for an address.
TEST(NameResolution, AHostNameConnectsThroughThePoll) {
  for (auto make : {+[] { return std::unique_ptr<Transport>(new TcpTransport); },
                    +[] { return std::unique_ptr<Transport>(new UdpTransport); }}) {
    auto server = make();
    auto client = make();
    Seen atServer, atClient, unused;
    Watch(*server, unused, atServer);
    Watch(*client, atClient, unused);
    server->SetPort(0);
    ASSERT_TRUE(server->ServerStart());
    client->SetPort(server->BoundPort());
    client->ClientConnect("localhost");
    EXPECT_EQ(atClient.connected + atClient.disconnected, 0) << client->Name();
    EXPECT_TRUE(PollUntil([&] { return atClient.connected == 1 && atServer.connected == 1; },
                          {server.get(), client.get()}))
        << client->Name();
  }
}

}  // namespace
}  // namespace net
