/*
 * Checks how fixed instants turn into local fields and local text, then takes both results from
 * the device's own settings. The first two tests pass instant, locale and zone as arguments and
 * touch no shared state. The last one replaces the process-wide device facts and clock, so it has
 * to put both back before it ends.
 */
#include "engine/date_time_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/device.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocalDateTime.
void PrintTo(const LocalDateTime& t, std::ostream* os) {
  *os << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second;
}

namespace {

// 2025-01-05 13:04:05 UTC and 2025-07-31 22:30:00 UTC.
const WallClock::time_point kWinter{std::chrono::seconds(1736082245)};
const WallClock::time_point kSummerNight{std::chrono::seconds(1754001000)};

TEST(DateTime, LocalFieldsFollowTheTimeZone) {
  struct Case {
    const char* name;
    WallClock::time_point when;
    const char* zone;
    LocalDateTime local;
  };
  // New York is five hours behind UTC in January (13:04 gives 8:04) but four in July (22:30 gives
  // 18:30).
  const Case cases[] = {
      {"three hours east", kWinter, "Europe/Istanbul", {2025, 1, 5, 16, 4, 5}},
      {"five hours west", kWinter, "America/New_York", {2025, 1, 5, 8, 4, 5}},
      {"crosses into the next month", kSummerNight, "Europe/Istanbul", {2025, 8, 1, 1, 30, 0}},
      {"summer time in the west", kSummerNight, "America/New_York", {2025, 7, 31, 18, 30, 0}},
      {"an unknown zone counts as UTC", kWinter, "Nowhere/Else", {2025, 1, 5, 13, 4, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToLocalDateTime(c.when, c.zone), c.local) << c.name;
}

TEST(DateTime, TextFollowsTheLocale) {
  struct Case {
    const char* locale;
    const char* text;
  };
  // The en_US text has a narrow no-break space before PM; an ordinary space there would not
  // compare equal.
  const Case cases[] = {
      {"tr_TR", "05.01.2025 16:04:05"},
      {"de-DE", "5.1.2025, 16:04:05"},
      {"en_US", "1/5/2025, 4:04:05\u202FPM"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeText(kWinter, c.locale, "Europe/Istanbul"), c.text) << c.locale;
}

TEST(DateTime, LocalNowUsesTheDeviceClockZoneAndLanguage) {
  DeviceInfo before = SystemInfo::Current();
  DeviceInfo device = before;
  device.language = "tr_TR";
  device.timeZone = "Europe/Istanbul";
  SystemInfo::Set(device);
  DeviceClock::Set([] { return kSummerNight; });

  EXPECT_EQ(LocalDateTimeText(), "01.08.2025 01:30:00");
  EXPECT_EQ(LocalNow().month, 8);

  DeviceClock::Set({});
  SystemInfo::Set(before);
  EXPECT_GT(DeviceClock::Now(), kSummerNight) << "the real clock is back";
}

}  // namespace
}  // namespace engine
