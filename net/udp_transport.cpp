/*
 * Drives the client half of the ENet transport, along with the set-up and polling that both halves
 * share. ClientConnect leads to OpenClient, at once or after a name lookup, and the link counts as
 * connected only when PollClient sees ENet's connect event. ClientDisconnect tears down silently;
 * where a link is lost, the code closes it first and reports afterwards, so a callback finds the
 * transport ready for a new attempt.
 */
#include "engine/log.h"
#include "net/messages.h"
#include "net/udp_transport_impl.h"

namespace net {
namespace {

// ENet keeps process-wide state; it lives while any UDP transport does.
int& EnetUsers() {
  // A plain counter without a lock, so transports must be created and destroyed on one thread.
  static int users = 0;
  return users;
}

}  // namespace

UdpTransport::UdpTransport() : Transport(kDefaultPort), impl_(std::make_unique<Impl>()) {
  // Only the step from 0 to 1 initialises ENet; a second transport sees 1 and skips it.
  if (EnetUsers()++ == 0 && enet_initialize() != 0) engine::Log::Error("UDP: ENet failed to initialise.");
}

UdpTransport::~UdpTransport() {
  // Both hosts must be gone before the last user shuts ENet down. Neither call runs a callback.
  ClientDisconnect();
  ServerStop();
  if (--EnetUsers() == 0) enet_deinitialize();
}

void UdpTransport::SetTimeoutMs(uint32_t milliseconds) {
  timeoutMs_ = milliseconds;
  // The same value as minimum and maximum gives one fixed time-out instead of a range; the 0 keeps
  // ENet's default retry limit.
  if (impl_->serverPeer) enet_peer_timeout(impl_->serverPeer, 0, timeoutMs_, timeoutMs_);
  for (auto& [id, peer] : impl_->peers) enet_peer_timeout(peer, 0, timeoutMs_, timeoutMs_);
}

void UdpTransport::Poll() {
  // An io_context that runs out of work stops, and would ignore later lookups without this
  // restart.
  impl_->io.restart();
  impl_->io.poll();
  // Both halves share this start time, so a busy server leaves the client less of the poll's
  // budget.
  const double start = clock().Now();
  PollServer(start);
  PollClient(start);
}

// ENet speaks IPv4; a host name is resolved on Asio's own resolver thread
// and the answer handled inside a poll.
void UdpTransport::ClientConnect(std::string_view address) {
  // Ends an earlier link and cancels a lookup still under way, whose late answer could otherwise
  // open a second client.
  ClientDisconnect();
  const std::string host(address);
  ENetAddress target{};
  target.port = Port();
  // A literal IPv4 address needs no lookup and opens at once. A failure there is reported from
  // inside this call.
  if (enet_address_set_host_ip(&target, host.c_str()) == 0) return OpenClient(target);
  impl_->resolver.async_resolve(asio::ip::udp::v4(), host, std::to_string(Port()),
                                [this, host](asio::error_code error, const asio::ip::udp::resolver::results_type& found) {
                                  // Cancelled by a newer connect or a disconnect; reporting it
                                  // would look like the failure of the wrong attempt.
                                  if (error == asio::error::operation_aborted) return;
                                  ENetAddress resolved{};
                                  resolved.port = Port();
                                  if (error || found.empty() ||
                                      enet_address_set_host_ip(
                                          &resolved, found.begin()->endpoint().address().to_string().c_str()) != 0) {
                                    engine::Log::Warning("UDP: cannot resolve " + host + ".");
                                    ReportClientDisconnected();
                                    return;
                                  }
                                  OpenClient(resolved);
                                });
}

void UdpTransport::OpenClient(const ENetAddress& target) {
  impl_->client = CreateHost(nullptr, 1);
  // This only starts the handshake: `serverPeer` is set while `clientConnected` stays false.
  if (impl_->client) impl_->serverPeer = enet_host_connect(impl_->client, &target, 1, 0);
  if (!impl_->serverPeer) {
    engine::Log::Error("UDP: cannot open a client socket.");
    ClientDisconnect();
    ReportClientDisconnected();
    return;
  }
  enet_peer_timeout(impl_->serverPeer, 0, timeoutMs_, timeoutMs_);
}

bool UdpTransport::ClientConnected() const { return impl_->clientConnected; }

void UdpTransport::ClientSend(std::span<const uint8_t> frame) {
  if (!impl_->clientConnected || impl_->clientFault) return;
  if (!SendReliable(impl_->serverPeer, frame)) {
    engine::Log::Error("UDP: a frame of " + std::to_string(frame.size()) +
                       " bytes cannot be sent; closing the connection.");
    // The link is closed at the next poll, so no callback runs inside the caller's send.
    impl_->clientFault = true;
    return;
  }
  enet_host_flush(impl_->client);
}

void UdpTransport::ClientDisconnect() {
  // Comes before the early return, because during a name lookup there is no client host yet.
  impl_->resolver.cancel();
  impl_->clientFault = false;
  if (!impl_->client) return;
  if (impl_->serverPeer) enet_peer_disconnect_now(impl_->serverPeer, 0);
  enet_host_destroy(impl_->client);
  impl_->client = nullptr;
  impl_->serverPeer = nullptr;
  impl_->clientConnected = false;
}

void UdpTransport::PollClient(double start) {
  // Runs ahead of the budget check, so a refused send ends the link even if the server used up the
  // time.
  if (impl_->clientFault) {
    ClientDisconnect();
    ReportClientDisconnected();
    return;
  }
  ENetEvent event;
  // The host is tested each round because a callback may have called ClientDisconnect.
  for (size_t n = 0; n < limits().framesPerPoll && impl_->client && !OverTime(start); ++n) {
    if (enet_host_service(impl_->client, &event, 0) <= 0) return;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        impl_->clientConnected = true;
        ReportClientConnected();
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        // The span points into the packet, so the packet may be destroyed only after the frame has
        // been reported.
        const std::span<const uint8_t> frame(event.packet->data, event.packet->dataLength);
        if (frame.size() > kMaxFrameBytes) {
          enet_packet_destroy(event.packet);
          engine::Log::Error("UDP: the server sent a frame of " + std::to_string(frame.size()) +
                             " bytes; closing the connection.");
          ClientDisconnect();
          ReportClientDisconnected();
          return;
        }
        ReportClientData(frame);
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT:
        if (!impl_->clientConnected) engine::Log::Warning("UDP: cannot connect to the server.");
        // ENet has already let go of this peer; clearing it keeps ClientDisconnect from
        // disconnecting it again.
        impl_->serverPeer = nullptr;
        ClientDisconnect();
        ReportClientDisconnected();
        return;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

bool UdpTransport::OverTime(double start) const { return clock().Now() - start >= limits().pollSeconds; }

}  // namespace net
