#pragma once
// The messages of our own protocol between client and server. A transport
// frame holds a batch of them, each as VarUInt(length) and then its bytes:
// a type byte and the body. Payload spans of a parsed message point into the
// frame and live as long as it does.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/maths.h"
#include "net/network_reader.h"
#include "net/network_writer.h"

namespace net {

// The largest frame a transport carries; anything larger is a fault of the
// peer and closes its connection.
constexpr size_t kMaxFrameBytes = 1 << 20;

enum class MessageType : uint8_t {
  Ready = 1,
  AddPlayer = 2,
  Spawn = 3,
  Destroy = 4,
  State = 5,
  RemoteCall = 6,
  Ping = 7,
  Pong = 8,
};

// Client to server: the client can take spawns and calls now.
struct ReadyMessage {};
// Client to server: create this connection's player object.
struct AddPlayerMessage {};

// Server to client: an object appears, with the full state of its networked
// components. A scene object (sceneId not 0) already exists on the client;
// any other is made from the named template.
struct SpawnMessage {
  uint32_t netId = 0;
  uint64_t sceneId = 0;
  std::string templateName;
  bool isLocalPlayer = false;
  bool isOwner = false;
  engine::Vector3 position;
  std::span<const uint8_t> state;
};

struct DestroyMessage {
  uint32_t netId = 0;
};

// Server to client: changed fields of an object's components.
struct StateMessage {
  uint32_t netId = 0;
  std::span<const uint8_t> delta;
};

// Either way: one remote call, laid out as the server expects it.
struct RemoteCallMessage {
  uint32_t netId = 0;
  uint8_t componentIndex = 0;
  uint16_t callId = 0;
  std::span<const uint8_t> payload;
};

// Round-trip time: the server echoes the client's send time back.
struct PingMessage {
  double clientTime = 0;
};
struct PongMessage {
  double clientTime = 0;
};

using Message = std::variant<ReadyMessage, AddPlayerMessage, SpawnMessage, DestroyMessage, StateMessage,
                             RemoteCallMessage, PingMessage, PongMessage>;

// Type byte and body, without the length in front.
void WriteMessage(NetworkWriter& writer, const Message& message);
// One message from exactly these bytes; the reader's error on failure.
std::optional<Message> ReadMessage(std::span<const uint8_t> bytes, std::string& error);

// Every message of a frame, or nullopt (and why) if any part of it is
// malformed; a bad frame is never applied in part.
std::optional<std::vector<Message>> ParseFrame(std::span<const uint8_t> frame, std::string& error);

// Collects the messages for one connection during a frame and cuts them into
// transport frames no larger than the limit.
class Batcher {
 public:
  explicit Batcher(size_t maxFrameBytes = kMaxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

  // False (and nothing queued) when the message alone exceeds a frame.
  bool Add(const Message& message);
  bool Empty() const { return frames_.empty() && current_.empty(); }
  // Bytes waiting in frames not yet taken.
  size_t QueuedBytes() const { return queuedBytes_; }
  std::vector<std::vector<uint8_t>> TakeFrames();

 private:
  size_t maxFrameBytes_;
  NetworkWriter scratch_;
  std::vector<uint8_t> current_;
  std::vector<std::vector<uint8_t>> frames_;
  size_t queuedBytes_ = 0;
};

}  // namespace net
