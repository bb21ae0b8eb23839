/*
 * Checks the option rules that need no scene: the size formulas, the frame-rate list and the
 * repair of stored values. The formula tests pass plain numbers. The storage tests each fill a
 * store in memory, read through ReadOption or WriteDefaultIfMissing, and then look at the store
 * again, because a repair has to be written back as well as returned.
 */
#include "settings/options.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings_store.h"

namespace game {
namespace {

// Each formula is linear between its ends and clamps its input first. For 35 the ship gives 1 +
// 0.3 * 0.35 = 1.105, and the map gives 0.5 + 0.5 * 0.35 = 0.675 with an offset of 90 * 0.65 =
// 58.5.
TEST(SizeFormulas, ScaleAndPlaceAtTheEdgesOfTheRange) {
  struct Case {
    const char* what;
    int stored;
    float ship;
    float plate;
    float plateY;
    float map;
    float mapOffset;
  };
  const Case cases[] = {
      {"smallest", 0, 1.0f, 0.5f, -8.0f, 0.5f, 90.0f},
      {"name-plate default", 35, 1.105f, 1.025f, 0.05f, 0.675f, 58.5f},
      {"largest", 100, 1.3f, 2.0f, 15.0f, 1.0f, 0.0f},
      {"beyond the slider stays at the largest", 150, 1.3f, 2.0f, 15.0f, 1.0f, 0.0f},
      {"below the slider stays at the smallest", -20, 1.0f, 0.5f, -8.0f, 0.5f, 90.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(ShipScale(c.stored), c.ship);
    NamePlateLayout plate = NamePlateLayoutFor(c.stored);
    EXPECT_FLOAT_EQ(plate.scale, c.plate);
    // Compared with a tolerance because -8 and 8.05 nearly cancel at 35, which leaves a rounding
    // error that is large relative to 0.05.
    EXPECT_NEAR(plate.anchoredPosition.y, c.plateY, 1e-5f);
    EXPECT_EQ(plate.anchoredPosition.x, 0.0f);
    MiniMapLayout map = MiniMapLayoutFor(c.stored);
    EXPECT_FLOAT_EQ(map.scale, c.map);
    EXPECT_NEAR(map.anchoredPosition.x, c.mapOffset, 1e-5f);
    EXPECT_NEAR(map.anchoredPosition.y, c.mapOffset, 1e-5f);
  }
}

TEST(SizeFormulas, MenuScaleIsLinear) {
  EXPECT_FLOAT_EQ(MenuScale(0), 0.2f);
  // Halfway between the ends: 0.2 + 0.4 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(MenuScale(50), 0.4f);
  EXPECT_FLOAT_EQ(MenuScale(100), 0.6f);
}

TEST(FrameRateChoices, NineChoicesAndNothingOutside) {
  const int expected[] = {30, 40, 60, 75, 90, 120, 144, 180, 240};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(FrameRateForChoice(i), expected[i]) << i;
  // Outside 0 to 8 the result is empty rather than the nearest rate, so callers must test it
  // before use.
  EXPECT_FALSE(FrameRateForChoice(-1));
  EXPECT_FALSE(FrameRateForChoice(9));
}

// Sliders and choices are repaired differently: a slider goes to its nearest end, 150 to 100,
// while a toggle or a list choice returns to its default, since a nearby entry would mean
// something else.
TEST(StoredOptions, DamagedValuesAreRepairedAndStoredAgain) {
  struct Case {
    const char* what;
    OptionEntry option;
    int stored;
    int expected;
    bool warned;
  };
  const Case cases[] = {
      {"in range is kept", option::sesseviyesi, 42, 42, false},
      {"slider above its range is clamped", option::gemiboyutlari, 150, 100, true},
      {"slider below its range is clamped", option::sesseviyesi, -3, 0, true},
      {"toggle other than 0 or 1 goes back to its default", option::efektmod, 2, 1, true},
      {"choice outside its list goes back to its default", option::fpsayarikacta, 12, 3, true},
      {"language outside the twelve goes back to English", option::dil, 12, 0, true},
      {"quality beyond the levels goes back to its default", option::grafikkalitesi, kQualityLevelCount, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store and log for each case, so that no repair or warning carries over to the next.
    auto store = engine::SettingsStore::InMemory();
    store.SetInt(c.option.key, c.stored);
    engine::LogCapture log;
    EXPECT_EQ(ReadOption(store, c.option), c.expected);
    EXPECT_EQ(store.GetInt(c.option.key), c.expected);
    // The warning must name the key, and a value in range must cause none.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, c.option.key), c.warned);
  }
}

TEST(StoredOptions, TextOrMissingReadsAsTheDefault) {
  auto store = engine::SettingsStore::InMemory();
  store.SetString("joystick", "fast");
  engine::LogCapture log;
  EXPECT_EQ(ReadOption(store, option::joystick), 25);
  // The fallback -1 differs from the default, so 25 here proves that the value was really stored.
  EXPECT_EQ(store.GetInt("joystick", -1), 25);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "joystick"));

  EXPECT_EQ(ReadOption(store, option::minimapboyut), 100);
  EXPECT_EQ(store.GetInt("minimapboyut", -1), 100);
}

TEST(StoredOptions, DefaultIsWrittenOnlyWhenMissing) {
  auto store = engine::SettingsStore::InMemory();
  // Zero is a stored value like any other and must not be taken for a missing one.
  store.SetInt("sis", 0);
  WriteDefaultIfMissing(store, option::sis);
  WriteDefaultIfMissing(store, option::efektmod);
  EXPECT_EQ(store.GetInt("sis", -1), 0);
  EXPECT_EQ(store.GetInt("efektmod", -1), 1);
}

}  // namespace
}  // namespace game
