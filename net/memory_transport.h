#pragma once
// A transport inside one process for fast, deterministic tests: a hub links
// one listening server transport with any number of client transports.
// Nothing moves until the receiving side polls, and then in send order.
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "net/transport.h"

namespace net {

class MemoryTransport;

class MemoryHub {
 public:
  static std::shared_ptr<MemoryHub> Create() { return std::shared_ptr<MemoryHub>(new MemoryHub()); }

 private:
  friend class MemoryTransport;
  MemoryHub() = default;

  enum class EventKind { Connected, Data, Disconnected };
  struct Event {
    EventKind kind;
    ConnectionId connection;
    std::vector<uint8_t> frame;
  };
  struct Link {
    std::deque<Event> toClient;
    // The server side has closed it; nothing more passes either way.
    bool closed = false;
  };

  MemoryTransport* server_ = nullptr;
  std::deque<Event> toServer_;
  std::map<ConnectionId, Link> links_;
  ConnectionId nextId_ = 1;
};

class MemoryTransport final : public Transport {
 public:
  explicit MemoryTransport(std::shared_ptr<MemoryHub> hub) : Transport(0), hub_(std::move(hub)) {}
  ~MemoryTransport() override;

  std::string_view Name() const override { return "memory"; }

  void ClientConnect(std::string_view address) override;
  bool ClientConnected() const override { return connected_; }
  void ClientSend(std::span<const uint8_t> frame) override;
  void ClientDisconnect() override;

  bool ServerStart() override;
  bool ServerActive() const override { return hub_->server_ == this; }
  void ServerSend(ConnectionId connection, std::span<const uint8_t> frame) override;
  void ServerDisconnect(ConnectionId connection) override;
  void ServerStop() override;

  void Poll() override;

 private:
  void PollClient();
  void PollServer();

  std::shared_ptr<MemoryHub> hub_;
  ConnectionId link_ = 0;
  bool connected_ = false;
};

}  // namespace net
