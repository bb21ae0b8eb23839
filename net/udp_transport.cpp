#include "engine/log.h"
#include "net/messages.h"
#include "net/udp_transport_impl.h"

namespace net {
namespace {

// ENet keeps process-wide state; it lives while any UDP transport does.
int& EnetUsers() {
  static int users = 0;
  return users;
}

}  // namespace

UdpTransport::UdpTransport() : Transport(kDefaultPort), impl_(std::make_unique<Impl>()) {
  if (EnetUsers()++ == 0 && enet_initialize() != 0) engine::Log::Error("UDP: ENet failed to initialise.");
}

UdpTransport::~UdpTransport() {
  ClientDisconnect();
  ServerStop();
  if (--EnetUsers() == 0) enet_deinitialize();
}

void UdpTransport::SetTimeoutMs(uint32_t milliseconds) {
  timeoutMs_ = milliseconds;
  if (impl_->serverPeer) enet_peer_timeout(impl_->serverPeer, 0, timeoutMs_, timeoutMs_);
  for (auto& [id, peer] : impl_->peers) enet_peer_timeout(peer, 0, timeoutMs_, timeoutMs_);
}

void UdpTransport::Poll() {
  PollServer();
  PollClient();
}

void UdpTransport::ClientConnect(std::string_view address) {
  ClientDisconnect();
  ENetAddress target{};
  target.port = Port();
  if (enet_address_set_host(&target, std::string(address).c_str()) != 0) {
    engine::Log::Warning("UDP: cannot resolve " + std::string(address) + ".");
    ReportClientDisconnected();
    return;
  }
  impl_->client = enet_host_create(nullptr, 1, 1, 0, 0);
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
  if (!impl_->clientConnected) return;
  SendReliable(impl_->serverPeer, frame);
  enet_host_flush(impl_->client);
}

void UdpTransport::ClientDisconnect() {
  if (!impl_->client) return;
  if (impl_->serverPeer) enet_peer_disconnect_now(impl_->serverPeer, 0);
  enet_host_destroy(impl_->client);
  impl_->client = nullptr;
  impl_->serverPeer = nullptr;
  impl_->clientConnected = false;
}

void UdpTransport::PollClient() {
  ENetEvent event;
  while (impl_->client && enet_host_service(impl_->client, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        impl_->clientConnected = true;
        ReportClientConnected();
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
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
        impl_->serverPeer = nullptr;
        ClientDisconnect();
        ReportClientDisconnected();
        return;
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
}

}  // namespace net
