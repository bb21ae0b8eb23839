#pragma once
// Moves frames between one client and a server, or between a server and its
// clients. Every transport is polled once per frame on the game thread and
// runs no threads of its own; its callbacks fire from inside Poll().
//
// A frame arrives whole or not at all, in the order it was sent. A peer that
// sends a frame over kMaxFrameBytes, or breaks the transport's framing, loses
// its connection with a log line. Closing a connection from this side (a
// client disconnect, a server kick, a stop) raises no callback: the caller
// already knows. A host name is resolved off the game thread; the result
// arrives through the same callbacks as any connection attempt.
//
// What one peer can cost is bounded (TransportLimits): a poll hands over at
// most a budget of each connection's frames and leaves the rest for the next
// poll, output queued for a peer that does not read is capped, and a server
// caps its connections and drops those that stay idle. Time for these comes
// from an injectable clock.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/clock.h"

namespace net {

using ConnectionId = uint32_t;

struct TransportLimits {
  // Per connection and poll; what is left waits for the next poll.
  size_t framesPerPoll = 256;
  size_t bytesPerPoll = size_t{1} << 20;
  // One poll ends after this much real time, whatever is left.
  double pollSeconds = 0.004;
  // Output queued for one peer past this drops its connection.
  size_t maxQueuedBytes = size_t{8} << 20;
  // Server side: connections past this are refused.
  size_t maxConnections = 1000;
  // Server side: a connection with no whole frame for this long is dropped.
  // The client pings every two seconds.
  double idleSeconds = 60;
  // A connection closed from this side still sends what it had queued, but
  // no longer than this.
  double closeGraceSeconds = 2;
  // After the process runs out of descriptors, accepting pauses this long.
  double acceptPauseSeconds = 1;
};

// The client half and the server half of one transport are watched apart,
// by the network client and the network server.
struct ClientCallbacks {
  std::function<void()> connected;
  std::function<void(std::span<const uint8_t>)> data;
  std::function<void()> disconnected;
};

struct ServerCallbacks {
  std::function<void(ConnectionId)> connected;
  std::function<void(ConnectionId, std::span<const uint8_t>)> data;
  std::function<void(ConnectionId)> disconnected;
};

class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::string_view Name() const = 0;
  // The port a client connects to and a server listens on; a server started
  // on port 0 listens on a free port that BoundPort() then reports.
  uint16_t Port() const { return port_; }
  void SetPort(uint16_t port) { port_ = port; }
  virtual uint16_t BoundPort() const { return port_; }
  // The IP address a server listens on; empty for every interface.
  const std::string& listenAddress() const { return listenAddress_; }
  void SetListenAddress(std::string address) { listenAddress_ = std::move(address); }

  const TransportLimits& limits() const { return limits_; }
  virtual void SetLimits(const TransportLimits& limits) { limits_ = limits; }
  // The real-time clock the limits are measured on; the steady clock unless
  // set. It must outlive the transport.
  const engine::Clock& clock() const;
  virtual void SetClock(const engine::Clock& clock) { clock_ = &clock; }

  // Starts connecting; clientConnected or clientDisconnected follows.
  virtual void ClientConnect(std::string_view address) = 0;
  virtual bool ClientConnected() const = 0;
  virtual void ClientSend(std::span<const uint8_t> frame) = 0;
  virtual void ClientDisconnect() = 0;

  virtual bool ServerStart() = 0;
  virtual bool ServerActive() const = 0;
  virtual void ServerSend(ConnectionId connection, std::span<const uint8_t> frame) = 0;
  virtual void ServerDisconnect(ConnectionId connection) = 0;
  virtual void ServerStop() = 0;

  virtual void Poll() = 0;

  void SetClientCallbacks(ClientCallbacks callbacks) { client_ = std::move(callbacks); }
  void SetServerCallbacks(ServerCallbacks callbacks) { server_ = std::move(callbacks); }

 protected:
  explicit Transport(uint16_t defaultPort) : port_(defaultPort) {}

  void ReportClientConnected() const {
    if (client_.connected) client_.connected();
  }
  void ReportClientData(std::span<const uint8_t> frame) const {
    if (client_.data) client_.data(frame);
  }
  void ReportClientDisconnected() const {
    if (client_.disconnected) client_.disconnected();
  }
  void ReportServerConnected(ConnectionId c) const {
    if (server_.connected) server_.connected(c);
  }
  void ReportServerData(ConnectionId c, std::span<const uint8_t> frame) const {
    if (server_.data) server_.data(c, frame);
  }
  void ReportServerDisconnected(ConnectionId c) const {
    if (server_.disconnected) server_.disconnected(c);
  }

 private:
  uint16_t port_;
  std::string listenAddress_;
  TransportLimits limits_;
  const engine::Clock* clock_ = nullptr;
  ClientCallbacks client_;
  ServerCallbacks server_;
};

}  // namespace net
