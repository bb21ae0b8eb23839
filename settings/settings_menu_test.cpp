/*
 * Follows the menu through its two ways of becoming active, a direct Start and the showing of its
 * object, and checks what reaches the engine settings and the store. The menu is loaded hidden, so
 * each test decides when the handlers begin to work. A rate of -1 means that nothing has set one
 * since the last reset.
 */
#include "settings/settings_menu.h"

#include <gtest/gtest.h>

#include "core/client_prefs.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "testing/world.h"

namespace game {
namespace {

class SettingsMenuTest : public ::testing::Test {
 protected:
  // The engine settings are shared by the whole process, so values left by an earlier test must be
  // cleared.
  SettingsMenuTest() { engine::Application::Reset(); }

  // The menu object starts hidden, as the settings screen does.
  SettingsMenu& LoadHiddenMenu() {
    world.Load([this](engine::Scene& s) {
      engine::GameObject* o = s.CreateObject("SettingsMenu");
      menu = o->AddComponent<SettingsMenu>();
      // Hidden while the scene is still being loaded, so OnEnable does not run and girildi stays
      // false.
      o->SetActive(false);
    });
    return *menu;
  }

  int rate() const { return engine::Application::Settings().targetFrameRate; }

  engine::SettingsStore store = engine::SettingsStore::InMemory();
  ScopedClientPrefs prefs{store};
  testkit::World world;
  SettingsMenu* menu = nullptr;
};

TEST_F(SettingsMenuTest, StartSetsTheStoredFrameRateOnce) {
  struct Case {
    const char* what;
    int stored;  // -1: nothing stored
    int expected;
  };
  const Case cases[] = {
      {"a stored choice", 3, 75},
      {"nothing stored yet", -1, 60},
      {"a choice not offered leaves the rate", 12, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings the rate back to -1, which the case with choice 12 expects to find untouched.
    engine::Application::Reset();
    store.DeleteKey("fpsayarikacta");
    if (c.stored >= 0) store.SetInt("fpsayarikacta", c.stored);
    SettingsMenu& m = LoadHiddenMenu();
    m.Start();
    EXPECT_EQ(rate(), c.expected);
    EXPECT_TRUE(m.yazildi);
    EXPECT_TRUE(m.girildi);
    // Choice 0 would give 30, which no case expects, so a second run that took effect would show.
    store.SetInt("fpsayarikacta", 0);
    m.Start();
    EXPECT_EQ(rate(), c.expected) << "a second start counts";
  }
}

TEST_F(SettingsMenuTest, HandlersWaitUntilTheMenuIsOpened) {
  SettingsMenu& m = LoadHiddenMenu();
  m.SetFps(0);
  m.Setquality(2);
  m.SetFullScreen(true);
  EXPECT_EQ(rate(), -1);
  EXPECT_FALSE(store.HasKey("fpsayarikacta"));
  EXPECT_EQ(engine::Application::Settings().qualityLevel, 0);
  EXPECT_FALSE(engine::Application::Settings().fullScreen);

  // Showing the object runs OnEnable, which sets girildi; the same three calls now take effect.
  m.gameObject().SetActive(true);
  m.SetFps(0);
  m.Setquality(2);
  m.SetFullScreen(true);
  EXPECT_EQ(rate(), 30);
  EXPECT_EQ(store.GetInt("fpsayarikacta", -1), 0);
  EXPECT_EQ(engine::Application::Settings().qualityLevel, 2);
  EXPECT_EQ(store.GetInt("grafikkalitesi", -1), 2);
  EXPECT_TRUE(engine::Application::Settings().fullScreen);
}

TEST_F(SettingsMenuTest, ChoicesNotOfferedChangeNothing) {
  SettingsMenu& m = LoadHiddenMenu();
  m.gameObject().SetActive(true);
  // 8 is the last choice offered and 9 the first beyond it, so the later calls must leave 240 and
  // level 1 in place.
  m.SetFps(8);
  m.Setquality(1);
  m.SetFps(9);
  m.Setquality(-1);
  EXPECT_EQ(rate(), 240);
  EXPECT_EQ(store.GetInt("fpsayarikacta", -1), 8);
  EXPECT_EQ(engine::Application::Settings().qualityLevel, 1);
  EXPECT_EQ(store.GetInt("grafikkalitesi", -1), 1);
}

}  // namespace
}  // namespace game
