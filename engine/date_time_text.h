#pragma once
// The device's local date and time, as numbers and as text. "Now" comes from
// an injectable wall clock so that tests fix it.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using WallClock = std::chrono::system_clock;

class DeviceClock {
 public:
  static WallClock::time_point Now();
  // Replaces the source of now; an empty function restores the real clock.
  static void Set(std::function<WallClock::time_point()> now);
};

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// when, on the clock of a time zone (a zone id; an unknown id counts as UTC).
LocalDateTime ToLocalDateTime(WallClock::time_point when, std::string_view timeZone);

// The numeric date and the time with seconds, in the order and digits the
// locale uses: "1/5/2025, 4:04:05 PM" in en_US, "05.01.2025 16:04:05" in tr_TR.
std::string DateTimeText(WallClock::time_point when, std::string_view locale, std::string_view timeZone);

// Now, on the device's clock, in its time zone and language.
LocalDateTime LocalNow();
std::string LocalDateTimeText();

}  // namespace engine
