#pragma once
// The state behind UdpTransport, shared by its client and server halves.
#include <enet/enet.h>

#include <cstdint>
#include <map>
#include <span>

#include "net/udp_transport.h"

namespace net {

struct UdpTransport::Impl {
  ENetHost* client = nullptr;
  ENetPeer* serverPeer = nullptr;
  bool clientConnected = false;
  ENetHost* server = nullptr;
  std::map<ConnectionId, ENetPeer*> peers;
  ConnectionId nextId = 1;
};

inline ENetPacket* ReliablePacket(std::span<const uint8_t> frame) {
  return enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
}

// ENet takes the packet only when the send succeeds; a refused one is ours
// to free.
inline void SendReliable(ENetPeer* peer, std::span<const uint8_t> frame) {
  ENetPacket* packet = ReliablePacket(frame);
  if (packet && enet_peer_send(peer, 0, packet) < 0) enet_packet_destroy(packet);
}

inline ConnectionId IdOf(const ENetPeer* peer) {
  return static_cast<ConnectionId>(reinterpret_cast<uintptr_t>(peer->data));
}

}  // namespace net
