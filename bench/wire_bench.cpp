// Messages per second through the wire: a typical owner reply encoded into a
// remote-call message and decoded to its body, and a delta of all nineteen
// fields of a ship written and applied. A frame of a thousand replies is
// decoded beside a copy of its bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/player.h"
#include "engine/clock.h"
#include "engine/scene.h"
#include "net/messages.h"
#include "net/network_identity.h"
#include "net/remote_calls.h"
#include "net/writer_pool.h"

namespace {

// A reply of the common shape: a long, two ints and a text.
class Shipyard : public net::NetworkBehaviour {
 public:
  std::string_view WireClass() const override { return "Player"; }
  void Filled(int64_t gold, int32_t model, int32_t slot, const std::string& note) {
    sum += gold + model + slot + static_cast<int64_t>(note.size());
  }
  int64_t sum = 0;
};

struct Fixture {
  Fixture() {
    calls.Reply<&Shipyard::Filled>("Player", "Filled");
    auto* object = scene.CreateObject("ship");
    object->AddComponent<net::NetworkIdentity>();
    shipyard = object->AddComponent<Shipyard>();
    source = AddPlayer();
    target = AddPlayer();
  }
  game::Player* AddPlayer() {
    auto* object = scene.CreateObject("player");
    object->AddComponent<net::NetworkIdentity>();
    return object->AddComponent<game::Player>();
  }
  engine::ManualClock clock;
  engine::Scene scene{clock};
  net::RemoteCallRegistry registry;
  net::RemoteCalls calls{registry};
  Shipyard* shipyard = nullptr;
  game::Player* source = nullptr;
  game::Player* target = nullptr;
};

std::vector<uint8_t> ReplyFrame(int64_t gold, int replies = 1) {
  auto writer = net::NetworkWriterPool::Get();
  net::EncodeArguments<&Shipyard::Filled>(*writer, gold, 12, 3, "Kalyon");
  net::Batcher batcher;
  for (int i = 0; i < replies; ++i) {
    batcher.Add(net::RemoteCallMessage{
        .netId = 42,
        .componentIndex = 0,
        .callId = net::CallSlot<&Shipyard::Filled>::entry.callId(),
        .payload = writer->Data(),
    });
  }
  return batcher.TakeFrames().front();
}

// Parses the frame and runs every reply in it, as the client does.
void RunReplies(Fixture& f, std::span<const uint8_t> frame, const net::CallContext& context) {
  std::string error;
  const auto messages = net::ParseFrame(frame, error);
  for (const auto& message : *messages) {
    const auto& call = std::get<net::RemoteCallMessage>(message);
    const net::CallEntry* entry = f.registry.Find(call.callId);
    net::NetworkReader reader(call.payload);
    entry->invoker(*entry, *f.shipyard, reader, context);
  }
}

void EncodeReply(benchmark::State& state) {
  Fixture f;
  int64_t gold = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReplyFrame(++gold));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EncodeReply);

void DecodeReply(benchmark::State& state) {
  Fixture f;
  const auto frame = ReplyFrame(1500000);
  const net::CallContext context{.clientActive = true};
  for (auto _ : state) RunReplies(f, frame, context);
  benchmark::DoNotOptimize(f.shipyard->sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecodeReply);

// A full frame of a thousand replies, beside a plain copy of its bytes: the
// copy is the floor that decoding is measured against.
constexpr int kRepliesPerFrame = 1000;

void DecodeReplyFrame(benchmark::State& state) {
  Fixture f;
  const auto frame = ReplyFrame(1500000, kRepliesPerFrame);
  const net::CallContext context{.clientActive = true};
  for (auto _ : state) RunReplies(f, frame, context);
  if (f.shipyard->sum == 0) state.SkipWithError("no reply ran");
  state.SetItemsProcessed(state.iterations() * kRepliesPerFrame);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(DecodeReplyFrame);

void CopyReplyFrame(benchmark::State& state) {
  Fixture f;
  const auto frame = ReplyFrame(1500000, kRepliesPerFrame);
  std::vector<uint8_t> copy(frame.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), frame.data(), frame.size());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRepliesPerFrame);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(CopyReplyFrame);

// Every field takes one of two values in turn, so each delta carries all
// nineteen and each apply runs every change handler.
void ChangeAll(game::Player& p, bool odd) {
  p.hangitakim = odd, p.gemiOlmeDurumu = odd ? 1 : 0, p.hangiGemi = odd ? 3 : 4;
  p.oyuncununklanid = odd ? 10 : 11, p.oyuncununid = odd ? 7000 : 7001, p.MaksCan = odd ? 40000 : 40001;
  p.klantagi = odd ? "TAG" : "GAT", p.rutbe = odd ? "3" : "4", p.savasrutbe = odd ? "12" : "-1";
  p.hiz = odd ? 4.5f : 5.0f, p.Can = odd ? 39000 : 38000, p.harita = odd ? 7 : 8;
  p.oyuncuadi = odd ? "Barbaros" : "Turgut", p.gidileceksonkonum = {odd ? 1200.0f : 1250.0f, 3400.0f, 0};
  p.hiztasiaktif = odd, p.oyuncuGemiDokunulmaz = !odd, p.gemiOzelBirSeyYapti = odd ? 6 : 1;
  p.oyuncununkemikguvertesi = odd ? 2 : 3, p.gemibotkullaniyor = odd;
}

void EncodeDelta(benchmark::State& state) {
  Fixture f;
  net::NetworkWriter writer;
  bool odd = false;
  for (auto _ : state) {
    ChangeAll(*f.source, odd = !odd);
    writer.Reset();
    f.source->WriteDelta(writer);
    f.source->ClearDirty();
    benchmark::DoNotOptimize(writer.Data().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EncodeDelta);

void DecodeDelta(benchmark::State& state) {
  Fixture f;
  std::vector<uint8_t> deltas[2];
  for (int i = 0; i < 2; ++i) {
    ChangeAll(*f.source, i == 0);
    net::NetworkWriter writer;
    f.source->WriteDelta(writer);
    f.source->ClearDirty();
    deltas[i].assign(writer.Data().begin(), writer.Data().end());
  }
  size_t i = 0;
  for (auto _ : state) {
    net::NetworkReader reader(deltas[i++ & 1]);
    benchmark::DoNotOptimize(f.target->ReadDelta(reader, {}));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecodeDelta);

}  // namespace
