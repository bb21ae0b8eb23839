/*
 * Connects clients and one server inside a single process by passing events through queues in a
 * shared hub. Each client link has its own queue towards the client, while all traffic to the
 * server shares one queue, which keeps the order across connections. Sending and connecting only
 * add events; the Report callbacks run from Poll. A link is named by its id, and a closed one
 * stays in the hub until its client has read the disconnect event or drops the link itself.
 */
#include "net/memory_transport.h"

#include "engine/log.h"
#include "net/messages.h"

namespace net {

MemoryTransport::~MemoryTransport() {
  ClientDisconnect();
  ServerStop();
}

void MemoryTransport::ClientConnect(std::string_view) {
  ClientDisconnect();
  // Each connection takes a new id, so events of an earlier link are not mistaken for this one's.
  link_ = hub_->nextId_++;
  auto& link = hub_->links_[link_];
  if (!hub_->server_) {
    engine::Log::Warning("memory transport: no server is listening.");
    link.closed = true;
    // The failure is queued like any other event, so the caller learns of it from Poll and not
    // inside ClientConnect.
    link.toClient.push_back({MemoryHub::EventKind::Disconnected, link_, {}});
    return;
  }
  hub_->toServer_.push_back({MemoryHub::EventKind::Connected, link_, {}});
  link.toClient.push_back({MemoryHub::EventKind::Connected, link_, {}});
}

void MemoryTransport::ClientSend(std::span<const uint8_t> frame) {
  // connected_ turns true only when Poll handles the Connected event; frames sent before that are
  // dropped.
  if (!connected_ || !hub_->server_ || hub_->links_[link_].closed) return;
  hub_->toServer_.push_back({MemoryHub::EventKind::Data, link_, {frame.begin(), frame.end()}});
}

void MemoryTransport::ClientDisconnect() {
  // Zero means no link, which makes a repeated call harmless. No callback is run from here;
  // PollClient reports the disconnect itself where one is due.
  if (link_ == 0) return;
  if (connected_ && hub_->server_ && !hub_->links_[link_].closed)
    hub_->toServer_.push_back({MemoryHub::EventKind::Disconnected, link_, {}});
  hub_->links_.erase(link_);
  link_ = 0;
  connected_ = false;
}

bool MemoryTransport::ServerStart() {
  // Starting again on the same transport succeeds; only a different one is refused.
  if (hub_->server_ && hub_->server_ != this) {
    engine::Log::Error("memory transport: another server already listens on this hub.");
    return false;
  }
  hub_->server_ = this;
  return true;
}

void MemoryTransport::ServerSend(ConnectionId connection, std::span<const uint8_t> frame) {
  if (!ServerActive()) return;
  const auto link = hub_->links_.find(connection);
  if (link == hub_->links_.end() || link->second.closed) return;
  link->second.toClient.push_back({MemoryHub::EventKind::Data, connection, {frame.begin(), frame.end()}});
}

void MemoryTransport::ServerDisconnect(ConnectionId connection) {
  if (!ServerActive()) return;
  const auto link = hub_->links_.find(connection);
  if (link == hub_->links_.end() || link->second.closed) return;
  // The link is marked, not erased: frames queued earlier still reach the client, followed by the
  // disconnect event.
  link->second.closed = true;
  link->second.toClient.push_back({MemoryHub::EventKind::Disconnected, connection, {}});
  // Whatever this connection still had on its way to the server is lost.
  std::erase_if(hub_->toServer_, [&](const MemoryHub::Event& e) { return e.connection == connection; });
}

void MemoryTransport::ServerStop() {
  if (!ServerActive()) return;
  for (auto& [id, link] : hub_->links_) {
    if (link.closed) continue;
    link.closed = true;
    link.toClient.push_back({MemoryHub::EventKind::Disconnected, id, {}});
  }
  hub_->toServer_.clear();
  hub_->server_ = nullptr;
}

void MemoryTransport::Poll() {
  // The server goes first, so what it queues for a client on this same transport is delivered in
  // the same Poll.
  PollServer();
  PollClient();
}

void MemoryTransport::PollClient() {
  while (link_ != 0) {
    // The link is looked up again for each event, because a callback may have disconnected or
    // connected anew.
    auto& queue = hub_->links_[link_].toClient;
    if (queue.empty()) return;
    // The event is moved out and removed before its callback runs, since the callback may erase
    // the link and this queue with it.
    auto event = std::move(queue.front());
    queue.pop_front();
    switch (event.kind) {
      case MemoryHub::EventKind::Connected:
        connected_ = true;
        ReportClientConnected();
        break;
      case MemoryHub::EventKind::Data:
        if (event.frame.size() > kMaxFrameBytes) {
          engine::Log::Error("memory transport: the server sent a frame of " + std::to_string(event.frame.size()) +
                             " bytes; closing the connection.");
          ClientDisconnect();
          ReportClientDisconnected();
          return;
        }
        ReportClientData(event.frame);
        break;
      case MemoryHub::EventKind::Disconnected:
        // The state is cleared before the report, so a callback that connects again keeps its new
        // link.
        hub_->links_.erase(link_);
        link_ = 0;
        connected_ = false;
        ReportClientDisconnected();
        return;
    }
  }
}

void MemoryTransport::PollServer() {
  // Both conditions are tested for each event, as a callback may stop the server or drop a
  // connection's remaining events.
  while (ServerActive() && !hub_->toServer_.empty()) {
    auto event = std::move(hub_->toServer_.front());
    hub_->toServer_.pop_front();
    switch (event.kind) {
      case MemoryHub::EventKind::Connected: ReportServerConnected(event.connection); break;
      case MemoryHub::EventKind::Data:
        if (event.frame.size() > kMaxFrameBytes) {
          engine::Log::Error("memory transport: connection " + std::to_string(event.connection) + " sent a frame of " +
                             std::to_string(event.frame.size()) + " bytes; closing it.");
          // ServerDisconnect also discards the connection's waiting events and reports nothing
          // itself, so the report follows here.
          ServerDisconnect(event.connection);
          ReportServerDisconnected(event.connection);
          break;
        }
        ReportServerData(event.connection, event.frame);
        break;
      case MemoryHub::EventKind::Disconnected: ReportServerDisconnected(event.connection); break;
    }
  }
}

}  // namespace net
