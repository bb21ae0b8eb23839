/*
 * Drives the server half of the ENet transport: one host, with a map from connection ids to peers.
 * Each peer carries its id in `data`, and an id of 0 marks a peer the server has already let go,
 * whose later events are discarded. PollServer turns ENet events into callbacks, while a send that
 * fails only queues its id in `dropped` for the next poll to report.
 */
#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "net/messages.h"
#include "net/udp_transport_impl.h"

namespace net {

bool UdpTransport::ServerStart() {
  // Starting twice succeeds and leaves the running host as it is, even if port or address changed
  // since.
  if (impl_->server) return true;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = Port();
  const bool addressOk = listenAddress().empty() || enet_address_set_host_ip(&address, listenAddress().c_str()) == 0;
  // Capped because ENet refuses to create a host with more peers than its protocol can number.
  if (addressOk) impl_->server = CreateHost(&address, std::min<size_t>(limits().maxConnections, ENET_PROTOCOL_MAXIMUM_PEER_ID));
  if (!impl_->server) {
    engine::Log::Error("UDP: cannot listen on " + (listenAddress().empty() ? "" : listenAddress() + " ") + "port " +
                       std::to_string(Port()) + ".");
    return false;
  }
  return true;
}

bool UdpTransport::ServerActive() const { return impl_->server != nullptr; }

// After a start on port 0 the host holds the port the system chose; without a host this is the
// configured one.
uint16_t UdpTransport::BoundPort() const { return impl_->server ? impl_->server->address.port : Port(); }

void UdpTransport::ServerSend(ConnectionId connection, std::span<const uint8_t> frame) {
  const auto found = impl_->peers.find(connection);
  // An unknown or already closed id is ignored, so callers may send to a connection that has just
  // gone.
  if (found == impl_->peers.end()) return;
  if (!SendReliable(found->second, frame)) {
    engine::Log::Error("UDP: a frame of " + std::to_string(frame.size()) + " bytes cannot be sent to connection " +
                       std::to_string(connection) + "; closing it.");
    found->second->data = nullptr;
    enet_peer_disconnect_now(found->second, 0);
    impl_->peers.erase(found);
    // An immediate disconnect raises no event on this side, so the loss is queued and reported by
    // the next PollServer, outside the caller's send.
    impl_->dropped.push_back(connection);
    return;
  }
  enet_host_flush(impl_->server);
}

// What is queued for the peer still goes out before ENet closes it; the
// peer's own disconnect event is then no longer ours to report.
void UdpTransport::ServerDisconnect(ConnectionId connection) {
  const auto found = impl_->peers.find(connection);
  if (found == impl_->peers.end()) return;
  // With the id cleared, frames that still arrive while the peer closes are thrown away as well.
  found->second->data = nullptr;
  enet_peer_disconnect_later(found->second, 0);
  enet_host_flush(impl_->server);
  impl_->peers.erase(found);
}

void UdpTransport::ServerStop() {
  if (!impl_->server) return;
  // Clients are told at once, but no disconnect is reported here. `nextId` is not reset, so a
  // restarted server does not reuse ids.
  for (auto& [id, peer] : impl_->peers) enet_peer_disconnect_now(peer, 0);
  impl_->peers.clear();
  impl_->dropped.clear();
  enet_host_destroy(impl_->server);
  impl_->server = nullptr;
}

// The budget counts events for the whole host, so it grows with the peers.
void UdpTransport::PollServer(double start) {
  // The list is emptied before the callbacks run, so a send that fails inside one adds to the next
  // poll's list and not to the one being walked.
  for (const ConnectionId id : std::exchange(impl_->dropped, {})) ReportServerDisconnected(id);
  ENetEvent event;
  // With framesPerPoll at 100 and 3 peers the budget is 400 events; the added 1 lets connects
  // through while there are no peers.
  const size_t budget = limits().framesPerPoll * (1 + impl_->peers.size());
  for (size_t n = 0; n < budget && impl_->server && !OverTime(start); ++n) {
    if (enet_host_service(impl_->server, &event, 0) <= 0) return;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const ConnectionId id = impl_->nextId++;
        event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
        enet_peer_timeout(event.peer, 0, timeoutMs_, timeoutMs_);
        // Stored before the report, so the callback can already send to the new connection or
        // disconnect it.
        impl_->peers[id] = event.peer;
        ReportServerConnected(id);
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        const ConnectionId id = IdOf(event.peer);
        const std::span<const uint8_t> frame(event.packet->data, event.packet->dataLength);
        if (id != 0 && frame.size() > kMaxFrameBytes) {
          engine::Log::Error("UDP: connection " + std::to_string(id) + " sent a frame of " +
                             std::to_string(frame.size()) + " bytes; closing it.");
          event.peer->data = nullptr;
          // The connection is forgotten before it is reported, so a send from the callback finds
          // no such id.
          impl_->peers.erase(id);
          enet_peer_disconnect_now(event.peer, 0);
          ReportServerDisconnected(id);
        } else if (id != 0) {
          ReportServerData(id, frame);
        }
        // Reached by accepted, oversized and ignored frames alike; the receiver owns the packet,
        // and the span is not used after this.
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        const ConnectionId id = IdOf(event.peer);
        // The server closed this peer itself, so there is nothing left to report.
        if (id == 0) break;
        event.peer->data = nullptr;
        impl_->peers.erase(id);
        ReportServerDisconnected(id);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

}  // namespace net
