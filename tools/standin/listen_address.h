#pragma once
// Where the stand-in server may listen, and where it listens for the
// client's two server entries.
#include <array>
#include <string>
#include <string_view>

#include "account/connection_settings.h"
#include "tools/standin/standin_server.h"

namespace standin {

// An IPv4 address of the loopback network, 127.0.0.0/8.
bool IsLoopback(std::string_view address);

struct Listeners {
  Listen udp;
  Listen tcp;
  // An entry that no listener serves, because the other entry already takes
  // its transport; empty when both are served.
  std::string unserved;
};

// Each transport listens where the first entry that names it points, the
// default entry before the alternate one. A transport that no entry names
// listens on a free port at the default entry's address.
Listeners ListenersFor(const std::array<game::ServerEntry, 2>& servers);

}  // namespace standin
