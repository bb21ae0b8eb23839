#pragma once
// Several transports behind one. The client half connects with the transport
// in the first slot and keeps it until it disconnects; the server half
// listens on all of them, each connection under an id of its own. Slots can
// be added, removed and reordered (never from inside a transport callback),
// which is how the server choice swaps UDP for TCP and back. Removing a slot
// ends the links it carries, and reports them lost: the layer above did not
// close them.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "net/transport.h"

namespace net {

class MultiplexTransport final : public Transport {
 public:
  MultiplexTransport() : Transport(0) {}

  // Appends a slot; returns the transport, which the multiplexer owns.
  Transport* Add(std::unique_ptr<Transport> transport);
  // Takes a transport out (stopping what it runs) and hands it back.
  std::unique_ptr<Transport> Remove(Transport* transport);
  // Moves a transport that is already in a slot into the first slot.
  void MakeFirst(Transport* transport);
  Transport* First() const { return slots_.empty() ? nullptr : slots_.front().get(); }
  size_t SlotCount() const { return slots_.size(); }
  Transport* Slot(size_t i) const { return i < slots_.size() ? slots_[i].get() : nullptr; }

  std::string_view Name() const override { return First() ? First()->Name() : "multiplex"; }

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

  // Passed on to every slot there is now; a slot added later keeps its own.
  void SetLimits(const TransportLimits& limits) override;
  void SetClock(const engine::Clock& clock) override;

 private:
  void Wire(Transport* transport);
  void ForgetConnectionsOf(Transport* transport);

  std::vector<std::unique_ptr<Transport>> slots_;
  // The transport the client half connected with, until it disconnects.
  Transport* clientSlot_ = nullptr;
  // Our connection id for each (slot transport, its own id), both ways.
  std::map<ConnectionId, std::pair<Transport*, ConnectionId>> inner_;
  std::map<std::pair<Transport*, ConnectionId>, ConnectionId> outer_;
  ConnectionId nextId_ = 1;
  bool serverActive_ = false;
};

}  // namespace net
