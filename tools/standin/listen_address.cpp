#include "tools/standin/listen_address.h"

#include <arpa/inet.h>

#include <string>

namespace standin {

bool IsLoopback(std::string_view address) {
  in_addr ip{};
  if (inet_pton(AF_INET, std::string(address).c_str(), &ip) != 1) return false;
  return (ntohl(ip.s_addr) >> 24) == 127;
}

}  // namespace standin
