#pragma once
// The state behind UdpTransport, shared by its client and server halves.
#include <enet/enet.h>

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include <asio.hpp>

#include "net/messages.h"
#include "net/udp_transport.h"

namespace net {

struct UdpTransport::Impl {
  // Only for resolving host names off the game thread.
  asio::io_context io;
  asio::ip::udp::resolver resolver{io};
  ENetHost* client = nullptr;
  ENetPeer* serverPeer = nullptr;
  bool clientConnected = false;
  // A send refused on our side ends the link at the next poll.
  bool clientFault = false;
  ENetHost* server = nullptr;
  std::map<ConnectionId, ENetPeer*> peers;
  std::vector<ConnectionId> dropped;
  ConnectionId nextId = 1;
};

// ENet takes the packet only when the send succeeds; a refused one is ours
// to free. Refused are packets over the host's size limit.
inline bool SendReliable(ENetPeer* peer, std::span<const uint8_t> frame) {
  ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!packet) return false;
  if (enet_peer_send(peer, 0, packet) == 0) return true;
  enet_packet_destroy(packet);
  return false;
}

// A peer's fragments are put together only up to the frame limit, so that
// no peer makes the host hold ENet's far larger default.
inline ENetHost* CreateHost(const ENetAddress* address, size_t peers) {
  ENetHost* host = enet_host_create(address, peers, 1, 0, 0);
  if (host) host->maximumPacketSize = kMaxFrameBytes;
  return host;
}

inline ConnectionId IdOf(const ENetPeer* peer) {
  return static_cast<ConnectionId>(reinterpret_cast<uintptr_t>(peer->data));
}

}  // namespace net
