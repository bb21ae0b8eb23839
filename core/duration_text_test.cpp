/*
 * Checks the duration texts against a real DilSistemi in a test world: exact English strings
 * first, then the units after a language switch.
 */
#include "core/duration_text.h"

#include <gtest/gtest.h>

#include "core/client_prefs.h"
#include "core/localisation.h"
#include "engine/game_object.h"
#include "testing/world.h"

namespace game {
namespace {

class DurationTextTest : public testing::Test {
 protected:
  void SetUp() override {
    world_.Load([this](engine::Scene& scene) {
      dil_ = scene.CreateObject("DilSistemi")->AddComponent<DilSistemi>();
    });
    world_.Step();
  }

  engine::SettingsStore store_ = engine::SettingsStore::InMemory();
  // Built from store_, so it must be declared after it; world_ comes later still and is therefore
  // destroyed before both.
  ScopedClientPrefs prefs_{store_};
  testkit::World world_;
  DilSistemi* dil_ = nullptr;
};

TEST_F(DurationTextTest, MinutesReadAsDaysHoursAndMinutesInEnglish) {
  struct Case {
    std::string_view minutes;
    std::string waiting;
    std::string plain;
  };
  // 1439 and 1440 sit on either side of the first full day, where the day part appears. "1.5" is
  // not a whole number, so it reads as 0 like "abc".
  const Case cases[] = {
      {"1505", "Waiting Time: 1 Day 1 Hour 5 Minute", "1 Day 1 Hour 5 Minute"},
      {"59", "Waiting Time: 0 Hour 59 Minute", "0 Hour 59 Minute"},
      {"1439", "Waiting Time: 23 Hour 59 Minute", "23 Hour 59 Minute"},
      {"1440", "Waiting Time: 1 Day 0 Hour 0 Minute", "1 Day 0 Hour 0 Minute"},
      {"4381", "Waiting Time: 3 Day 1 Hour 1 Minute", "3 Day 1 Hour 1 Minute"},
      {"abc", "Waiting Time: 0 Hour 0 Minute", "0 Hour 0 Minute"},
      {"1.5", "Waiting Time: 0 Hour 0 Minute", "0 Hour 0 Minute"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GelenZamaniGunSaatDakikaYap(*dil_, c.minutes), c.waiting) << c.minutes;
    EXPECT_EQ(GelenZamaniGunSaatDakikaYapBeklemeSuresiz(*dil_, c.minutes), c.plain) << c.minutes;
  }
}

TEST_F(DurationTextTest, UnitsFollowALanguageSwitch) {
  dil_->DilDegistir(1);
  // The expected text is put together from the same table entries, so the test does not depend on
  // how the second language words them.
  EXPECT_EQ(GelenZamaniGunSaatDakikaYap(*dil_, "1505"),
            dil_->ReadString(191) + " 1 " + dil_->ReadString(188) + " 1 " + dil_->ReadString(189) + " 5 " +
                dil_->ReadString(190));
  // Without this the comparison above would also pass if the switch had done nothing.
  EXPECT_NE(dil_->ReadString(188), "Day");
}

}  // namespace
}  // namespace game
