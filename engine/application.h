#pragma once
// Application control as plain data: the game sets it, the frame loop and the
// front end read it and act. Headless, so nothing here can be refused.

namespace engine {

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

struct ApplicationSettings {
  bool quitRequested = false;
  bool runInBackground = false;
  // Frames per second the loop aims at; 0 or below: the loop's own default.
  int targetFrameRate = -1;
  int qualityLevel = 0;
  bool fullScreen = false;
  // Seconds of inactivity before the screen sleeps, or a SleepTimeout value.
  int sleepTimeout = SleepTimeout::SystemSetting;
};

class Application {
 public:
  static ApplicationSettings& Settings();
  static void Quit() { Settings().quitRequested = true; }
  static bool QuitRequested() { return Settings().quitRequested; }
  // Back to the settings a fresh program starts with; tests call it first.
  static void Reset() { Settings() = ApplicationSettings{}; }
};

}  // namespace engine
