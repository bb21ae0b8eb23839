/*
 * Keeps the account list in memory, reads it from a TOML file and writes it back. Load builds a
 * whole Accounts value or gives an error and no accounts, so one bad entry refuses the file. Add,
 * Rename, SetPassword, SetEmail and Remove change memory only; the caller has to Save for a change
 * to last. Two rules hold throughout: no two accounts share a name or a player id, and
 * lastPlayerId_ is never below an id in the list, which lets Add hand out a fresh id without a
 * search.
 */
#include "tools/standin/accounts.h"

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <toml++/toml.h>

namespace standin {
namespace {

bool SodiumReady() {
  // sodium_init gives 0 the first time and 1 when already done, so only a negative result is a
  // failure. The static keeps the first answer, a failure too, for the rest of the run.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::optional<std::string> NameProblem(std::string_view name) {
  if (name.empty()) return "a user name must not be empty";
  // The limit counts bytes, not letters: 33 two-byte UTF-8 letters make 66 bytes and are refused.
  if (name.size() > Accounts::kMaxNameBytes) {
    return "a user name has at most " + std::to_string(Accounts::kMaxNameBytes) + " bytes";
  }
  for (char c : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character; the cast keeps such letters allowed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return "a user name has no blanks or control characters";
  }
  return std::nullopt;
}

std::string Where(const std::string& path, const toml::node& node) {
  std::ostringstream where;
  where << path;
  if (node.source().begin) where << ':' << node.source().begin.line << ':' << node.source().begin.column;
  return where.str();
}

// value_exact converts nothing, so a number under a text key gives nothing, just like a missing
// key or a null table. Callers that must tell a wrong type from an absent key ask the table as
// well.
template <class T>
std::optional<T> Field(const toml::table* table, std::string_view key) {
  const toml::node* node = table ? table->get(key) : nullptr;
  return node ? node->value_exact<T>() : std::nullopt;
}

// The order of the checks matters: the messages after the name check print *name, so the name has
// to be known by then. A node that is no table yields no fields and ends at the name check.
std::optional<Account> ReadAccount(const std::string& path, const toml::node& node, std::string& error) {
  const toml::table* t = node.as_table();
  const auto name = Field<std::string>(t, "name");
  const auto hash = Field<std::string>(t, "password_hash");
  const auto id = Field<int64_t>(t, "player_id");
  const auto email = Field<std::string>(t, "email");
  // The e-mail may be absent, but one that is present and not a text is an error.
  if (t && t->get("email") && !email) {
    error = Where(path, node) + ": an account's email is a text";
  } else if (!name || NameProblem(*name)) {
    error = Where(path, node) + ": an account needs a user name without blanks";
  } else if (!hash || !hash->starts_with(crypto_pwhash_STRPREFIX) || hash->size() >= crypto_pwhash_STRBYTES) {
    // The prefix test turns away a password written in clear, and the length test leaves room for
    // the terminating zero within crypto_pwhash_STRBYTES.
    error = Where(path, node) + ": account " + *name + " needs a password_hash made by --add-account";
  } else if (!id || *id < 1 || *id > INT32_MAX) {
    error = Where(path, node) + ": account " + *name + " needs a player_id from 1 to " + std::to_string(INT32_MAX);
  } else {
    // The id was read as 64 bits and checked against INT32_MAX above, so this narrowing loses
    // nothing.
    return Account{*name, *hash, static_cast<int32_t>(*id), email.value_or("")};
  }
  return std::nullopt;
}

}  // namespace

Accounts::Loaded Accounts::Load(const std::string& path) {
  if (!std::filesystem::exists(path)) return {Accounts{}, ""};
  toml::table root;
  try {
    root = toml::parse_file(path);
  } catch (const toml::parse_error& e) {
    std::ostringstream error;
    error << path << ':' << e.source().begin.line << ':' << e.source().begin.column << ": " << e.description();
    return {std::nullopt, error.str()};
  }
  Accounts accounts;
  if (const toml::node* codes = root.get("codes")) {
    const toml::table* t = codes->as_table();
    const auto gift = Field<std::string>(t, "gift");
    const auto event = Field<std::string>(t, "event");
    if (!t || (t->get("gift") && !gift) || (t->get("event") && !event)) {
      return {std::nullopt, Where(path, *codes) + ": codes must be a table of the texts gift and event"};
    }
    // An empty event code means none. The # keeps the two codes apart: an event code has to begin
    // with it and a gift code must not.
    if (event && !event->empty() && !event->starts_with('#')) {
      return {std::nullopt, Where(path, *codes) + ": an event code begins with #"};
    }
    if (gift && (gift->size() < 3 || gift->starts_with('#') || gift->find(' ') != std::string::npos)) {
      return {std::nullopt, Where(path, *codes) + ": a gift code has 3 characters or more, no blanks and no # first"};
    }
    accounts.giftCode = gift.value_or("");
    accounts.eventCode = event.value_or("");
  }
  if (const toml::node* event = root.get("event")) {
    const toml::table* t = event->as_table();
    // Unlike Field, value<double> also takes a whole number, so running = 60 reads as 60.0.
    const auto running = t ? (*t)["running"].value<double>() : std::nullopt;
    const auto closed = t ? (*t)["closed"].value<double>() : std::nullopt;
    // value_or(1) lets an absent key pass the test for values above 0; the default for it is
    // filled in below.
    if (!t || (t->get("running") && !running) || (t->get("closed") && !closed) || running.value_or(1) <= 0 ||
        closed.value_or(1) <= 0) {
      return {std::nullopt, Where(path, *event) + ": event must be a table of running and closed, in seconds above 0"};
    }
    accounts.eventCycle = {running.value_or(EventCycle::kRunning), closed.value_or(EventCycle::kClosed)};
  }
  const toml::node* list = root.get("account");
  if (!list) return {std::move(accounts), ""};
  if (!list->is_array_of_tables()) return {std::nullopt, Where(path, *list) + ": account must be a list of [[account]]"};
  for (const toml::node& node : *list->as_array()) {
    std::string error;
    std::optional<Account> account = ReadAccount(path, node, error);
    if (!account) return {std::nullopt, error};
    // Compares with the entries accepted so far, so the place in the message is that of the later
    // entry and other.name is the earlier one.
    for (const Account& other : accounts.accounts_) {
      if (other.name == account->name || other.playerId == account->playerId) {
        return {std::nullopt, Where(path, node) + ": account " + account->name + " repeats the name or the player_id of " +
                                  other.name};
      }
    }
    // The ids may stand in any order, hence the maximum: 1005 followed by 1001 leaves 1005. Ids
    // below kFirstPlayerId leave the starting value of 1000.
    accounts.lastPlayerId_ = std::max(accounts.lastPlayerId_, account->playerId);
    accounts.accounts_.push_back(std::move(*account));
  }
  return {std::move(accounts), ""};
}

std::optional<std::string> Accounts::Save(const std::string& path) const {
  toml::array list;
  for (const Account& a : accounts_) {
    toml::table entry{{"name", a.name}, {"password_hash", a.passwordHash}, {"player_id", a.playerId}};
    if (!a.email.empty()) entry.insert("email", a.email);
    list.push_back(std::move(entry));
  }
  toml::table root{{"account", std::move(list)}};
  if (!giftCode.empty() || !eventCode.empty()) root.insert("codes", toml::table{{"gift", giftCode}, {"event", eventCode}});
  const EventCycle plain;
  // A cycle equal to the default is left out of the file, so the file then goes on following the
  // default.
  if (eventCycle.running != plain.running || eventCycle.closed != plain.closed) {
    root.insert("event", toml::table{{"running", eventCycle.running}, {"closed", eventCycle.closed}});
  }
  std::error_code ec;
  const std::filesystem::path target(path);
  // A failure here is not reported at once; it shows as a failed write of the temporary file
  // below.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  // Placed beside the target so that the rename stays within one file system.
  const std::string temporary = path + ".new";
  {
    // The mask works at the moment the file is created: 0666 without 077 gives 0600. It belongs to
    // the whole process, so it is put back right after the open.
    const mode_t old = umask(077);
    std::ofstream out(temporary, std::ios::trunc);
    umask(old);
    out << "# Accounts of the stand-in server. Add one with: standin-server --add-account NAME\n" << root << '\n';
    // A failed open also ends here, since the stream is then in a failed state. The old file is
    // still untouched, and the block closes the new one before the rename.
    if (!out.flush()) return "cannot write " + temporary;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return "cannot replace " + path;
  return std::nullopt;
}

// Names are compared byte by byte, so "Captain" and "captain" are two accounts.
std::optional<std::string> Accounts::Refuses(std::string_view name) const {
  if (auto problem = NameProblem(name)) return problem;
  for (const Account& a : accounts_) {
    if (a.name == name) return "account " + std::string(name) + " is already there";
  }
  return std::nullopt;
}

// hash is set only on success. Each call draws a new salt, so the same password gives a different
// text each time and has to be checked with crypto_pwhash_str_verify, not by comparing hashes.
std::optional<std::string> Accounts::Hash(std::string_view password, std::string& hash) const {
  if (password.empty()) return "a password must not be empty";
  if (!SodiumReady()) return "libsodium did not start";
  char made[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(made, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return "not enough memory to hash the password";
  }
  hash = made;
  return std::nullopt;
}

// The cheap name check comes before the slow hashing, and the id is taken only after both, so a
// refused account uses up no id. The e-mail is stored as given; normalising it is up to the
// caller.
std::optional<std::string> Accounts::Add(std::string_view name, std::string_view password, std::string_view email) {
  if (auto refused = Refuses(name)) return refused;
  // Keeps the + 1 below from overflowing.
  if (lastPlayerId_ == INT32_MAX) return "no player id is left";
  std::string hash;
  if (auto failed = Hash(password, hash)) return failed;
  lastPlayerId_ = std::max(lastPlayerId_ + 1, kFirstPlayerId);
  accounts_.push_back({std::string(name), std::move(hash), lastPlayerId_, std::string(email)});
  return std::nullopt;
}

// The pointer leads into accounts_, so it must not be kept across Add or Remove, which may move
// the elements.
Account* Accounts::Of(int32_t playerId) {
  const auto at = std::ranges::find(accounts_, playerId, &Account::playerId);
  return at == accounts_.end() ? nullptr : &*at;
}

std::optional<std::string> Accounts::SetPassword(int32_t playerId, std::string_view password) {
  Account* account = Of(playerId);
  if (!account) return "no account has player id " + std::to_string(playerId);
  // Hashes into a local first, so a refused password leaves the old one working.
  std::string hash;
  if (auto failed = Hash(password, hash)) return failed;
  account->passwordHash = std::move(hash);
  return std::nullopt;
}

std::optional<std::string> Accounts::Rename(int32_t playerId, std::string_view name) {
  Account* account = Of(playerId);
  if (!account) return "no account has player id " + std::to_string(playerId);
  // The scan includes the account itself, so renaming it to the name it already has is refused
  // too.
  if (auto refused = Refuses(name)) return refused;
  account->name = std::string(name);
  return std::nullopt;
}

void Accounts::SetEmail(int32_t playerId, std::string_view email) {
  // An unknown player id is passed over without a word.
  if (Account* account = Of(playerId)) account->email = std::string(email);
}

// lastPlayerId_ stays as it is, which keeps the removed id out of use.
void Accounts::Remove(int32_t playerId) { std::erase_if(accounts_, [&](const Account& a) { return a.playerId == playerId; }); }

const Account* Accounts::WithEmail(std::string_view email) const {
  // Without this, an empty text would match the first account that has no e-mail.
  if (email.empty()) return nullptr;
  const auto at = std::ranges::find(accounts_, email, &Account::email);
  return at == accounts_.end() ? nullptr : &*at;
}

const Account* Accounts::SignIn(std::string_view name, std::string_view password) const {
  if (!SodiumReady()) return nullptr;
  for (const Account& a : accounts_) {
    if (a.name != name) continue;
    // Names are unique, so the first match decides and a wrong password ends the search.
    return crypto_pwhash_str_verify(a.passwordHash.c_str(), password.data(), password.size()) == 0 ? &a : nullptr;
  }
  return nullptr;
}

}  // namespace standin
