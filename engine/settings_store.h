#pragma once
// The device's persistent settings: int and string values by key, kept in
// one SQLite file per installation. Every write outside a batch is its own
// committed transaction, so a crash never loses a value already written and
// never leaves a torn file; a batch commits several writes as one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
 public:
  // Opens or creates the store at path (a new file is readable by the user
  // only); logs an error and returns nothing when the file cannot be opened
  // or is not a sound settings database.
  static std::optional<SettingsStore> Open(const std::string& path);
  // As Open, but a damaged file (not a database, or failing its integrity
  // check) is moved aside with its journal to "<path>.damaged-<UTC time>",
  // logged, and a fresh store made in its place. Any other failure
  // (permissions, a full disk) still gives nothing.
  static std::optional<SettingsStore> OpenOrStartFresh(const std::string& path);
  // A store that lives only as long as the object, for tests.
  static SettingsStore InMemory();

  SettingsStore(SettingsStore&&) noexcept;
  SettingsStore& operator=(SettingsStore&&) noexcept;
  ~SettingsStore();

  bool HasKey(std::string_view key) const;
  // A missing key, or a key that holds the other type, gives the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Each write replaces whatever the key held, whatever its type.
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Runs `writes` as one transaction: its writes are all committed at the
  // end, or none of them when one fails or the program stops first. Reads
  // inside see the batch's own writes; a batch inside a batch joins it.
  // False (logged) when nothing was committed.
  bool Batch(const std::function<void()>& writes);

 private:
  struct Database;
  explicit SettingsStore(std::unique_ptr<Database> db);
  // Null (logged) on failure; `damaged` tells a damaged file from others.
  static std::unique_ptr<Database> Connect(const std::string& path, bool* damaged = nullptr);

  std::unique_ptr<Database> db_;
};

}  // namespace engine
