#pragma once
// The stand-in server's accounts: a small TOML file of user names, password
// hashes (libsodium's password hash string, never the password itself) and
// the player id each account's ship gets, and the codes it accepts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/standin/standin_events.h"

namespace standin {

struct Account {
  std::string name;
  std::string passwordHash;
  int32_t playerId = 0;
};

class Accounts {
 public:
  static constexpr int32_t kFirstPlayerId = 1001;
  static constexpr std::size_t kMaxNameBytes = 64;

  struct Loaded;
  // A missing file is an empty list; a broken one is an error that names
  // the file and the place.
  static Loaded Load(const std::string& path);
  // Written whole to a new file that then replaces the old, readable by the
  // user only. Nothing, or what went wrong.
  std::optional<std::string> Save(const std::string& path) const;

  // Why an account of this name cannot be added, asked before its password
  // is; nothing when it can.
  std::optional<std::string> Refuses(std::string_view name) const;
  // Hashes the password; nothing, or why the account was refused.
  std::optional<std::string> Add(std::string_view name, std::string_view password);
  // The account when the name is known and the password is its password.
  const Account* SignIn(std::string_view name, std::string_view password) const;

  const std::vector<Account>& all() const { return accounts_; }

  // The one gift code and the one event code ("#" first) that the stand-in
  // accepts, from the file's [codes] table; empty for none.
  std::string giftCode;
  std::string eventCode;
  // The timed event's cycle, from the file's [event] table (running = s,
  // closed = s).
  EventCycle eventCycle;

 private:
  std::vector<Account> accounts_;
};

struct Accounts::Loaded {
  std::optional<Accounts> accounts;
  std::string error;
};

}  // namespace standin
