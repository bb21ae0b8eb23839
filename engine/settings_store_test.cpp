#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

TEST(SettingsStore, ReadsBackWhatWasWrittenByType) {
  auto store = SettingsStore::InMemory();
  store.SetInt("sesseviyesi", 80);
  store.SetString("oyuncuadi0", "Kaptan");
  store.SetString("empty", "");
  store.SetInt("negative", -2147483647 - 1);

  EXPECT_EQ(store.GetInt("sesseviyesi"), 80);
  EXPECT_EQ(store.GetString("oyuncuadi0"), "Kaptan");
  EXPECT_TRUE(store.HasKey("empty"));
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
  EXPECT_EQ(store.GetString("number", "not text"), "not text");
  EXPECT_EQ(store.GetInt("digits", -1), -1) << "a text of digits is still a text";
}

TEST(SettingsStore, WriteOfOtherTypeReplacesAndDeleteRemoves) {
  auto store = SettingsStore::InMemory();
  store.SetInt("k", 1);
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
  const std::string hostile = "x'); DROP TABLE settings; --";
  store.SetString(hostile, "kept");
  store.SetInt("other", 5);
  EXPECT_EQ(store.GetString(hostile), "kept");
  EXPECT_EQ(store.GetInt("other"), 5);
  EXPECT_FALSE(store.HasKey("x"));
}

TEST(SettingsStore, TextIsKeptByteForByte) {
  auto store = SettingsStore::InMemory();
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
    const std::string key = "key" + std::to_string(n++);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = SettingsStore::Open(path_);
      if (!store) _exit(2);
      store->SetString(key, c.name);
      store->SetInt(key + "int", n);
      c.end();
      _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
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
      _exit(0);
    });
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto store = SettingsStore::Open(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("line"), "old");
  EXPECT_FALSE(store->HasKey("count"));
}

TEST_F(SettingsStoreFile, FileThatIsNotAStoreIsRefusedWithALogLine) {
  std::ofstream(path_) << "this is not a database, only some text that is long enough to look like a header";
  LogCapture log;
  EXPECT_FALSE(SettingsStore::Open(path_));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings store"));
}

TEST_F(SettingsStoreFile, UnopenablePathIsRefusedWithALogLine) {
  LogCapture log;
  EXPECT_FALSE(SettingsStore::Open((dir_ / "no such dir" / "settings.db").string()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "settings store"));
}

}  // namespace
}  // namespace engine
