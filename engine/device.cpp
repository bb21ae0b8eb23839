/*
 * Keeps one process-wide record of device facts and can fill it from a Linux host. Current detects
 * the host on first use unless Set came earlier, and Set replaces the whole record.
 */
#include "engine/device.h"

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <optional>

#include "engine/unicode_text.h"

namespace engine {
namespace {

std::optional<DeviceInfo>& Stored() {
  static std::optional<DeviceInfo> info;
  return info;
}

std::string HostName() {
  char name[256] = {};
  // One byte is held back from the zeroed buffer, so the name stays terminated even when it is cut
  // short.
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

std::string HostModel() {
  // If the file is missing or unreadable, getline leaves the model empty.
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  std::getline(in, model);
  return model;
}

std::string HostTimeZone() {
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
  icu::UnicodeString id;
  if (zone) zone->getID(id);
  return ToUtf8(id);
}

}  // namespace

std::string_view DeviceTypeName(DeviceType type) {
  switch (type) {
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
    // Values outside the enumeration also reach the return below: 42 gives "Unknown".
    case DeviceType::Unknown: break;
  }
  return "Unknown";
}

// The reference is to the stored record, so a later Set changes what it shows; copy it to keep the
// old facts.
const DeviceInfo& SystemInfo::Current() {
  if (!Stored()) Stored() = DetectHost();
  return *Stored();
}

void SystemInfo::Set(DeviceInfo info) { Stored() = std::move(info); }

DeviceInfo SystemInfo::DetectHost() {
  DeviceInfo info;
  info.deviceName = HostName();
  info.deviceModel = HostModel();
  info.deviceType = DeviceType::Desktop;
  info.language = icu::Locale::getDefault().getName();
  info.timeZone = HostTimeZone();
  return info;
}

}  // namespace engine
