#include "engine/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/date_time_text.h"
#include "engine/log.h"

namespace engine {
namespace {

struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// The value column has no declared type, so SQLite keeps each value exactly
// as bound (an int stays an int, a text of digits stays a text); reads tell
// the two apart by the stored type.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";

// Resets a cached statement on every exit path so that it never holds a
// read transaction open between calls.
class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator->() const { return s_; }
  operator sqlite3_stmt*() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

// An empty view may carry a null pointer, which SQLite would bind as NULL
// rather than as the empty text.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

struct SettingsStore::Database {
  Connection connection;
  Statement select, upsert, remove;
  // Depth of the batches under way, and whether a write in them failed.
  int batches = 0;
  bool batchFailed = false;

  bool Prepare(Statement& out, const char* sql) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    out.reset(s);
    return rc == SQLITE_OK;
  }

  void Fail(std::string_view what) const {
    Log::Error(std::string("settings store: ") + std::string(what) + ": " + sqlite3_errmsg(connection.get()));
  }

  // Steps a look-up; true when the key was found.
  bool Find(sqlite3_stmt* statement, std::string_view key) const {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot read \"" + std::string(key) + "\"");
    return rc == SQLITE_ROW;
  }

  // Once a write of a batch has failed, SQLite may have rolled the whole
  // transaction back; a later write would then commit on its own, so the
  // rest of the batch is not written at all.
  void Write(sqlite3_stmt* statement, std::string_view key) {
    if (batches > 0 && batchFailed) return;
    if (sqlite3_step(statement) == SQLITE_DONE) return;
    Fail("cannot write \"" + std::string(key) + "\"");
    if (batches > 0) batchFailed = true;
  }

  bool Exec(const char* sql) { return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

namespace {

bool IsDamage(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

// The file is made before SQLite opens it, so that it is never readable by
// others; SQLite gives its journal files the same mode.
void CreatePrivate(const std::string& path) {
  if (path == ":memory:") return;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

// True when SQLite finds every page sound.
bool PassesQuickCheck(sqlite3* db, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
  Statement check(raw);
  if (rc != SQLITE_OK) return false;
  bool sound = true;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!text || std::string_view(text) != "ok") sound = false;
  }
  if (rc == SQLITE_DONE) rc = sound ? SQLITE_OK : SQLITE_CORRUPT;
  return rc == SQLITE_OK;
}

std::string AsideTime() {
  const std::time_t now = WallClock::to_time_t(DeviceClock::Now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves the database and its journal files to a free name beside it.
std::optional<std::string> SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string aside = path + ".damaged-" + AsideTime();
  for (int n = 2; fs::exists(aside) || fs::exists(aside + "-wal"); ++n) {
    aside = path + ".damaged-" + AsideTime() + "-" + std::to_string(n);
  }
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) {
    Log::Error("settings store: " + path + " is damaged and cannot be moved aside: " + error.message());
    return std::nullopt;
  }
  // A journal left behind would be applied to the fresh store.
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(path + journal, error)) fs::rename(path + journal, aside + journal, error);
    if (error) {
      Log::Error("settings store: cannot move " + path + journal + " aside: " + error.message());
      return std::nullopt;
    }
  }
  return aside;
}

}  // namespace

std::unique_ptr<SettingsStore::Database> SettingsStore::Connect(const std::string& path, bool* damaged) {
  if (damaged) *damaged = false;
  CreatePrivate(path);
  auto db = std::make_unique<Database>();
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db->connection.reset(raw);
  if (rc != SQLITE_OK) {
    db->Fail("cannot open " + path);
    return nullptr;
  }
  sqlite3_busy_timeout(raw, 200);
  bool ready = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && PassesQuickCheck(raw, rc) &&
               db->Prepare(db->select, "SELECT value FROM settings WHERE key = ?1") &&
               db->Prepare(db->upsert,
                           "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
               db->Prepare(db->remove, "DELETE FROM settings WHERE key = ?1");
  if (!ready) {
    if (damaged) *damaged = IsDamage(rc) || IsDamage(sqlite3_errcode(raw));
    db->Fail("cannot use " + path);
    return nullptr;
  }
  return db;
}

std::optional<SettingsStore> SettingsStore::Open(const std::string& path) {
  auto db = Connect(path);
  if (!db) return std::nullopt;
  return SettingsStore(std::move(db));
}

std::optional<SettingsStore> SettingsStore::OpenOrStartFresh(const std::string& path) {
  bool damaged = false;
  if (auto db = Connect(path, &damaged)) return SettingsStore(std::move(db));
  if (!damaged) return std::nullopt;
  const std::optional<std::string> aside = SetAside(path);
  if (!aside) return std::nullopt;
  Log::Warning("settings store: " + path + " was damaged; it is kept as " + *aside +
               " and the settings start afresh");
  return Open(path);
}

SettingsStore SettingsStore::InMemory() { return SettingsStore(Connect(":memory:")); }

SettingsStore::SettingsStore(std::unique_ptr<Database> db) : db_(std::move(db)) {}
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;
SettingsStore::~SettingsStore() = default;

bool SettingsStore::HasKey(std::string_view key) const {
  Use s(db_->select.get());
  BindText(s, 1, key);
  return db_->Find(s, key);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  Use s(db_->select.get());
  BindText(s, 1, key);
  if (!db_->Find(s, key) || sqlite3_column_type(s, 0) != SQLITE_INTEGER) return defaultValue;
  sqlite3_int64 v = sqlite3_column_int64(s, 0);
  // Only this class writes ints, always 32-bit; anything wider was put there
  // by someone else and is not trusted.
  return v < INT_MIN || v > INT_MAX ? defaultValue : static_cast<int>(v);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  Use s(db_->select.get());
  BindText(s, 1, key);
  if (!db_->Find(s, key) || sqlite3_column_type(s, 0) != SQLITE_TEXT) return std::string(defaultValue);
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Use s(db_->upsert.get());
  BindText(s, 1, key);
  sqlite3_bind_int64(s, 2, value);
  db_->Write(s, key);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Use s(db_->upsert.get());
  BindText(s, 1, key);
  BindText(s, 2, value);
  db_->Write(s, key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  Use s(db_->remove.get());
  BindText(s, 1, key);
  db_->Write(s, key);
}

bool SettingsStore::Batch(const std::function<void()>& writes) {
  Database& db = *db_;
  if (db.batches > 0) {
    ++db.batches;
    writes();
    --db.batches;
    return !db.batchFailed;
  }
  if (!db.Exec("BEGIN IMMEDIATE")) {
    db.Fail("cannot begin a batch of writes");
    return false;
  }
  db.batches = 1;
  db.batchFailed = false;
  writes();
  db.batches = 0;
  if (!db.batchFailed && db.Exec("COMMIT")) return true;
  if (!db.batchFailed) db.Fail("cannot commit a batch of writes");
  if (!sqlite3_get_autocommit(db.connection.get())) db.Exec("ROLLBACK");
  Log::Error("settings store: a batch of writes was dropped; the values before it are kept");
  return false;
}

}  // namespace engine
