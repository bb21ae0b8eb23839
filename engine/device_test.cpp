/*
 * Checks the names of the device types, and that facts which are set win over the host's. The
 * second test changes process-wide state and restores it before asking the host directly.
 */
#include "engine/device.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Device, TypeNamesAreThePlatformCategoryNames) {
  struct Case {
    DeviceType type;
    const char* name;
  };
  // The cast of 42 stands for a value without an enumerator, which must fall back to "Unknown".
  const Case cases[] = {
      {DeviceType::Unknown, "Unknown"},
      {DeviceType::Handheld, "Handheld"},
      {DeviceType::Console, "Console"},
      {DeviceType::Desktop, "Desktop"},
      {static_cast<DeviceType>(42), "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceTypeName(c.type), c.name);
}

TEST(Device, FactsSetByTestsReplaceTheHostsAndHostFactsAreFilled) {
  // Has to be a copy, because Current returns a reference to the record that Set overwrites.
  DeviceInfo before = SystemInfo::Current();
  SystemInfo::Set({"id-1", "Telefon", "Model X", DeviceType::Handheld, "tr_TR", "Europe/Istanbul"});
  EXPECT_EQ(SystemInfo::Current().deviceUniqueIdentifier, "id-1");
  EXPECT_EQ(SystemInfo::Current().deviceModel, "Model X");
  EXPECT_EQ(DeviceTypeName(SystemInfo::Current().deviceType), "Handheld");
  SystemInfo::Set(before);

  DeviceInfo host = SystemInfo::DetectHost();
  EXPECT_EQ(host.deviceType, DeviceType::Desktop);
  EXPECT_FALSE(host.deviceName.empty());
  EXPECT_FALSE(host.language.empty());
  EXPECT_FALSE(host.timeZone.empty());
  EXPECT_TRUE(host.deviceUniqueIdentifier.empty()) << "the program supplies its own";
}

}  // namespace
}  // namespace engine
