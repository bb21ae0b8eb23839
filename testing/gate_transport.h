#pragma once
// A transport in front of another that can stop everything this side sends,
// while still taking in what arrives: how the scripted server falls silent
// with its connections still up.
#include <memory>

#include "net/transport.h"

namespace testkit {

class GateTransport final : public net::Transport {
 public:
  explicit GateTransport(std::unique_ptr<net::Transport> inner);

  net::Transport& inner() { return *inner_; }
  void SetClosed(bool closed) { closed_ = closed; }
  bool closed() const { return closed_; }

  std::string_view Name() const override { return inner_->Name(); }
  uint16_t BoundPort() const override { return inner_->BoundPort(); }

  void ClientConnect(std::string_view address) override;
  bool ClientConnected() const override { return inner_->ClientConnected(); }
  void ClientSend(std::span<const uint8_t> frame) override;
  void ClientDisconnect() override { inner_->ClientDisconnect(); }

  bool ServerStart() override;
  bool ServerActive() const override { return inner_->ServerActive(); }
  void ServerSend(net::ConnectionId connection, std::span<const uint8_t> frame) override;
  void ServerDisconnect(net::ConnectionId connection) override { inner_->ServerDisconnect(connection); }
  void ServerStop() override { inner_->ServerStop(); }

  void Poll() override { inner_->Poll(); }

 private:
  std::unique_ptr<net::Transport> inner_;
  bool closed_ = false;
};

}  // namespace testkit
