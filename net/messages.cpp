#include "net/messages.h"

#include <limits>

namespace net {
namespace {

uint32_t ReadNetId(NetworkReader& reader) {
  const uint64_t id = reader.ReadVarUInt();
  if (id > std::numeric_limits<uint32_t>::max()) reader.Fail("network id " + std::to_string(id) + " over 32 bits");
  return static_cast<uint32_t>(id);
}

std::span<const uint8_t> ReadBlock(NetworkReader& reader) {
  const auto bytes = reader.ReadBytesWithSize();
  if (!bytes && !reader.Failed()) reader.Fail("missing block");
  return bytes.value_or(std::span<const uint8_t>());
}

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

std::optional<Message> ReadBody(NetworkReader& r) {
  switch (static_cast<MessageType>(r.ReadByte())) {
    case MessageType::Ready: return ReadyMessage{};
    case MessageType::AddPlayer: return AddPlayerMessage{};
    case MessageType::Spawn: {
      SpawnMessage m;
      m.netId = ReadNetId(r);
      m.sceneId = r.ReadVarUInt();
      m.templateName = r.ReadString();
      m.isLocalPlayer = r.ReadBool();
      m.isOwner = r.ReadBool();
      m.position = r.ReadVector3();
      m.state = ReadBlock(r);
      return m;
    }
    case MessageType::Destroy: return DestroyMessage{ReadNetId(r)};
    case MessageType::State: {
      StateMessage m;
      m.netId = ReadNetId(r);
      m.delta = ReadBlock(r);
      return m;
    }
    case MessageType::RemoteCall: {
      RemoteCallMessage m;
      m.netId = ReadNetId(r);
      m.componentIndex = r.ReadByte();
      m.callId = r.ReadUInt16();
      m.payload = ReadBlock(r);
      return m;
    }
    case MessageType::Ping: return PingMessage{r.ReadDouble()};
    case MessageType::Pong: return PongMessage{r.ReadDouble()};
  }
  r.Fail("unknown message type");
  return std::nullopt;
}

}  // namespace

void WriteMessage(NetworkWriter& writer, const Message& message) { std::visit(BodyWriter{writer}, message); }

std::optional<Message> ReadMessage(std::span<const uint8_t> bytes, std::string& error) {
  NetworkReader reader(bytes);
  auto message = ReadBody(reader);
  if (!reader.Failed() && !reader.AtEnd()) reader.Fail(std::to_string(reader.Remaining()) + " bytes left over");
  if (reader.Failed()) {
    error = reader.Error();
    return std::nullopt;
  }
  return message;
}

std::optional<std::vector<Message>> ParseFrame(std::span<const uint8_t> frame, std::string& error) {
  std::vector<Message> messages;
  NetworkReader reader(frame);
  while (!reader.AtEnd()) {
    const uint64_t length = reader.ReadVarUInt();
    const auto bytes = reader.ReadRaw(static_cast<size_t>(length));
    if (reader.Failed()) {
      error = "message " + std::to_string(messages.size()) + ": " + reader.Error();
      return std::nullopt;
    }
    auto message = ReadMessage(bytes, error);
    if (!message) {
      error = "message " + std::to_string(messages.size()) + ": " + error;
      return std::nullopt;
    }
    messages.push_back(std::move(*message));
  }
  if (messages.empty()) {
    error = "empty frame";
    return std::nullopt;
  }
  return messages;
}

bool Batcher::Add(const Message& message) {
  scratch_.Reset();
  WriteMessage(scratch_, message);
  if (scratch_.Failed()) return false;
  NetworkWriter length;
  length.WriteVarUInt(scratch_.Size());
  const size_t total = length.Size() + scratch_.Size();
  if (total > maxFrameBytes_) return false;
  if (current_.size() + total > maxFrameBytes_) frames_.push_back(std::move(current_)), current_.clear();
  current_.insert(current_.end(), length.Data().begin(), length.Data().end());
  current_.insert(current_.end(), scratch_.Data().begin(), scratch_.Data().end());
  return true;
}

std::vector<std::vector<uint8_t>> Batcher::TakeFrames() {
  if (!current_.empty()) frames_.push_back(std::move(current_)), current_.clear();
  auto frames = std::move(frames_);
  frames_.clear();
  return frames;
}

}  // namespace net
