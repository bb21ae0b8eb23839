// Any bytes as what clients send a server: connections come and go, each
// sends raw frames or frames of well-formed messages with arbitrary fields
// and arguments, and the server answers, spawns and flushes between them.
// Nothing a client sends may crash the server.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/network_identity.h"
#include "net/network_server.h"
#include "net/remote_calls.h"

namespace {

// A networked class with requests of several kinds of arguments, one of
// them answered by the server with an owner reply.
class Crate : public net::NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Crate"; }
  static void RegisterCalls(net::RemoteCalls calls) {
    calls.Request<&Crate::Load>("Crate", "Load");
    calls.Request<&Crate::Aim>("Crate", "Aim", net::Ownership::None);
    calls.Reply<&Crate::Loaded>("Crate", "Loaded");
    calls.Broadcast<&Crate::Sunk>("Crate", "Sunk");
  }
  // CallIds relies on this: building one Crate registers the calls, so their ids can be read
  // before any scene exists.
  Crate() { net::RegisterCallsOnce<Crate>(); }

  void Load(int32_t, const std::string&, std::vector<int32_t>) {}
  void Aim(engine::Ref<engine::GameObject>, engine::Vector3, std::vector<std::string>, bool) {}
  void Loaded(int32_t) {}
  void Sunk() {}
};

// Frames go in through the callbacks; what the server sends goes nowhere.
class FeedTransport final : public net::Transport {
 public:
  FeedTransport() : Transport(0) {}
  std::string_view Name() const override { return "feed"; }
  void ClientConnect(std::string_view) override {}
  bool ClientConnected() const override { return false; }
  void ClientSend(std::span<const uint8_t>) override {}
  void ClientDisconnect() override {}
  bool ServerStart() override { return active_ = true; }
  bool ServerActive() const override { return active_; }
  void ServerSend(net::ConnectionId, std::span<const uint8_t>) override {}
  // A close by the server only forgets the id and reports nothing back, so later Data and Drop for
  // it do nothing until Connect opens it again.
  void ServerDisconnect(net::ConnectionId c) override { open_.erase(c); }
  void ServerStop() override { active_ = false, open_.clear(); }
  void Poll() override {}

  // An id already open is not reported a second time; the server sees one connect for each
  // connection it holds.
  void Connect(net::ConnectionId c) {
    if (open_.insert(c).second) ReportServerConnected(c);
  }
  void Data(net::ConnectionId c, std::span<const uint8_t> frame) {
    if (open_.contains(c)) ReportServerData(c, frame);
  }
  void Drop(net::ConnectionId c) {
    if (open_.erase(c)) ReportServerDisconnected(c);
  }

 private:
  bool active_ = false;
  // The ids reported as connected and not closed since by either side; Connect, Data and Drop all
  // check it first.
  std::set<net::ConnectionId> open_;
};

// Serves both as the template for spawned players and as the maker of the object placed in the
// scene at load.
engine::GameObject* MakeCrate(engine::Scene& s) {
  auto* root = s.CreateObject("Crate");
  root->AddComponent<net::NetworkIdentity>();
  root->AddComponent<Crate>();
  return root;
}

const std::vector<uint16_t>& CallIds() {
  static const std::vector<uint16_t> ids = [] {
    // The ids are read from the call slots only after this object's constructor has registered
    // them.
    Crate registers;
    return std::vector<uint16_t>{
        net::CallSlot<&Crate::Load>::entry.callId(), net::CallSlot<&Crate::Aim>::entry.callId(),
        net::CallSlot<&Crate::Loaded>::entry.callId(), net::CallSlot<&Crate::Sunk>::entry.callId()};
  }();
  return ids;
}

// Payload bytes go into the caller's vector, which outlives the returned message, so a message
// that merely refers to them stays valid.
net::Message SomeMessage(FuzzedDataProvider& in, std::vector<uint8_t>& payload) {
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return net::ReadyMessage{};
    case 1: return net::AddPlayerMessage{};
    case 2: return net::PingMessage{in.ConsumeFloatingPoint<double>()};
    case 3: return net::DestroyMessage{in.ConsumeIntegralInRange<uint32_t>(0, 8)};
    default: break;
  }
  payload = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange(0, 64));
  const auto& ids = CallIds();
  return net::RemoteCallMessage{
      .netId = in.ConsumeIntegralInRange<uint32_t>(0, 8),
      .componentIndex = in.ConsumeIntegralInRange<uint8_t>(0, 2),
      .callId = in.ConsumeBool() ? ids[in.ConsumeIntegralInRange<size_t>(0, ids.size() - 1)]
                                 : in.ConsumeIntegral<uint16_t>(),
      .payload = payload,
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The fuzzer calls this function many times in one process; the static silences the log on the
  // first call only.
  static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  // Clock, scene, transport and server are new for each input, so a failing input can be replayed
  // alone. They are destroyed in reverse order, the server before the scene and transport it was
  // given.
  engine::ManualClock clock;
  engine::Scene scene{clock};
  scene.templates().Register("Crate", MakeCrate);
  scene.Load([](engine::Scene& s) { MakeCrate(s)->GetComponent<net::NetworkIdentity>()->SetSceneId(1); });
  FeedTransport transport;
  net::NetworkServer server{scene, transport};
  server.playerTemplate = "Crate";
  // Answering Load with its own first argument makes the server send while it is still handling a
  // received frame.
  server.OnRequest<&Crate::Load>([&](net::NetworkConnection&, Crate& crate, int32_t n, const std::string&,
                                     const std::vector<int32_t>&) { server.SendOwnerReply<&Crate::Loaded>(crate, n); });
  server.Start();

  FuzzedDataProvider in(data, size);
  // Each pass takes at least one byte, so the loop ends. Once the data runs out the provider
  // returns the lowest value of a range: a single last byte picks the connection, and the step is
  // then 0, a connect.
  while (in.remaining_bytes() > 0) {
    // Only three ids, so that connects, drops and frames often meet on the same connection.
    const auto connection = in.ConsumeIntegralInRange<net::ConnectionId>(1, 3);
    switch (in.ConsumeIntegralInRange(0, 4)) {
      case 0: transport.Connect(connection); break;
      case 1: transport.Drop(connection); break;
      case 2: {
        const auto frame = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange(0, 256));
        transport.Data(connection, frame);
        break;
      }
      case 3: {
        net::Batcher batcher;
        // One vector for each message, declared outside the loop: with three messages i runs 3, 2,
        // 1 and fills payloads 2, 1, 0, and none is overwritten before the frames are taken.
        std::vector<uint8_t> payloads[3];
        for (int i = in.ConsumeIntegralInRange(1, 3); i > 0; --i) batcher.Add(SomeMessage(in, payloads[i - 1]));
        // Data checks the connection for every frame, so if the server closes it during one, the
        // rest are dropped.
        for (const auto& frame : batcher.TakeFrames()) transport.Data(connection, frame);
        break;
      }
      default:
        server.Flush();
        // The clock and the scene move by the same sixtieth of a second, so that timed work in
        // both agrees.
        clock.Advance(1.0 / 60);
        scene.Step(1.0 / 60);
        break;
    }
  }
  // Sends what the last steps left queued, since the input may end without a flush.
  server.Flush();
  return 0;
}
