#pragma once
// What the client is told about its servers and its special accounts. None of
// it is built in: the program reads it from its config file, tests set their
// own. A value left empty is not configured, and what depends on it never
// happens.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class TransportKind { Udp, Tcp };

struct ServerEntry {
  std::string address;
  // 0 keeps the transport's own default port.
  std::uint16_t port = 0;
  TransportKind transport = TransportKind::Udp;
};

struct DemoSignIn {
  std::string userName;
  std::string password;
};

struct ConnectionSettings {
  // Entry 0 is the default server, entry 1 the alternate one.
  std::array<ServerEntry, 2> servers{ServerEntry{"", 0, TransportKind::Udp}, ServerEntry{"", 0, TransportKind::Tcp}};
  std::string reviewAccount;
  DemoSignIn demoSignIn;
  std::vector<std::string> promotionCodes;

  bool IsReviewAccount(std::string_view userName) const;
  bool IsDemoSignIn(std::string_view userName, std::string_view password) const;
  // Case-sensitive: callers upper-case what was typed first.
  bool IsPromotionCode(std::string_view code) const;

  // The values in force for the whole program.
  static const ConnectionSettings& Current();
  static void Set(ConnectionSettings settings);
  static void Reset() { Set(ConnectionSettings{}); }
};

}  // namespace game
