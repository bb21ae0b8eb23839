#pragma once
// The stand-in server's accounts: a small TOML file of user names, password
// hashes (libsodium's password hash string, never the password itself), the
// player id each account's ship gets and its e-mail, if it has one, and the
// codes it accepts.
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
  // Normalised; empty for an account added without one.
  std::string email;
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
  std::optional<std::string> Add(std::string_view name, std::string_view password, std::string_view email = "");
  // The account when the name is known and the password is its password.
  const Account* SignIn(std::string_view name, std::string_view password) const;

  // The account changes of the account screens, by player id; each gives
  // nothing, or why it was refused. A removed account's player id is never
  // given again in this run.
  std::optional<std::string> SetPassword(int32_t playerId, std::string_view password);
  std::optional<std::string> Rename(int32_t playerId, std::string_view name);
  void SetEmail(int32_t playerId, std::string_view email);
  void Remove(int32_t playerId);
  // The account of a normalised e-mail, or null.
  const Account* WithEmail(std::string_view email) const;

  const std::vector<Account>& all() const { return accounts_; }

  // The one gift code and the one event code ("#" first) that the stand-in
  // accepts, from the file's [codes] table; empty for none.
  std::string giftCode;
  std::string eventCode;
  // The timed event's cycle, from the file's [event] table (running = s,
  // closed = s).
  EventCycle eventCycle;

 private:
  Account* Of(int32_t playerId);
  std::optional<std::string> Hash(std::string_view password, std::string& hash) const;

  std::vector<Account> accounts_;
  int32_t lastPlayerId_ = kFirstPlayerId - 1;
};

struct Accounts::Loaded {
  std::optional<Accounts> accounts;
  std::string error;
};

}  // namespace standin
