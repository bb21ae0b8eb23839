#pragma once
// TCP through standalone Asio: non-blocking sockets driven by Poll(), each
// frame sent as a 4-byte little-endian length and then its bytes.
#include <memory>

#include "net/transport.h"

namespace net {

class TcpStream;

class TcpTransport final : public Transport {
 public:
  static constexpr uint16_t kDefaultPort = 7778;

  TcpTransport();
  ~TcpTransport() override;

  std::string_view Name() const override { return "TCP"; }
  uint16_t BoundPort() const override;

  void ClientConnect(std::string_view address) override;
  bool ClientConnected() const override;
  void ClientSend(std::span<const uint8_t> frame) override;
  void ClientDisconnect() override;

  bool ServerStart() override;
  bool ServerActive() const override;
  void ServerSend(ConnectionId connection, std::span<const uint8_t> frame) override;
  void ServerDisconnect(ConnectionId connection) override;
  void ServerStop() override;

  void Poll() override;

 private:
  struct Impl;
  void Accept();
  bool RefuseOverCap();
  void Received(ConnectionId id, std::span<const uint8_t> frame);
  void ResumeAccepting(double now);
  void DropIdle(double now);
  void EndDrains(double now);
  void Linger(const std::shared_ptr<TcpStream>& stream);

  std::unique_ptr<Impl> impl_;
};

}  // namespace net
