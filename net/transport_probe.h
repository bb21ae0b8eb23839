#pragma once
// Test support for the transports: a record of what each half saw, and a
// poll loop for real sockets.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

#include "net/transport.h"

namespace net {

using Bytes = std::vector<uint8_t>;

// What one side of a transport has seen, in order.
struct Seen {
  int connected = 0;
  int disconnected = 0;
  std::vector<ConnectionId> connections;
  std::vector<std::pair<ConnectionId, Bytes>> frames;
};

inline void Watch(Transport& t, Seen& client, Seen& server) {
  t.SetClientCallbacks({
      .connected = [&client] { ++client.connected; },
      .data = [&client](std::span<const uint8_t> f) { client.frames.push_back({0, {f.begin(), f.end()}}); },
      .disconnected = [&client] { ++client.disconnected; },
  });
  t.SetServerCallbacks({
      .connected =
          [&server](ConnectionId c) {
            ++server.connected;
            server.connections.push_back(c);
          },
      .data = [&server](ConnectionId c, std::span<const uint8_t> f) { server.frames.push_back({c, {f.begin(), f.end()}}); },
      .disconnected = [&server](ConnectionId) { ++server.disconnected; },
  });
}

// Polls until the condition holds. Real sockets need the kernel to move the
// bytes, so each round waits a millisecond; the cap ends a broken test.
inline bool PollUntil(const std::function<bool()>& done, std::initializer_list<Transport*> transports) {
  for (int round = 0; round < 5000; ++round) {
    for (Transport* t : transports) t->Poll();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace net
