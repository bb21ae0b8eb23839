#pragma once
// Facts about the device the client runs on, as plain data. The program
// fills them from the host at start; tests set their own.
#include <string>
#include <string_view>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// "Unknown", "Handheld", "Console" or "Desktop".
std::string_view DeviceTypeName(DeviceType type);

struct DeviceInfo {
  // Empty when the platform gives none; the program supplies its own.
  std::string deviceUniqueIdentifier;
  std::string deviceName;
  // Empty when the platform does not tell.
  std::string deviceModel;
  DeviceType deviceType = DeviceType::Unknown;
  // The device's language rules for casing and dates, as a locale id ("tr_TR").
  std::string language;
  // The device's time zone as a zone id ("Europe/Istanbul").
  std::string timeZone;
};

class SystemInfo {
 public:
  // The facts in force; read from the host on first use unless set before.
  static const DeviceInfo& Current();
  static void Set(DeviceInfo info);
  // What the host tells: its name, its model where readable, a desktop, its
  // language and time zone. The unique identifier is left empty.
  static DeviceInfo DetectHost();
};

}  // namespace engine
