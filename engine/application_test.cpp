/*
 * Checks that settings persist between calls and that Reset restores the defaults.
 */
#include "engine/application.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Application, QuitAndSettingsLastUntilReset) {
  // The settings are shared by the whole program, so an earlier test could have left its values
  // behind.
  Application::Reset();
  EXPECT_FALSE(Application::QuitRequested());
  Application::Settings().runInBackground = true;
  Application::Settings().targetFrameRate = 75;
  Application::Settings().sleepTimeout = SleepTimeout::NeverSleep;
  Application::Quit();

  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_TRUE(Application::Settings().runInBackground);
  EXPECT_EQ(Application::Settings().targetFrameRate, 75);

  Application::Reset();
  // A reference to the live settings, read after the reset has replaced their values.
  const ApplicationSettings& s = Application::Settings();
  EXPECT_FALSE(s.quitRequested);
  EXPECT_FALSE(s.runInBackground);
  EXPECT_EQ(s.targetFrameRate, -1);
  EXPECT_EQ(s.sleepTimeout, SleepTimeout::SystemSetting);
}

}  // namespace
}  // namespace engine
