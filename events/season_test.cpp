#include "events/season.h"

#include <chrono>

#include "core/logbook.h"
#include "engine/date_time_text.h"
#include "engine/device.h"
#include "events/timed_events_test_world.h"
#include "scene/season.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1};

class SeasonTest : public TimedEventsTest {
 protected:
  void SetUp() override {
    TimedEventsTest::SetUp();
    game_.server().Answer<&ShipSeason::SezonProgressGosterSQL>([this](auto&, auto&) { heard.push_back("season progress"); });
    game_.server().Answer<&ShipSeason::SezonGorevlerBilgiGosterSQL>(
        [this](auto&, auto&, int32_t q) { heard.push_back("season quest " + std::to_string(q)); });
    game_.server().Answer<&ShipSeason::SezonProgressOdulAlSQL>(
        [this](auto&, auto&, int32_t row) { heard.push_back("claim " + std::to_string(row)); });
    game_.server().Answer<&ShipSeason::SezonProgressPassOdulAlSQL>(
        [this](auto&, auto&, int32_t row) { heard.push_back("pass claim " + std::to_string(row)); });
  }

  // Every quest at `each`, quest q at `progress`.
  void Quests(int32_t q, int32_t progress, int32_t stage, int32_t each = 0) {
    std::vector<int32_t> values(kSeasonQuests, each);
    if (q >= 0 && q < kSeasonQuests) values[static_cast<size_t>(q)] = progress;
    Reply<&ShipSeason::SezonGorevlerBilgiGosterDonenVeriSonucu>(q, values, stage);
  }
  void Progress(int32_t level, int32_t free, int32_t pass, const std::string& date = "30.06.2025") {
    Reply<&ShipSeason::SezonProgressGosterDonenVeriSonucu>(level, free, pass, date);
  }
  std::string Quest(int k) { return "Sezon/SezonGorevleri/SezonGorev" + std::to_string(k); }
  bool Locked(int k) { return At(Quest(k) + "/Kilit").activeSelf(); }
  engine::Color Caption(int k) { return At(Quest(k) + "/GorevAdi").GetComponent<engine::Text>()->color; }
  engine::Text& Detail(const char* name) { return *At(std::string("Sezon/SezonGorevleri/") + name).GetComponent<engine::Text>(); }
  std::string Row(int k) { return "Sezon/SezonIlerleme/SezonOdul" + std::to_string(k); }
  // How many of the thirty rows show `part`.
  int RowsShowing(const std::string& part) {
    int shown = 0;
    for (int k = 0; k < kSeasonRewardRows; ++k) shown += At(Row(k) + "/" + part + std::to_string(k)).activeSelf() ? 1 : 0;
    return shown;
  }
  int LocksShowing() {
    int shown = 0;
    for (int k = 0; k < kSeasonRewardRows; ++k) shown += At(Row(k) + "/Kilit").activeSelf() ? 1 : 0;
    return shown;
  }
  std::vector<std::string> LockedQuests() {
    std::vector<std::string> locked;
    for (int k = 0; k < kSeasonQuests; ++k) {
      if (Locked(k)) locked.push_back(std::to_string(k));
    }
    return locked;
  }
};

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> numbers;
  for (int k = from; k <= to; ++k) numbers.push_back(std::to_string(k));
  return numbers;
}

// The stage opens quests 3 to s - 1; each reply sets every lock, so a later
// reply with a lower stage (another account signed in) locks them again.
TEST_F(SeasonTest, TheStageSetsTheQuestLocksBothWays) {
  struct Case {
    const char* name;
    int32_t stage;
    std::vector<std::string> locked;
  };
  EXPECT_EQ(LockedQuests(), Numbers(3, 29)) << "at start";
  const Case cases[] = {
      {"stage 30 opens all", 30, {}},
      {"stage 3 opens none", 3, Numbers(3, 29)},
      {"stage 4 opens quest 3", 4, Numbers(4, 29)},
      {"a stage beyond the buttons opens all", 99, {}},
      {"a negative stage opens none", -5, Numbers(3, 29)},
  };
  for (const Case& c : cases) {
    Quests(0, 0, c.stage);
    EXPECT_EQ(LockedQuests(), c.locked) << c.name;
  }
  EXPECT_FALSE(Locked(0) || Locked(1) || Locked(2)) << "the first three never show a lock";
}

// Quest 4's target is 1.000.000: below it white, at or above it green, both
// numbers dotted and the progress not capped; a later reply below the
// targets turns the buttons back.
TEST_F(SeasonTest, TheDetailAreaAndTheButtonColoursFollowTheTargets) {
  ASSERT_EQ(kSeasonQuestTargets[4], 1000000);
  struct Case {
    int32_t progress;
    engine::Color colour;
    const char* shown;
  };
  const Case cases[] = {{999999, kWhite, "999.999 / 1.000.000"},
                        {1000000, kGreen, "1.000.000 / 1.000.000"},
                        {2500000, kGreen, "2.500.000 / 1.000.000"},
                        {0, kWhite, "0 / 1.000.000"}};
  for (const Case& c : cases) {
    Quests(4, c.progress, 5);
    EXPECT_EQ(Detail("SezonGorevAdi").text, "Deal damage to system ships") << c.progress;
    EXPECT_EQ(Detail("SezonGorevProgress").text, c.shown) << c.progress;
    EXPECT_EQ(Detail("SezonGorevAdi").color, c.colour) << c.progress;
    EXPECT_EQ(Detail("SezonGorevProgress").color, c.colour) << c.progress;
    EXPECT_EQ(Caption(4), c.colour) << c.progress;
  }
  // Quest 0 (3 auctions) done while quest 29 is shown.
  Quests(29, 10, 30, 3);
  EXPECT_EQ(Caption(0), kGreen);
  EXPECT_EQ(Caption(1), kWhite) << "3 of 5000 elite points";
  EXPECT_EQ(Detail("SezonGorevAdi").text, "Use quick repair");
  EXPECT_EQ(Detail("SezonGorevProgress").text, "10 / 50");
  Quests(29, 0, 30);
  EXPECT_EQ(Caption(0), kWhite) << "another account's reply";
}

// The quest number and the progress array come from the server: a reply
// that would index outside them is dropped with a log line.
TEST_F(SeasonTest, AReplyOutsideTheQuestsIsDropped) {
  Quests(2, 600000, 10);
  engine::LogCapture log;
  Quests(30, 0, 3);
  Quests(-1, 0, 3);
  Reply<&ShipSeason::SezonGorevlerBilgiGosterDonenVeriSonucu>(int32_t{1}, std::vector<int32_t>(29, 0), int32_t{3});
  EXPECT_EQ(Detail("SezonGorevAdi").text, "Repair your ship");
  EXPECT_EQ(Detail("SezonGorevProgress").text, "600.000 / 500.000");
  EXPECT_EQ(LockedQuests(), Numbers(10, 29)) << "the locks as the last good reply left them";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Season quests: quest 30"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Season quests: quest -1"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "with 29 progress values for 30 buttons"));
}

// The level, the end date, and every lock and claim button set from each
// reply: a second account's smaller counts show them again.
TEST_F(SeasonTest, TheProgressScreenSetsLocksAndClaimButtonsBothWays) {
  struct Case {
    const char* name;
    int32_t level, free, pass;
    const char* date;
    const char* levelText;
    int locks, freeButtons, passButtons;
  };
  const Case cases[] = {
      {"a new season", 0, 0, 0, "30.06.2025", "0 / 30", 30, 30, 30},
      {"three free claims", 5, 3, 0, "30.06.2025", "5 / 30", 25, 27, 30},
      {"every row", 30, 30, 30, "31.07.2025", "30 / 30", 0, 0, 0},
      {"a level beyond 30", 31, 30, 12, "31.07.2025", "31 / 30", 0, 0, 18},
      {"the second account", 2, 1, 0, "", "2 / 30", 28, 29, 30},
      {"negative counts", -1, -4, -2, "1.1.2026", "-1 / 30", 30, 30, 30},
  };
  SeasonScreens& s = *SeasonScreens::Of(gm());
  EXPECT_EQ(s.sezonBitisTarihi, "31.07.2025");
  for (const Case& c : cases) {
    Progress(c.level, c.free, c.pass, c.date);
    EXPECT_EQ(s.sezonBitisTarihi, c.date) << c.name;
    for (size_t k = 0; k < 2; ++k) EXPECT_EQ(s.sezonAltMenuTextler[k]->text, c.levelText) << c.name;
    for (size_t k = 2; k < 5; ++k) EXPECT_EQ(s.sezonAltMenuTextler[k]->text, c.date) << c.name;
    EXPECT_EQ(LocksShowing(), c.locks) << c.name;
    EXPECT_EQ(RowsShowing("SezonOdulAl"), c.freeButtons) << c.name;
    EXPECT_EQ(RowsShowing("SezonPassOdulAl"), c.passButtons) << c.name;
  }
  Progress(3, 3, 0);
  EXPECT_FALSE(At(Row(2) + "/SezonOdulAl2").activeSelf());
  EXPECT_TRUE(At(Row(3) + "/SezonOdulAl3").activeSelf());
  EXPECT_FALSE(At(Row(2) + "/Kilit").activeSelf());
  EXPECT_TRUE(At(Row(3) + "/Kilit").activeSelf());
}

// The buttons send what is pressed, with the row or quest they stand for;
// the progress tab asks for the screen as it opens.
TEST_F(SeasonTest, TheButtonsSendWhatIsPressed) {
  Press("SezonButon");
  EXPECT_TRUE(Shown("Sezon/SezonGorevleri"));
  // The captions are the screen's text slots.
  EXPECT_EQ(TextOf(Quest(4) + "/GorevAdi"), "Season Quest 5");
  EXPECT_EQ(TextOf(Row(3) + "/SezonPassOdulAl3/Text842"), "Get Award");
  EXPECT_EQ(TextOf("Sezon/SezonIlerlemeButon/Text803"), "Season Progress");
  Press("Sezon/SezonGorevleri/SezonGorev7");
  EXPECT_EQ(Heard(), std::vector<std::string>{"season quest 7"});
  Press("Sezon/SezonIlerlemeButon");
  EXPECT_TRUE(Shown("Sezon/SezonIlerleme"));
  EXPECT_FALSE(Shown("Sezon/SezonGorevleri"));
  EXPECT_EQ(Heard(), std::vector<std::string>{"season progress"});
  Press(Row(2) + "/SezonOdulAl2");
  Press(Row(5) + "/SezonPassOdulAl5");
  EXPECT_EQ(Heard(), (std::vector<std::string>{"claim 2", "pass claim 5"}));
  Press("Sezon/SezonGorevleriButon");
  EXPECT_TRUE(Shown("Sezon/SezonGorevleri"));
  EXPECT_TRUE(Heard().empty());
}

// A granted claim redraws the progress screen first, writes its line, then
// refreshes the wallet and the hotbar; no notice opens.
TEST_F(SeasonTest, AClaimReplyRedrawsWritesItsLineAndRefreshes) {
  Reply<&ShipSeason::SezonProgressOdulAlDonenVeriSonucu>();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"season progress", "wallet", "hotbar"}));
  const Logbook* logbook = gm().GetComponent<Logbook>();
  EXPECT_NE(logbook->SeyirDefteriText[0]->text.find("Season level reward received"), std::string::npos)
      << logbook->SeyirDefteriText[0]->text;
  EXPECT_FALSE(gm().menuSatinAlmaBilidirmObje && gm().menuSatinAlmaBilidirmObje->activeSelf());
}

TEST(SeasonEndDate, TheDayIsKeptWithinTheMonth) {
  struct Case {
    int day, month, year;
    const char* text;
  };
  const Case cases[] = {
      {31, 7, 2025, "31.07.2025"}, {31, 6, 2025, "30.06.2025"}, {30, 6, 2025, "30.06.2025"},
      {5, 10, 2025, "5.10.2025"},  {31, 2, 2025, "28.02.2025"}, {31, 2, 2024, "29.02.2024"},
      {29, 2, 1900, "28.02.1900"}, {29, 2, 2000, "29.02.2000"}, {0, 1, 2026, "1.01.2026"},
      {-3, 12, 2025, "1.12.2025"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonEndDateText(c.day, c.month, c.year), c.text) << c.day << "." << c.month;
}

// The labels are written from the device's month as the window first
// opens; June has 30 days, so day 31 shows the 30th. A second later the
// writer leaves and the text stays.
TEST_F(SeasonTest, TheEndDateLabelsWriteTheDeviceMonthOnceAndLeave) {
  const engine::DeviceInfo before = engine::SystemInfo::Current();
  engine::DeviceInfo device = before;
  device.timeZone = "UTC";
  engine::SystemInfo::Set(device);
  using namespace std::chrono;
  const auto june = sys_days{year{2025} / June / 15} + hours{12};
  engine::DeviceClock::Set([june] { return june; });
  Press("SezonButon");
  game_.RunFrames(1);
  engine::Text& label = Detail("SezonBitisTarihi");
  EXPECT_EQ(label.text, "30.06.2025");
  EXPECT_TRUE(label.GetComponent<SezonGorevleriZamanOtoYazma>());
  game_.RunFor(1.1);
  EXPECT_FALSE(label.GetComponent<SezonGorevleriZamanOtoYazma>());
  EXPECT_EQ(label.text, "30.06.2025");
  Progress(4, 0, 0, "12.08.2025");
  EXPECT_EQ(label.text, "12.08.2025") << "the server's date replaces it";
  engine::DeviceClock::Set(nullptr);
  engine::SystemInfo::Set(before);
}

}  // namespace
}  // namespace game
