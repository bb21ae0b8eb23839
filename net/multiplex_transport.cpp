/*
 * Gives several transports the face of one by passing calls down to the slots and their callbacks
 * up. Wire sets up the upward path when a slot is added. On the server side it gives each inner
 * connection an outer id, kept in inner_ and outer_, which must change together. Sends and
 * disconnects look the id up in inner_ to find the transport and its own id. On the client side
 * clientSlot_ names the transport in use.
 */
#include "net/multiplex_transport.h"

#include <algorithm>

#include "engine/log.h"

namespace net {

Transport* MultiplexTransport::Add(std::unique_ptr<Transport> transport) {
  Transport* added = transport.get();
  // Callbacks are set before the slot may start to listen, so its first connection already has an
  // id to go by. If listening fails, the slot stays.
  Wire(added);
  slots_.push_back(std::move(transport));
  if (serverActive_ && !added->ServerStart()) engine::Log::Error("multiplex: an added transport could not listen.");
  return added;
}

std::unique_ptr<Transport> MultiplexTransport::Remove(Transport* transport) {
  const auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const auto& t) { return t.get() == transport; });
  if (slot == slots_.end()) return nullptr;
  std::unique_ptr<Transport> removed = std::move(*slot);
  slots_.erase(slot);
  // With its callbacks gone, the transport cannot report its own shutdown. The losses are reported
  // once each, by ForgetConnectionsOf and the client check below.
  removed->SetClientCallbacks({});
  removed->SetServerCallbacks({});
  removed->ClientDisconnect();
  removed->ServerStop();
  ForgetConnectionsOf(removed.get());
  if (clientSlot_ == removed.get()) {
    clientSlot_ = nullptr;
    ReportClientDisconnected();
  }
  return removed;
}

void MultiplexTransport::SetLimits(const TransportLimits& limits) {
  Transport::SetLimits(limits);
  for (auto& slot : slots_) slot->SetLimits(limits);
}

void MultiplexTransport::SetClock(const engine::Clock& clock) {
  Transport::SetClock(clock);
  for (auto& slot : slots_) slot->SetClock(clock);
}

void MultiplexTransport::MakeFirst(Transport* transport) {
  const auto slot = std::find_if(slots_.begin(), slots_.end(), [&](const auto& t) { return t.get() == transport; });
  // Slots A, B, C with C chosen become C, A, B. clientSlot_ is untouched, so a running client link
  // stays on its transport until the next ClientConnect.
  if (slot != slots_.end()) std::rotate(slots_.begin(), slot, slot + 1);
}

void MultiplexTransport::Wire(Transport* transport) {
  ClientCallbacks client;
  client.connected = [this] { ReportClientConnected(); };
  client.data = [this](std::span<const uint8_t> frame) { ReportClientData(frame); };
  client.disconnected = [this] {
    clientSlot_ = nullptr;
    ReportClientDisconnected();
  };
  transport->SetClientCallbacks(std::move(client));
  ServerCallbacks forward;
  forward.connected = [this, transport](ConnectionId inner) {
    // Two slots may both use inner id 1; the pair with the transport keeps them apart. Both maps
    // are filled before the report, so a handler can send to the new id at once.
    const ConnectionId id = nextId_++;
    inner_[id] = {transport, inner};
    outer_[{transport, inner}] = id;
    ReportServerConnected(id);
  };
  forward.data = [this, transport](ConnectionId inner, std::span<const uint8_t> frame) {
    const auto found = outer_.find({transport, inner});
    if (found != outer_.end()) ReportServerData(found->second, frame);
  };
  forward.disconnected = [this, transport](ConnectionId inner) {
    const auto found = outer_.find({transport, inner});
    if (found == outer_.end()) return;
    // The id is copied out because erasing the entry invalidates found.
    const ConnectionId id = found->second;
    outer_.erase(found);
    inner_.erase(id);
    ReportServerDisconnected(id);
  };
  transport->SetServerCallbacks(std::move(forward));
}

// Ids are collected and both maps cleared before the first report, so a handler that calls back in
// cannot disturb the loop.
void MultiplexTransport::ForgetConnectionsOf(Transport* transport) {
  std::vector<ConnectionId> lost;
  for (const auto& [id, inner] : inner_) {
    if (inner.first == transport) lost.push_back(id);
  }
  std::erase_if(inner_, [&](const auto& entry) { return entry.second.first == transport; });
  std::erase_if(outer_, [&](const auto& entry) { return entry.first.first == transport; });
  for (ConnectionId id : lost) ReportServerDisconnected(id);
}

void MultiplexTransport::ClientConnect(std::string_view address) {
  ClientDisconnect();
  if (First()) {
    // Set before connecting, so that a failure reported during the call can clear it again.
    clientSlot_ = First();
    clientSlot_->ClientConnect(address);
    return;
  }
  engine::Log::Error("multiplex: no transport to connect with.");
  ReportClientDisconnected();
}

bool MultiplexTransport::ClientConnected() const { return clientSlot_ && clientSlot_->ClientConnected(); }

void MultiplexTransport::ClientSend(std::span<const uint8_t> frame) {
  if (clientSlot_) clientSlot_->ClientSend(frame);
}

void MultiplexTransport::ClientDisconnect() {
  clientSlot_ = nullptr;
  for (auto& t : slots_) t->ClientDisconnect();
}

bool MultiplexTransport::ServerStart() {
  bool any = false;
  // ServerStart stands on the left of || so that it runs for every slot, even after one has
  // succeeded.
  for (auto& t : slots_) any = t->ServerStart() || any;
  serverActive_ = any;
  return any;
}

bool MultiplexTransport::ServerActive() const { return serverActive_; }

void MultiplexTransport::ServerSend(ConnectionId connection, std::span<const uint8_t> frame) {
  const auto found = inner_.find(connection);
  if (found != inner_.end()) found->second.first->ServerSend(found->second.second, frame);
}

void MultiplexTransport::ServerDisconnect(ConnectionId connection) {
  const auto found = inner_.find(connection);
  if (found == inner_.end()) return;
  const auto [transport, inner] = found->second;
  // The entries go before the transport is told, so a disconnect it reports back finds no id and
  // is not passed up.
  outer_.erase({transport, inner});
  inner_.erase(found);
  transport->ServerDisconnect(inner);
}

void MultiplexTransport::ServerStop() {
  for (auto& t : slots_) t->ServerStop();
  // Cleared after the slots stop, so losses they report while stopping still find their ids.
  // nextId_ runs on, and old ids do not come back.
  inner_.clear();
  outer_.clear();
  serverActive_ = false;
}

void MultiplexTransport::Poll() {
  for (auto& t : slots_) t->Poll();
}

}  // namespace net
