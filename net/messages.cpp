/*
 * Encodes messages, packs them into transport frames and parses them back. Batcher::Add encodes a
 * message with WriteMessage, puts its length in front and appends it to the current frame, until
 * TakeFrames hands the frames over. On arrival ParseFrame walks those lengths and gives each
 * stretch of bytes to ReadMessageInto. Faults found on the way stay in the NetworkReader, and
 * ReadMessageInto asks for them once the body is read.
 */
#include "net/messages.h"

#include <limits>

namespace net {
namespace {

// The failures are out of line, so that the reads around them stay small.
[[gnu::noinline]] void FailNetId(NetworkReader& reader, uint64_t id) {
  reader.Fail("network id " + std::to_string(id) + " over 32 bits");
}

[[gnu::noinline]] void FailBlock(NetworkReader& reader) { reader.Fail("missing block"); }

// An id over the limit still returns, cut to its low 32 bits (1 << 32 becomes 0), so the result
// counts only if the reader has not failed.
inline uint32_t ReadNetId(NetworkReader& reader) {
  const uint64_t id = reader.ReadVarUInt();
  if (id > std::numeric_limits<uint32_t>::max()) [[unlikely]]
    FailNetId(reader, id);
  return static_cast<uint32_t>(id);
}

inline std::span<const uint8_t> ReadBlock(NetworkReader& reader) {
  const auto bytes = reader.ReadBytesWithSize();
  // No value and no fault means the block is absent, which is refused, unlike an empty one. After
  // an earlier fault nothing is added.
  if (!bytes && !reader.Failed()) [[unlikely]]
    FailBlock(reader);
  return bytes.value_or(std::span<const uint8_t>());
}

// std::visit picks the overload by type, so a new kind in Message does not compile until it has
// one here. Field order and widths must match ReadBody, since the wire does not name the fields.
struct BodyWriter {
  NetworkWriter& w;
  void operator()(const ReadyMessage&) { w.WriteByte(static_cast<uint8_t>(MessageType::Ready)); }
  void operator()(const AddPlayerMessage&) { w.WriteByte(static_cast<uint8_t>(MessageType::AddPlayer)); }
  void operator()(const SpawnMessage& m) {
    w.WriteByte(static_cast<uint8_t>(MessageType::Spawn));
    w.WriteVarUInt(m.netId);
    w.WriteVarUInt(m.sceneId);
    w.WriteString(m.templateName);
    w.WriteBool(m.isLocalPlayer);
    w.WriteBool(m.isOwner);
    w.WriteVector3(m.position);
    w.WriteBytesWithSize(m.state);
  }
  void operator()(const DestroyMessage& m) {
    w.WriteByte(static_cast<uint8_t>(MessageType::Destroy));
    w.WriteVarUInt(m.netId);
  }
  void operator()(const StateMessage& m) {
    w.WriteByte(static_cast<uint8_t>(MessageType::State));
    w.WriteVarUInt(m.netId);
    w.WriteBytesWithSize(m.delta);
  }
  void operator()(const RemoteCallMessage& m) {
    w.WriteByte(static_cast<uint8_t>(MessageType::RemoteCall));
    w.WriteVarUInt(m.netId);
    w.WriteByte(m.componentIndex);
    w.WriteUInt16(m.callId);
    w.WriteBytesWithSize(m.payload);
  }
  void operator()(const PingMessage& m) {
    w.WriteByte(static_cast<uint8_t>(MessageType::Ping));
    w.WriteDouble(m.clientTime);
  }
  void operator()(const PongMessage& m) {
    w.WriteByte(static_cast<uint8_t>(MessageType::Pong));
    w.WriteDouble(m.clientTime);
  }
};

// Reads the body into `out`, in place; a fault is left in the reader.
void ReadBody(NetworkReader& r, Message& out) {
  // No case checks for faults between its fields. A type byte outside the enum matches no case and
  // drops to the Fail below.
  switch (static_cast<MessageType>(r.ReadByte())) {
    case MessageType::Ready: out.emplace<ReadyMessage>(); return;
    case MessageType::AddPlayer: out.emplace<AddPlayerMessage>(); return;
    case MessageType::Spawn: {
      auto& m = out.emplace<SpawnMessage>();
      m.netId = ReadNetId(r);
      m.sceneId = r.ReadVarUInt();
      m.templateName = r.ReadString();
      m.isLocalPlayer = r.ReadBool();
      m.isOwner = r.ReadBool();
      m.position = r.ReadVector3();
      m.state = ReadBlock(r);
      return;
    }
    case MessageType::Destroy: out = DestroyMessage{ReadNetId(r)}; return;
    case MessageType::State: {
      auto& m = out.emplace<StateMessage>();
      m.netId = ReadNetId(r);
      m.delta = ReadBlock(r);
      return;
    }
    case MessageType::RemoteCall: {
      auto& m = out.emplace<RemoteCallMessage>();
      m.netId = ReadNetId(r);
      m.componentIndex = r.ReadByte();
      m.callId = r.ReadUInt16();
      m.payload = ReadBlock(r);
      return;
    }
    case MessageType::Ping: out = PingMessage{r.ReadDouble()}; return;
    case MessageType::Pong: out = PongMessage{r.ReadDouble()}; return;
  }
  r.Fail("unknown message type");
}

bool ReadMessageInto(std::span<const uint8_t> bytes, Message& out, std::string& error) {
  NetworkReader reader(bytes);
  ReadBody(reader, out);
  // A body must use up its bytes exactly: 04 01 00 is a Destroy of id 1 with one byte over, and
  // fails.
  if (!reader.Failed() && !reader.AtEnd()) reader.Fail(std::to_string(reader.Remaining()) + " bytes left over");
  if (!reader.Failed()) [[likely]]
    return true;
  error = reader.Error();
  return false;
}

}  // namespace

void WriteMessage(NetworkWriter& writer, const Message& message) { std::visit(BodyWriter{writer}, message); }

std::optional<Message> ReadMessage(std::span<const uint8_t> bytes, std::string& error) {
  Message message;
  if (!ReadMessageInto(bytes, message, error)) return std::nullopt;
  return message;
}

namespace {

// How many messages the frame's lengths mark out, so that the vector is
// sized once; a frame that does not add up is left to the parse to report.
size_t CountMessages(std::span<const uint8_t> frame) {
  NetworkReader reader(frame);
  size_t count = 0;
  // Each round skips one message or fails and ends the loop. The failing round is counted too,
  // which only reserves room for one more.
  while (!reader.AtEnd() && !reader.Failed()) {
    reader.ReadRaw(static_cast<size_t>(reader.ReadVarUInt()));
    ++count;
  }
  return count;
}

}  // namespace

std::optional<std::vector<Message>> ParseFrame(std::span<const uint8_t> frame, std::string& error) {
  std::vector<Message> messages;
  messages.reserve(CountMessages(frame));
  NetworkReader reader(frame);
  while (!reader.AtEnd()) {
    const uint64_t length = reader.ReadVarUInt();
    const auto bytes = reader.ReadRaw(static_cast<size_t>(length));
    // One check covers both reads. The message has no element yet, so its index is size(); further
    // down it has one, and the index is size() - 1.
    if (reader.Failed()) {
      error = "message " + std::to_string(messages.size()) + ": " + reader.Error();
      return std::nullopt;
    }
    // Made as its first, empty kind rather than value-initialised, which
    // would clear the whole variant first.
    if (!ReadMessageInto(bytes, messages.emplace_back(std::in_place_index<0>), error)) {
      error = "message " + std::to_string(messages.size() - 1) + ": " + error;
      return std::nullopt;
    }
  }
  if (messages.empty()) {
    error = "empty frame";
    return std::nullopt;
  }
  return messages;
}

// The message is encoded into scratch_ first, because the length in front of it is known only
// afterwards. Both refusals come before anything queued changes.
bool Batcher::Add(const Message& message) {
  scratch_.Reset();
  WriteMessage(scratch_, message);
  if (scratch_.Failed()) return false;
  NetworkWriter length;
  length.WriteVarUInt(scratch_.Size());
  const size_t total = length.Size() + scratch_.Size();
  if (total > maxFrameBytes_) return false;
  // This cannot push an empty frame, since total alone fits. With a limit of 100 and messages of
  // 40 bytes, the third finds 80 + 40 = 120 and starts a new frame.
  if (current_.size() + total > maxFrameBytes_) frames_.push_back(std::move(current_)), current_.clear();
  current_.insert(current_.end(), length.Data().begin(), length.Data().end());
  current_.insert(current_.end(), scratch_.Data().begin(), scratch_.Data().end());
  queuedBytes_ += total;
  return true;
}

// The unfinished frame goes last, which keeps the order of sending.
std::vector<std::vector<uint8_t>> Batcher::TakeFrames() {
  if (!current_.empty()) frames_.push_back(std::move(current_)), current_.clear();
  auto frames = std::move(frames_);
  frames_.clear();
  queuedBytes_ = 0;
  return frames;
}

}  // namespace net
