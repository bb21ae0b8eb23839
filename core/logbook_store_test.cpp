#include "core/logbook_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/date_time_text.h"
#include "engine/device.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(LogbookStore, FortyOneEventsDropTheFirst) {
  auto store = engine::SettingsStore::InMemory();
  for (int event = 1; event <= 41; ++event) PushLogbookLine(store, "event " + std::to_string(event));
  EXPECT_EQ(store.GetString("seyirdefter0"), "event 41");
  EXPECT_EQ(store.GetString("seyirdefter39"), "event 2");
  EXPECT_FALSE(store.HasKey("seyirdefter40"));
  for (int k = 0; k < kLogbookLines; ++k) EXPECT_EQ(store.GetString(LogbookKey(k)), "event " + std::to_string(41 - k));
}

TEST(LogbookStore, FirstEventLeavesTheOlderLinesEmpty) {
  auto store = engine::SettingsStore::InMemory();
  PushLogbookLine(store, "first");
  EXPECT_EQ(store.GetString("seyirdefter0"), "first");
  EXPECT_EQ(store.GetString("seyirdefter1", "missing"), "");
  EXPECT_EQ(store.GetString("seyirdefter39", "missing"), "");
}

TEST(LogbookStore, LinesSurviveARestartOfTheStore) {
  std::string pattern = (fs::temp_directory_path() / "logbook-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string path = (dir / "settings.db").string();
  {
    auto store = engine::SettingsStore::Open(path);
    ASSERT_TRUE(store);
    for (int event = 0; event < 45; ++event) PushLogbookLine(*store, "line " + std::to_string(event));
  }
  {
    auto store = engine::SettingsStore::Open(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("seyirdefter0"), "line 44");
    EXPECT_EQ(store->GetString("seyirdefter39"), "line 5");
    PushLogbookLine(*store, "after restart");
    EXPECT_EQ(store->GetString("seyirdefter1"), "line 44");
  }
  fs::remove_all(dir);
}

std::vector<std::string> StoredLines(const std::string& path) {
  auto store = engine::SettingsStore::Open(path);
  std::vector<std::string> lines;
  if (!store) return lines;
  for (int k = 0; k < kLogbookLines; ++k) lines.push_back(store->GetString(LogbookKey(k)));
  return lines;
}

// A line as long as a real one with its date and a long event text, so that
// the forty of them span several pages of the file.
std::string Line(const std::string& what, int n) { return what + " " + std::to_string(n) + std::string(180, '.'); }

// A child process pushes one event while the file system refuses to let the
// settings files grow past a limit, as on a full disk: the write fails there,
// or the process is killed there. Whatever the limit, the next run finds the
// old forty lines or the new ones, never a half-shifted mix.
TEST(LogbookStore, AWriteCutShortLeavesTheOldListOrTheNewOne) {
  std::string pattern = (fs::temp_directory_path() / "logbook-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string original = (dir / "original.db").string();
  std::vector<std::string> before;
  {
    auto store = engine::SettingsStore::Open(original);
    ASSERT_TRUE(store);
    for (int k = kLogbookLines - 1; k >= 0; --k) PushLogbookLine(*store, Line("old", k));
  }
  for (int k = 0; k < kLogbookLines; ++k) before.push_back(Line("old", k));
  std::vector<std::string> after(before.begin(), before.end() - 1);
  after.insert(after.begin(), Line("new", 0));

  struct Mode {
    const char* what;
    void (*onLimit)(int);
  };
  const Mode modes[] = {{"the write fails", SIG_IGN}, {"the process is killed", SIG_DFL}};
  int run = 0;
  for (const Mode& mode : modes) {
    int kept = 0, replaced = 0;
    for (rlim_t limit = 0; limit <= 64 * 1024; limit += 2048) {
      SCOPED_TRACE(std::string(mode.what) + " at " + std::to_string(limit) + " bytes");
      const std::string path = (dir / ("case-" + std::to_string(run++) + ".db")).string();
      fs::copy_file(original, path);
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        signal(SIGXFSZ, mode.onLimit);
        auto store = engine::SettingsStore::Open(path);
        if (!store) _exit(2);
        // The limit applies from here: opening made its files already.
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        PushLogbookLine(*store, Line("new", 0));
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the child could not open the store";
      const std::vector<std::string> found = StoredLines(path);
      if (found == before) {
        ++kept;
      } else {
        EXPECT_EQ(found, after);
        ++replaced;
      }
    }
    // The limits reach from nothing written to the whole batch written.
    EXPECT_GT(kept, 0) << mode.what;
    EXPECT_GT(replaced, 0) << mode.what;
  }
  fs::remove_all(dir);
}

TEST(LogbookStore, LineCarriesTheLocalDateAndTimeInYellow) {
  const engine::DeviceInfo before = engine::SystemInfo::Current();
  engine::DeviceInfo device = before;
  device.language = "en_US";
  device.timeZone = "UTC";
  engine::SystemInfo::Set(device);
  const auto when = engine::WallClock::time_point(std::chrono::seconds(1736092800 + 58 * 60 + 7));
  engine::DeviceClock::Set([when] { return when; });
  const std::string line = LogbookLine("Sunk a ship");
  engine::DeviceClock::Set(nullptr);
  engine::SystemInfo::Set(before);
  EXPECT_EQ(line, "<color=yellow>[" + engine::DateTimeText(when, "en_US", "UTC") + "]</color>  Sunk a ship");
  EXPECT_NE(line.find("4:58:07"), std::string::npos);
}

}  // namespace
}  // namespace game
