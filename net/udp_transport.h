#pragma once
// Reliable UDP through ENet: every frame is one packet on ENet's reliable,
// ordered channel 0. The peer time-out is settable; a peer that stays silent
// longer loses its connection.
#include <memory>

#include "net/transport.h"

struct _ENetAddress;

namespace net {

class UdpTransport final : public Transport {
 public:
  static constexpr uint16_t kDefaultPort = 7777;
  static constexpr uint32_t kDefaultTimeoutMs = 30000;

  UdpTransport();
  ~UdpTransport() override;

  std::string_view Name() const override { return "UDP"; }
  uint16_t BoundPort() const override;

  uint32_t TimeoutMs() const { return timeoutMs_; }
  // Applies to connections made afterwards and to those already open.
  void SetTimeoutMs(uint32_t milliseconds);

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
  void OpenClient(const _ENetAddress& target);
  void PollClient(double start);
  void PollServer(double start);
  bool OverTime(double start) const;

  uint32_t timeoutMs_ = kDefaultTimeoutMs;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
