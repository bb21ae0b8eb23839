/*
 * Takes the server's part for the pirate exam: replies are handed to the ship, and the tests read
 * what they leave in the quest window, the logbook, the side menu and the ship's components. The
 * expected amounts are those of the test world's scene tables and change with them. For the
 * opposite direction, Heard() shows which requests went out.
 */
#include "events/quests_exam.h"

#include "core/localisation.h"
#include "core/logbook.h"
#include "events/daily_quests.h"
#include "events/timed_events_test_world.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1};

class QuestsExamTest : public TimedEventsTest {
 protected:
  QuestTracker& tracker() { return *QuestTracker::Of(gm()); }
  const DilSistemi& dil() { return *gm().DilSistemiObje; }
  std::string Row(int row, const char* part) { return TextOf("Gorevler/GorevSatir" + std::to_string(row) + "/" + part); }
  engine::Text& Line(int i) { return *tracker().kenarMenuGunlukGorevTextleri[static_cast<size_t>(i)]; }
  // One complete side menu reply. The cases without a daily quest pass kind -1.
  void SideMenu(std::vector<int32_t> exam, int32_t level, int32_t kind, int32_t mapLevel, int32_t progress) {
    Reply<&ShipQuestTracker::KenarMenuGorevBilgiGosterDonenVeriSonucu>(exam, level, kind, mapLevel, progress);
  }
  // Reads the logbook's first line. The tests search in it and do not compare it whole, so what
  // else the line holds does not matter.
  std::string Logged() { return gm().GetComponent<Logbook>()->SeyirDefteriText[0]->text; }
};

// Tasks 0 to 2 name standard ships 2(L - 1) + i, so neighbouring levels
// share one; task 3 the level's monster, task 5 its admiral.
TEST_F(QuestsExamTest, ExamTitlesNameTheLevelsShipsMonsterAndAdmiral) {
  struct Case {
    int task, level;
    std::string expected;
  };
  // The last two rows lie outside the range of levels and fall back to ship 0. For task 1 at level
  // 12 this shows that the task's own offset is dropped too.
  const Case cases[] = {
      {0, 1, "Sink <b>" + dil().StandartNpcAdiCek(0) + "</b>"},
      {2, 1, "Sink <b>" + dil().StandartNpcAdiCek(2) + "</b>"},
      {0, 2, "Sink <b>" + dil().StandartNpcAdiCek(2) + "</b>"},
      {2, 9, "Sink <b>" + dil().StandartNpcAdiCek(18) + "</b>"},
      {3, 4, "Kill <b>" + dil().CanavarAdiCek(3) + "</b>"},
      {4, 5, "Collect <b>Chest</b>"},
      {5, 9, "Deal damage to <b>" + dil().AdmiralAdiCek(8) + "</b>"},
      {0, 0, "Sink <b>" + dil().StandartNpcAdiCek(0) + "</b>"},
      {1, 12, "Sink <b>" + dil().StandartNpcAdiCek(0) + "</b>"},
  };
  // The other ship names are expected through the same lookup the code uses, so they would match
  // even if it returned nothing. This line ties one of them to a real name.
  EXPECT_EQ(dil().StandartNpcAdiCek(0), "Crimson Shade");
  for (const Case& c : cases) EXPECT_EQ(tracker().ExamTaskTitle(c.task, c.level), c.expected) << c.task << " at " << c.level;
}

TEST_F(QuestsExamTest, TheExamFillsTheWindowForLevelsOneToNine) {
  At("Gorevler").SetActive(true);
  // Level 9 reads the last six entries, 48 to 53. The values cover a target just reached, one
  // missed by 1, and one exceeded, which must not be cut down to the target.
  Reply<&ShipQuestTracker::GorevBilgiGosterDonenVeriSonucu>(std::vector<int32_t>{50, 49, 0, 0, 12, 90000}, int32_t{9});
  EXPECT_EQ(ship->oyuncuLeveli, 9);
  EXPECT_EQ(Row(0, "GorevIlerlemesi"), "50 / 50");
  EXPECT_EQ(At("Gorevler/GorevSatir0/GorevAdi").GetComponent<engine::Text>()->color, kGreen) << "reached";
  EXPECT_EQ(At("Gorevler/GorevSatir1/GorevIlerlemesi").GetComponent<engine::Text>()->color, kWhite) << "one short";
  EXPECT_EQ(Row(5, "GorevIlerlemesi"), "90.000 / 80.000");
  EXPECT_EQ(TextOf("Gorevler/OdulSatir0/Sayilar/OdulMiktar"), "24.000") << "entry 48";
  EXPECT_EQ(TextOf("Gorevler/OdulSatir5/Sayilar/OdulMiktar"), "4") << "entry 53";
  EXPECT_FALSE(Shown("Gorevler/GorevBilgileri")) << "the exam has no action";
  // Level 10 is past the exam, so the rows filled by the reply before must be hidden again.
  Reply<&ShipQuestTracker::GorevBilgiGosterDonenVeriSonucu>(std::vector<int32_t>{0, 0, 0, 0, 0, 0}, int32_t{10});
  for (int row = 0; row < 6; ++row) EXPECT_FALSE(Shown("Gorevler/GorevSatir" + std::to_string(row))) << row;
}

TEST_F(QuestsExamTest, ALevelUpLogsTheCompletedLevelsRewards) {
  // A new level 2 lists what level 1 paid, from entry 1 onwards.
  Reply<&ShipQuestTracker::KorsanGorevlerineEklemeYapDonenVeriSonucu>(int32_t{2});
  EXPECT_EQ(ship->oyuncuLeveli, 2);
  EXPECT_NE(Logged().find("You completed the daily quest and received: 10.000 <b>Gold</b>, 500 <b>Pearl</b>, 100 "
                          "<b>Flame Cannonball</b>, 50 <b>Firework Cannonball</b>, 1 <b>Silver Cannon</b>"),
            std::string::npos)
      << Logged();
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));
  // New level 10 completes level 9, whose line starts at entry 6 * 8 + 1 = 49.
  Reply<&ShipQuestTracker::KorsanGorevlerineEklemeYapDonenVeriSonucu>(int32_t{10});
  EXPECT_NE(Logged().find("240.000 <b>Gold</b>"), std::string::npos) << "entries 49 to 53";
  // The capture has to exist before the reply. New level 1 looks for the rewards of level 0, which
  // has none, so a warning takes the place of the line.
  engine::LogCapture log;
  Reply<&ShipQuestTracker::KorsanGorevlerineEklemeYapDonenVeriSonucu>(int32_t{1});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no rewards of level 0"));
}

// The tracker asks below level 10 or while a daily quest runs, and only
// while both the side menu and its panel are shown by their own flags.
TEST_F(QuestsExamTest, TheTrackerAsksBelowLevelTenOrWithADailyQuest) {
  struct Case {
    const char* name;
    int level, daily;
    bool menu, panel;
    bool asks, cleared;
  };
  // The two hidden cases use level 9, which would ask if shown, so it is the flag that holds the
  // request back. They must also leave the old text alone.
  const Case cases[] = {
      {"level 9", 9, -1, true, true, true, false},
      {"level 10 with a daily quest", 10, 2, true, true, true, false},
      {"level 10 and nothing", 10, -1, true, true, false, true},
      {"the menu hidden", 9, -1, false, true, false, false},
      {"the panel hidden", 9, -1, true, false, false, false},
  };
  for (const Case& c : cases) {
    ship->oyuncuLeveli = c.level;
    ship->GetComponent<ShipDailyQuests>()->oyuncuhangigunlukgoreviyapiyor = c.daily;
    tracker().kenarMenu->SetActive(c.menu);
    tracker().kenarMenuGunlukGorevNesne->SetActive(c.panel);
    // Written afresh for each case, so a line emptied by one case cannot pass for the work of the
    // next.
    Line(0).text = "old";
    KenarMenuGunlukGorevlerAcikmiKontrol(gm());
    // Reading the list also empties it: the second case asks again and still expects a single
    // entry.
    EXPECT_EQ(Heard(), c.asks ? std::vector<std::string>{"side menu"} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(Line(0).text.empty(), c.cleared) << c.name;
  }
}

TEST_F(QuestsExamTest, TheSideMenuListsTheExamAndTheDailyQuest) {
  const std::vector<int32_t> exam = {3, 10, 0, 0, 0, 0};
  SideMenu(exam, 1, -1, 1, 0);
  EXPECT_EQ(Line(0).text, tracker().ExamTaskTitle(0, 1) + " (3 / 10)");
  EXPECT_EQ(Line(0).color, kWhite);
  EXPECT_EQ(Line(1).color, kGreen);
  EXPECT_EQ(Line(6).text, "");
  SideMenu(exam, 9, 0, 4, 12);
  EXPECT_EQ(Line(6).text, "Sink System Ship (12 / 25)");
  SideMenu(exam, 10, 1, 2, 25000);
  EXPECT_EQ(Line(0).text, "Deal Damage To System Ships (25.000 / 40.000)");
  for (int i = 1; i < 7; ++i) EXPECT_EQ(Line(i).text, "") << i;
  EXPECT_EQ(ship->GetComponent<ShipDailyQuests>()->oyuncugunlukgorevharitalevel, 2);
  // Kind 7 lies beyond the known kinds: the line is cleared and made white but gets no text.
  SideMenu(exam, 10, 7, 2, 1);
  EXPECT_EQ(Line(0).text, "");
  EXPECT_EQ(Line(0).color, kWhite);
  // Eight values against seven lines. The reply is refused after the clearing, so even the valid
  // daily quest is not drawn.
  SideMenu(std::vector<int32_t>(8, 1), 9, 0, 1, 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Line(i).text, "") << "more values than lines, " << i;
}

}  // namespace
}  // namespace game
