/*
 * Works out listening addresses from text and settings alone and opens no socket, so the caller
 * has to do the listening.
 */
#include "tools/standin/listen_address.h"

#include <arpa/inet.h>

#include <optional>
#include <string>

namespace standin {

bool IsLoopback(std::string_view address) {
  in_addr ip{};
  if (inet_pton(AF_INET, std::string(address).c_str(), &ip) != 1) return false;
  return (ntohl(ip.s_addr) >> 24) == 127;
}

Listeners ListenersFor(const std::array<game::ServerEntry, 2>& servers) {
  std::optional<Listen> udp, tcp;
  Listeners listeners;
  for (std::size_t i = 0; i < servers.size(); ++i) {
    const game::ServerEntry& entry = servers[i];
    std::optional<Listen>& taken = entry.transport == game::TransportKind::Tcp ? tcp : udp;
    // The default entry comes first in the array, so it wins.
    if (taken) {
      listeners.unserved = std::string(i == 0 ? "default" : "alternate") + " entry " + entry.address + ':' +
                           std::to_string(entry.port);
      continue;
    }
    taken = Listen{entry.address, entry.port};
  }
  const Listen spare{servers[0].address, 0};
  listeners.udp = udp.value_or(spare);
  listeners.tcp = tcp.value_or(spare);
  return listeners;
}

}  // namespace standin
