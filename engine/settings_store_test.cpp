/*
 * Tests a store of int and string settings, first in memory for typing, replacement and batches,
 * then on a real file for durability, file modes and damage. The file tests share a fixture that
 * gives each one a temporary folder, and a store is closed by leaving its scope before the path is
 * opened again. Sudden ends, lost rights and a full disk are acted out in forked children, which
 * report to the parent through their exit status. Open refuses a damaged file, while
 * OpenOrStartFresh moves it aside and begins again.
 */
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/date_time_text.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's in place, so the pattern must be a
    // writable string and is copied to dir_ only after the call.
    std::string pattern = (fs::temp_directory_path() / "settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Names in the folder other than the database's own files.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name != "settings.db" && name != "settings.db-wal" && name != "settings.db-shm") names.push_back(name);
    }
    // Directory iteration has no fixed order; sorting lets callers compare the result with a plain
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string path_;
};

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened gives
// an empty string, not a failure.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps only the permission bits. A missing file gives 0, which fails a comparison with 0600 just
// as a wrong mode does.
unsigned Mode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Runs `body` in a child process and gives its exit status; a root child
// first takes an ordinary user's rights, so that file modes bind it.
int InChild(bool asOrdinaryUser, const std::function<int()>& body) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    // The group goes first, because a process that has given up root by setuid may no longer
    // change its group. Status 90 marks a child that could not drop its rights.
    if (asOrdinaryUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
    // _exit ends the child without running exit handlers or the fixture's TearDown, so the folder
    // is left to the parent.
    _exit(body());
  }
  int status = 0;
  // A child ended by a signal has no exit status and gives -1, the same as a failed fork or wait.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(SettingsStore, ReadsBackWhatWasWrittenByType) {
  auto store = SettingsStore::InMemory();
  store.SetInt("sesseviyesi", 80);
  store.SetString("oyuncuadi0", "Kaptan");
  store.SetString("empty", "");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  store.SetInt("negative", -2147483647 - 1);

  EXPECT_EQ(store.GetInt("sesseviyesi"), 80);
  EXPECT_EQ(store.GetString("oyuncuadi0"), "Kaptan");
  EXPECT_TRUE(store.HasKey("empty"));
  // An empty text is a stored value, not a missing one, so the default must not replace it.
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
}

TEST(SettingsStore, MissingKeyAndOtherTypeGiveTheDefault) {
  auto store = SettingsStore::InMemory();
  store.SetInt("number", 7);
  store.SetString("digits", "42");

  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  EXPECT_EQ(store.GetString("missing", "x"), "x");
  // A value of the other type counts as absent: the store converts neither a number to text nor
  // text to a number.
  EXPECT_EQ(store.GetString("number", "not text"), "not text");
  EXPECT_EQ(store.GetInt("digits", -1), -1) << "a text of digits is still a text";
}

TEST(SettingsStore, WriteOfOtherTypeReplacesAndDeleteRemoves) {
  auto store = SettingsStore::InMemory();
  store.SetInt("k", 1);
  // A key holds one value of one type, so this write must also take away the int; GetInt then
  // falls back to -1.
  store.SetString("k", "now text");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "now text");

  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetString("k", "gone"), "gone");
  store.DeleteKey("never there");
}

TEST(SettingsStore, KeysAreDataNotSql) {
  auto store = SettingsStore::InMemory();
  // Pasted into a statement, this key would close the string literal and drop the table. The later
  // check on "x" shows that the key was not cut at the quote either.
  const std::string hostile = "x'); DROP TABLE settings; --";
  store.SetString(hostile, "kept");
  store.SetInt("other", 5);
  EXPECT_EQ(store.GetString(hostile), "kept");
  EXPECT_EQ(store.GetInt("other"), 5);
  EXPECT_FALSE(store.HasKey("x"));
}

TEST(SettingsStore, TextIsKeptByteForByte) {
  auto store = SettingsStore::InMemory();
  // The explicit length carries the string past the zero byte, where construction from a plain
  // literal would stop. The comparison covers length as well as bytes.
  const std::string text = std::string("İstanbul ı \0 end", 17);
  store.SetString("seyirdefter0", text);
  EXPECT_EQ(store.GetString("seyirdefter0"), text);
}

TEST(SettingsStore, BatchSeesItsOwnWritesAndANestedBatchJoinsIt) {
  auto store = SettingsStore::InMemory();
  store.SetString("a", "before");
  bool innerResult = false;
  const bool committed = store.Batch([&] {
    store.SetString("a", "inside");
    EXPECT_EQ(store.GetString("a"), "inside");
    // The inner batch reports success while the outer one is still open, and its deletion of "a"
    // is visible to the rest of the outer body at once.
    innerResult = store.Batch([&] {
      store.SetInt("b", 2);
      store.DeleteKey("a");
    });
    EXPECT_FALSE(store.HasKey("a"));
  });
  EXPECT_TRUE(committed);
  EXPECT_TRUE(innerResult);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("b"), 2);
  store.SetString("c", "after");
  EXPECT_EQ(store.GetString("c"), "after") << "writes after a batch commit on their own again";
}

TEST_F(SettingsStoreFile, ValuesSurviveClosingAndReopening) {
  {
    // The inner scope destroys this store, so the second Open has to find the values in the file.
    auto store = SettingsStore::Open(path_);
    ASSERT_TRUE(store);
    store->SetInt("fpsayarikacta", 3);
    store->SetString("dil", "tr");
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
  }
  auto store = SettingsStore::Open(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("fpsayarikacta"), 3);
  EXPECT_EQ(store->GetString("dil"), "tr");
  EXPECT_FALSE(store->HasKey("deleted"));
}

// A child process writes and then ends without closing the store; the value
// must be there for the next run.
TEST_F(SettingsStoreFile, ValueWrittenJustBeforeAnAbruptEndIsKept) {
  // None of these ends runs the store's destructor: _exit and abort do not unwind the stack, and
  // SIGKILL cannot be caught.
  struct Case {
    const char* name;
    void (*end)();
  };
  const Case cases[] = {
      {"_exit", [] { _exit(0); }},
      {"abort", [] { std::abort(); }},
      {"SIGKILL", [] { kill(getpid(), SIGKILL); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // n goes up before the fork, so parent and child agree on it: key0 is stored with 1, key1 with
    // 2 and key2 with 3. Separate keys keep one case from passing on another's value, as all share
    // one file.
    const std::string key = "key" + std::to_string(n++);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = SettingsStore::Open(path_);
      if (!store) _exit(2);
      store->SetString(key, c.name);
      store->SetInt(key + "int", n);
      c.end();
      // Reached only if the chosen end returned; 3 tells that apart from 2, a store that did not
      // open.
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Statuses 2 and 3 fail here. Death by a signal passes, since it is the expected end of two of
    // the cases.
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) > 1) << "child could not write";

    auto store = SettingsStore::Open(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString(key), c.name);
    EXPECT_EQ(store->GetInt(key + "int"), n);
  }
}

// The program ends inside a batch: the next run finds none of its writes.
TEST_F(SettingsStoreFile, BatchCutShortByTheEndOfTheProgramLeavesNothing) {
  {
    // This store is closed before the fork, so the child opens its own instead of inheriting the
    // parent's.
    auto store = SettingsStore::Open(path_);
    ASSERT_TRUE(store);
    store->SetString("line", "old");
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SettingsStore::Open(path_);
    if (!store) _exit(2);
    store->Batch([&] {
      store->SetString("line", "new");
      store->SetInt("count", 1);
      // Ends the process after both writes but before Batch can return, hence before the commit.
      _exit(0);
    });
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Status 0 proves that the child got as far as the writes inside the batch; without it, finding
  // "old" later would prove nothing.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto store = SettingsStore::Open(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("line"), "old");
  EXPECT_FALSE(store->HasKey("count"));
}

TEST_F(SettingsStoreFile, ANewDatabaseIsReadableByTheUserOnly) {
  // Under umask 022 a file created with the usual 0666 comes out as 0644, so a result of 0600 has
  // to come from the store itself.
  const mode_t before = umask(022);
  {
    auto store = SettingsStore::Open(path_);
    // The mask belongs to the whole process, so it is put back before an assertion can leave the
    // test early.
    umask(before);
    ASSERT_TRUE(store);
    store->SetString("oyuncuadi0", "Kaptan");
    EXPECT_EQ(Mode(path_), 0600u);
    // Checked after a write and with the store still open, while the journal file is in use.
    EXPECT_EQ(Mode(path_ + "-wal"), 0600u);
  }
}

// A damaged database is kept aside for whoever wants to look at it, with its
// journal, and the client starts on fresh settings; the key file beside it
// is nobody's business here.
TEST_F(SettingsStoreFile, DamagedDatabaseIsSetAsideAndAFreshOneStarts) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
  };
  const Case cases[] = {
      {"not a database",
       [](const std::string& path) {
         std::ofstream(path, std::ios::trunc) << "this is not a database, only some text long enough to be a header";
       }},
      {"a page overwritten",
       [](const std::string& path) {
         {
           // 300 texts of 100 bytes make at least 30000 bytes, so the offset of 8192 used below
           // lies well inside the file. The scope closes the store before the raw write.
           auto store = SettingsStore::Open(path);
           for (int k = 0; k < 300; ++k) store->SetString("seyirdefter" + std::to_string(k), std::string(100, 'x'));
         }
         // Opening for both reading and writing keeps the existing contents; output alone would
         // truncate the file.
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(2 * 4096);
         file << std::string(4096, '\xA5');
       }},
  };
  // The first number falls on 16:00:00 UTC and 58 * 60 + 7 adds 3487 seconds, which gives the
  // 165807 in the expected file name.
  const auto when = WallClock::time_point(std::chrono::seconds(1736092800 + 58 * 60 + 7));
  DeviceClock::Set([when] { return when; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock stands still, so a file set aside by the previous case would already hold the
    // expected name and push this one to a "-2" ending.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    c.damage(path_);
    std::ofstream(path_ + ".key") << "sealing key";
    fs::permissions(path_ + ".key", fs::perms::owner_read | fs::perms::owner_write);
    // Read before either open, so the comparison below shows that neither the refusal nor the move
    // changed a byte.
    const std::string damaged = Contents(path_);

    LogCapture log;
    EXPECT_FALSE(SettingsStore::Open(path_)) << "a plain open refuses it";
    auto store = SettingsStore::OpenOrStartFresh(path_);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("seyirdefter0"));
    store->SetInt("dil", 1);
    EXPECT_EQ(store->GetInt("dil"), 1);
    const std::string aside = path_ + ".damaged-20250105T165807Z";
    EXPECT_EQ(Contents(aside), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, aside));
    EXPECT_EQ(Contents(path_ + ".key"), "sealing key");
    EXPECT_EQ(Mode(path_ + ".key"), 0600u);
    EXPECT_EQ(Mode(path_), 0600u);
  }
  // A second damage in the same second keeps the first one's file.
  {
    // Overwrites the fresh database of the last case, whose store closed with the loop body. The
    // time is still pinned, so the plain name is taken.
    std::ofstream(path_, std::ios::trunc) << "damaged again, also long enough to look like a database header";
    auto store = SettingsStore::OpenOrStartFresh(path_);
    EXPECT_TRUE(store);
    EXPECT_TRUE(fs::exists(path_ + ".damaged-20250105T165807Z"));
    EXPECT_TRUE(fs::exists(path_ + ".damaged-20250105T165807Z-2"));
  }
  DeviceClock::Set(nullptr);
}

// Only damage moves a file: a store that cannot be used for another reason
// is refused as before, and every file stays where it was.
TEST_F(SettingsStoreFile, OtherFailuresStillStopAndMoveNothing) {
  {
    auto store = SettingsStore::Open(path_);
    ASSERT_TRUE(store);
    store->SetString("oyuncuadi0", "Kaptan");
  }
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  const std::string lockedPath = (locked / "settings.db").string();
  {
    // Makes a sound store first, so that only the folder's permissions can cause the refusal.
    auto store = SettingsStore::Open(lockedPath);
    ASSERT_TRUE(store);
  }
  fs::permissions(locked, fs::perms::none);
  struct Case {
    const char* what;
    bool asOrdinaryUser;
    std::function<int()> open;
  };
  const Case cases[] = {
      {"a folder the user may not enter", true,
       [&] { return SettingsStore::OpenOrStartFresh(lockedPath) ? 1 : 0; }},
      {"a full disk for a new store", false,
       [&] {
         // Writing past the file size limit raises SIGXFSZ, which by default kills the process;
         // ignored, it lets the write fail with an error the store can handle. The limit of 0
         // stays within the child.
         signal(SIGXFSZ, SIG_IGN);
         const rlimit none{0, 0};
         setrlimit(RLIMIT_FSIZE, &none);
         return SettingsStore::OpenOrStartFresh((dir_ / "new.db").string()) ? 1 : 0;
       }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InChild(c.asOrdinaryUser, c.open), 0) << c.what;
  }
  // Rights come back before the checks look into the folder; TearDown's remove_all needs them too.
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(lockedPath));
  std::vector<std::string> others = Others();
  // The failed attempt at a new store may leave files of its own, so these are not compared.
  std::erase_if(others, [](const std::string& name) { return name.starts_with("new.db"); });
  EXPECT_EQ(others, (std::vector<std::string>{"locked"}));
  for (const auto& entry : fs::directory_iterator(locked)) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
  }
  auto store = SettingsStore::Open(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("oyuncuadi0"), "Kaptan");
}

TEST_F(SettingsStoreFile, FileThatIsNotAStoreIsRefusedWithALogLine) {
  std::ofstream(path_) << "this is not a database, only some text that is long enough to look like a header";
  LogCapture log;
  EXPECT_FALSE(SettingsStore::Open(path_));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings store"));
}

TEST_F(SettingsStoreFile, UnopenablePathIsRefusedWithALogLine) {
  LogCapture log;
  // The parent folder does not exist, and Open must not create it.
  EXPECT_FALSE(SettingsStore::Open((dir_ / "no such dir" / "settings.db").string()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings store"));
}

}  // namespace
}  // namespace engine
