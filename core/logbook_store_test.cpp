#include "core/logbook_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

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
