/*
 * Feeds the daily-quest window replies as the server would send them and checks what the player
 * then sees: texts, colours, hidden panels and the requests that go back. Info builds the
 * information reply that most tests start from, and the small readers below it fetch the scene
 * objects by path. The last test sends nothing and compares two tables of reward amounts with each
 * other.
 */
#include "events/daily_quests.h"

#include "core/localisation.h"
#include "core/logbook.h"
#include "events/timed_events_test_world.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
// Minutes for each of the five kinds. The cases below treat 1200 minutes, 20 hours, as the point
// from which a kind is open, so 1500 is open with room to spare.
const std::vector<int32_t> kAllOpen = {1500, 1500, 1500, 1500, 1500};

class DailyQuestsTest : public TimedEventsTest {
 protected:
  DailyQuests& quests() { return *DailyQuests::Of(gm()); }
  // `running` is -1 when no quest runs. The fixed 7 is the player's level, kept apart from the map
  // level `level` so that a mix-up of the two would show.
  void Info(int32_t running, int32_t shown, const std::string& minutes, int32_t level, int32_t progress,
            const std::vector<int32_t>& kinds) {
    Reply<&ShipDailyQuests::GunlukGorevlerBilgiGosterDonenVeriSonucu>(running, shown, minutes, level, int32_t{7}, progress, kinds);
  }
  std::string Row(int row, const char* part) { return TextOf("Gorevler/GorevSatir" + std::to_string(row) + "/" + part); }
  std::string Reward(int row) { return TextOf("Gorevler/OdulSatir" + std::to_string(row) + "/Sayilar/OdulMiktar"); }
  // Reads the colour of the kind's name text, which is what carries the state, not that of a
  // button background.
  engine::Color Button(int kind) {
    return At("Gorevler/GunlukGorev" + std::to_string(kind) + "/GorevAdi").GetComponent<engine::Text>()->color;
  }
  bool InfoShown() { return At("Gorevler/GorevBilgileri").activeSelf(); }
  // Asks for activeInHierarchy, so a hidden information panel hides the action too, whatever the
  // button's own flag says.
  bool ActionShown() { return At("Gorevler/GorevBilgileri/EsyaVazgecButton").activeInHierarchy(); }
};

// The window's four states, tested in the order the window tests them.
TEST_F(DailyQuestsTest, TheWindowShowsTheStateOfTheShownKind) {
  struct Case {
    const char* name;
    int32_t running, shown;
    const char* minutes;
    bool info;
    const char* state;
    bool action;
    const char* label;
    const char* progress;
  };
  // The waiting time is what is left of 1200 minutes: 1200 - 1199 gives 0 hours 1 minute, and 1200
  // - 45 = 1155 gives 19 hours 15 minutes. At exactly 1200 the quest is open.
  const Case cases[] = {
      {"the shown kind runs, though closed", 0, 0, "30", true, "Quest active", true, "Cancel", "12 / 25"},
      {"closed a minute more", -1, 2, "1199", true, "Waiting Time: 0 Hour 1 Minute", false, "", "0 / 5"},
      {"closed 19 hours 15", 1, 2, "45", true, "Waiting Time: 19 Hour 15 Minute", false, "", "0 / 5"},
      {"open, nothing runs", -1, 2, "1200", true, "Quest can be started", true, "Accept", "0 / 5"},
      {"open while another runs", 1, 2, "1500", false, "", false, "", "0 / 5"},
  };
  // ActionShown needs every parent active, so with the window closed it would be false in all
  // cases.
  At("Gorevler").SetActive(true);
  for (const Case& c : cases) {
    // Both texts are emptied first, since a hidden panel is not written to. The last case could
    // otherwise find the text of the case before it.
    At("Gorevler/GorevBilgileri/GorevBilgi").GetComponent<engine::Text>()->text = "";
    At("Gorevler/GorevBilgileri/EsyaVazgecButton/GorevButonText").GetComponent<engine::Text>()->text = "";
    // The running quest was taken at map level 4; the ship sails on level 1.
    Info(c.running, c.shown, c.minutes, 4, 12, kAllOpen);
    EXPECT_EQ(InfoShown(), c.info) << c.name;
    EXPECT_EQ(TextOf("Gorevler/GorevBilgileri/GorevBilgi"), c.state) << c.name;
    EXPECT_EQ(ActionShown(), c.action) << c.name;
    EXPECT_EQ(TextOf("Gorevler/GorevBilgileri/EsyaVazgecButton/GorevButonText"), c.label) << c.name;
    // Only the running kind shows the reported progress and the target of its own map level, 12 /
    // 25. A kind that does not run shows 0 and the target of the ship's level, 0 / 5.
    EXPECT_EQ(Row(0, "GorevIlerlemesi"), c.progress) << c.name;
    EXPECT_EQ(Row(1, "GorevAdi"), "Map") << c.name;
    EXPECT_EQ(Row(1, "GorevIlerlemesi"), c.shown == c.running ? "4/1, 4/2" : "1/1, 1/2") << c.name;
  }
}

TEST_F(DailyQuestsTest, TargetsAndRewardsOfTheQuestsMapLevelDotted) {
  Info(0, 0, "1500", 4, 12500, kAllOpen);
  EXPECT_EQ(Row(0, "GorevAdi"), "Sink System Ship");
  EXPECT_EQ(Row(0, "GorevIlerlemesi"), "12.500 / 25");
  EXPECT_EQ(Reward(0), "6.000");
  EXPECT_EQ(Reward(1), "80.000");
  EXPECT_EQ(Reward(2), "3.500");
  EXPECT_EQ(At("Gorevler/OdulSatir0/OdulGorsel").GetComponent<engine::Image>()->sprite, quests().gorevlerSprite[6]);
  EXPECT_EQ(ship->GetComponent<ShipDailyQuests>()->oyuncugunlukgorevharitalevel, 4);
  EXPECT_EQ(ship->oyuncuLeveli, 7);
  engine::LogCapture log;
  // The progress of 3 differs from the 12500 before it, so an unchanged row proves that nothing
  // was written.
  Info(0, 0, "1500", 11, 3, kAllOpen);
  EXPECT_EQ(Row(0, "GorevIlerlemesi"), "12.500 / 25") << "a map level beyond the tables keeps the row";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "at map level 11"));
}

// Closed kinds are red, then the running kind green over that; every other
// kind white.
TEST_F(DailyQuestsTest, TheLeftButtonColours) {
  // 1199 is one minute short and red, 1200 is just open and white. Kind 3 is closed at 100
  // minutes, yet green because it runs.
  Info(3, 3, "10", 1, 0, {1199, 1200, 0, 100, 5000});
  const engine::Color expected[] = {kRed, kWhite, kRed, kGreen, kWhite};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Button(k), expected[k]) << "kind " << k;
  Info(-1, 1, "1500", 1, 0, kAllOpen);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Button(k), kWhite) << "kind " << k << " drawn again";
  // The running kind 9 and the two extra closed entries have no button among the five.
  Info(9, 1, "1500", 1, 0, {1500, 1500, 1500, 1500, 1500, 100, 100});
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Button(k), kWhite) << "kinds beyond the buttons change none";
}

TEST_F(DailyQuestsTest, TheActionAsksToAcceptOrToReset) {
  Press("GorevlerButon");
  Press("Gorevler/GunlukGorev2");
  // Heard gives the requests since its last call, so the exact match also rules out a second one.
  EXPECT_EQ(Heard(), std::vector<std::string>{"quest info 2"});
  Info(-1, 2, "1500", 1, 0, kAllOpen);
  Press("Gorevler/GorevBilgileri/EsyaVazgecButton");
  EXPECT_TRUE(Shown("Gorevler/GorevBaslat"));
  EXPECT_EQ(TextOf("Gorevler/GorevBaslat/Soru"), "Would you like to accept the quest?<color=yellow> Map[1/1, 1/2]</color>");
  Press("Gorevler/GorevBaslat/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"quest start 2"});
  Info(0, 2, "1500", 1, 0, kAllOpen);
  // Called directly because the information panel, and the button in it, is hidden while another
  // kind runs.
  quests().GunlukGorevEylem();
  EXPECT_TRUE(Shown("Gorevler/GorevVazgec")) << "any running quest offers the reset";
  Press("Gorevler/GorevVazgec/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"quest reset 2"});
}

TEST_F(DailyQuestsTest, TheCompletionLineAndTheRefreshes) {
  Reply<&ShipDailyQuests::GunlukGorevlerineEklemeYapDonenVeriSonucu>(int32_t{1500}, int32_t{20000}, int32_t{50});
  const Logbook* logbook = gm().GetComponent<Logbook>();
  EXPECT_NE(logbook->SeyirDefteriText[0]->text.find(
                "You completed the daily quest and received: 1.500 <b>Experience Point</b>, 20.000 <b>Gold</b>, 50 "
                "<b>Pearl</b>"),
            std::string::npos)
      << logbook->SeyirDefteriText[0]->text;
  // Comparing whole lists fixes the order as well: the hotbar is asked for before the wallet.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"hotbar", "wallet"}));
}

// The scene's gold and pearls of every kind and map level are the
// localisation's daily-quest reward amounts, rows 0 and 1 by map level.
TEST_F(DailyQuestsTest, TheRewardsAreTheLocalisationsAmounts) {
  const DilSistemi* dil = gm().DilSistemiObje.get();
  ASSERT_TRUE(dil);
  for (int kind = 0; kind < DailyQuests::kKinds; ++kind) {
    const std::vector<int>& rewards = quests().gunlukGorevOduller[static_cast<size_t>(kind)];
    // Stops the test on a wrong size, since the loop below indexes without a check.
    ASSERT_EQ(rewards.size(), 3u * DailyQuests::kMapLevels) << kind;
    for (int level = 1; level <= DailyQuests::kMapLevels; ++level) {
      // Each map level holds three values in a row. Level 4 starts at 9, with gold at 10 and
      // pearls at 11; the first value is not compared here.
      const auto at = static_cast<size_t>(3 * level - 3);
      EXPECT_EQ(std::to_string(rewards[at + 1]), dil->Gorev1OdulOku(0, level - 1)) << kind << " gold at " << level;
      EXPECT_EQ(std::to_string(rewards[at + 2]), dil->Gorev1OdulOku(1, level - 1)) << kind << " pearls at " << level;
    }
  }
}

}  // namespace
}  // namespace game
