#pragma once
// One end of a client-server link as the layer sees it: the client's link to
// the server, or one of the server's links to a client. Messages queue in a
// batch and leave together when the owner flushes once a frame.
#include <string>

#include "engine/ref.h"
#include "net/messages.h"
#include "net/network_identity.h"
#include "net/transport.h"

namespace net {

class NetworkConnection {
 public:
  // One frame's messages for a connection past this are refused: a peer
  // whose requests make more output than this in one frame is dropped.
  static constexpr size_t kMaxQueuedBytes = size_t{8} << 20;

  explicit NetworkConnection(ConnectionId id) : id_(id) {}
  NetworkConnection(const NetworkConnection&) = delete;
  NetworkConnection& operator=(const NetworkConnection&) = delete;

  ConnectionId id() const { return id_; }
  bool isReady() const { return ready_; }
  // Server side: this connection's player object.
  NetworkIdentity* identity() const { return player_.get(); }
  // Game time at which a message last arrived over this connection.
  double lastMessageTime() const { return lastMessageTime_; }

  // False, with a log line, when the message does not fit a frame or the
  // frame's output is over the limit.
  bool Send(const Message& message);
  bool overflowed() const { return overflowed_; }
  std::vector<std::vector<uint8_t>> TakeFrames() { return batcher_.TakeFrames(); }

 private:
  friend class NetworkClient;
  friend class NetworkServer;

  ConnectionId id_;
  bool ready_ = false;
  engine::Ref<NetworkIdentity> player_;
  double lastMessageTime_ = 0;
  bool overflowed_ = false;
  Batcher batcher_;
};

}  // namespace net
