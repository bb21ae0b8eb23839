#pragma once
// Moves frames between one client and a server, or between a server and its
// clients. Every transport is polled once per frame on the game thread and
// runs no threads of its own; its callbacks fire from inside Poll().
//
// A frame arrives whole or not at all, in the order it was sent. A peer that
// sends a frame over kMaxFrameBytes, or breaks the transport's framing, loses
// its connection with a log line. Closing a connection from this side (a
// client disconnect, a server kick, a stop) raises no callback: the caller
// already knows.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace net {

using ConnectionId = uint32_t;

struct TransportCallbacks {
  std::function<void()> clientConnected;
  std::function<void(std::span<const uint8_t>)> clientData;
  std::function<void()> clientDisconnected;
  std::function<void(ConnectionId)> serverConnected;
  std::function<void(ConnectionId, std::span<const uint8_t>)> serverData;
  std::function<void(ConnectionId)> serverDisconnected;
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

  void SetCallbacks(TransportCallbacks callbacks) { callbacks_ = std::move(callbacks); }
  const TransportCallbacks& Callbacks() const { return callbacks_; }

 protected:
  explicit Transport(uint16_t defaultPort) : port_(defaultPort) {}

  void ReportClientConnected() const {
    if (callbacks_.clientConnected) callbacks_.clientConnected();
  }
  void ReportClientData(std::span<const uint8_t> frame) const {
    if (callbacks_.clientData) callbacks_.clientData(frame);
  }
  void ReportClientDisconnected() const {
    if (callbacks_.clientDisconnected) callbacks_.clientDisconnected();
  }
  void ReportServerConnected(ConnectionId c) const {
    if (callbacks_.serverConnected) callbacks_.serverConnected(c);
  }
  void ReportServerData(ConnectionId c, std::span<const uint8_t> frame) const {
    if (callbacks_.serverData) callbacks_.serverData(c, frame);
  }
  void ReportServerDisconnected(ConnectionId c) const {
    if (callbacks_.serverDisconnected) callbacks_.serverDisconnected(c);
  }

 private:
  uint16_t port_;
  TransportCallbacks callbacks_;
};

}  // namespace net
