/*
 * Turns points in time into calendar fields or localised text through ICU. The local variants take
 * the time from DeviceClock, whose source can be replaced, and the zone and language from the
 * current device, then call the general functions.
 */
#include "engine/date_time_text.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <memory>

#include "engine/device.h"
#include "engine/unicode_text.h"

namespace engine {
namespace {

// Static inside the function, so it is built on first use, whatever the order of static
// initialisation.
std::function<WallClock::time_point()>& NowSource() {
  static std::function<WallClock::time_point()> source;
  return source;
}

UDate ToUDate(WallClock::time_point when) {
  // UDate is a count of milliseconds, so finer parts are cut off: 1.2345 s becomes 1234.
  return static_cast<UDate>(std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count());
}

// The caller owns the result; both callers pass it to ICU calls that adopt it, so it must not be
// deleted here.
icu::TimeZone* Zone(std::string_view timeZone) {
  return icu::TimeZone::createTimeZone(ToUnicode(timeZone));
}

}  // namespace

// An empty source means the real clock, so setting an empty function restores it.
WallClock::time_point DeviceClock::Now() { return NowSource() ? NowSource()() : WallClock::now(); }

void DeviceClock::Set(std::function<WallClock::time_point()> now) { NowSource() = std::move(now); }

LocalDateTime ToLocalDateTime(WallClock::time_point when, std::string_view timeZone) {
  UErrorCode status = U_ZERO_ERROR;
  // The root locale gives the Gregorian calendar, so the year does not follow a regional one.
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(Zone(timeZone), icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return {};
  calendar->setTime(ToUDate(when), status);
  auto field = [&](UCalendarDateFields f) { return calendar->get(f, status); };
  // ICU counts months from 0, so January comes out as 1.
  return {field(UCAL_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE),
          field(UCAL_HOUR_OF_DAY), field(UCAL_MINUTE), field(UCAL_SECOND)};
}

std::string DateTimeText(WallClock::time_point when, std::string_view locale, std::string_view timeZone) {
  UErrorCode status = U_ZERO_ERROR;
  // Year, month and day in numbers, and hours, minutes and seconds in the
  // locale's own clock (12 or 24 hours).
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton("yMdjms", ToLocale(locale), status));
  if (U_FAILURE(status) || !format) return "";
  format->adoptTimeZone(Zone(timeZone));
  icu::UnicodeString text;
  format->format(ToUDate(when), text);
  return ToUtf8(text);
}

LocalDateTime LocalNow() { return ToLocalDateTime(DeviceClock::Now(), SystemInfo::Current().timeZone); }

std::string LocalDateTimeText() {
  const DeviceInfo& device = SystemInfo::Current();
  return DateTimeText(DeviceClock::Now(), device.language, device.timeZone);
}

}  // namespace engine
