/*
 * Drives the automated-play check on a connected ship and watches the panel, the counts and the
 * reports the server hears. Sinks are fed in one at a time, answers go through the real input
 * field and confirm button, and simulated time is passed to reach the scheduled checks. The
 * reports counter only grows during a test, so the expected values are running totals. Times are
 * probed half a second or more on either side of each expected report.
 */
#include "moderation/anti_macro.h"

#include <gtest/gtest.h>

#include <string>

#include "moderation/admin_panel.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

class AntiMacroTest : public ::testing::Test {
 protected:
  AntiMacroTest() {
    // A fixed seed makes the panel's number the same on each run.
    engine::Random::InitState(7);
    EXPECT_TRUE(game.ConnectWithShip([](Player& p) {
      p.oyuncuadi = "Kaptan";
      // The administrator tests use this id: 42 is this player, 41 is somebody else.
      p.oyuncununid = 42;
    }));
    ship = game.gm().MyShip.get();
    check = ship->GetComponent<AntiMacro>();
    game.server().Answer<&AntiMacro::BotCezasiVer>([this](net::NetworkConnection&, AntiMacro&) { ++reports; });
  }

  void Sinks(int n) {
    for (int i = 0; i < n; ++i) check->NpcBatirmaSayisiDegerAta(1);
  }
  bool PanelShown() { return game.gm().botKontrolArayuzObje->activeSelf(); }
  std::string Number() { return game.gm().botKontrolText->text; }
  // No frames are run here: the button's handler checks the answer during Invoke, so the result
  // can be read at once.
  void Answer(const std::string& typed) {
    game.gm().GetComponent<AntiMacroPanel>()->botKontrolInputText->SetText(typed);
    game.scene().Find("OyunIciCanvas/BotKontrol/Onayla")->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // Reports heard by the server once `seconds` more have passed. The checks
  // come 30 s after the sinks, then every 20 s: quarter-second frames still
  // tell 29.5 s from 30.5 s.
  int ReportsAfter(double seconds) {
    game.PassQuickly(seconds);
    return reports;
  }

  testkit::GameFixture game;
  Player* ship = nullptr;
  AntiMacro* check = nullptr;
  int reports = 0;
};

TEST_F(AntiMacroTest, TheHundredFiftiethSinkOpensThePanelAndStopsAutomaticFire) {
  // Both kinds of automatic fire start switched on, so that the stop can be seen.
  ship->saldiridurumu = true;
  ship->roketSaldiriDurumu = true;
  Sinks(149);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ship->saldiridurumu);
  Sinks(1);
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(ship->saldiridurumu);
  EXPECT_FALSE(ship->roketSaldiriDurumu);
  auto number = engine::ParseInt(Number());
  ASSERT_TRUE(number);
  EXPECT_GE(*number, 100);
  EXPECT_LE(*number, 998);
  const std::string shown = Number();
  Sinks(5);
  EXPECT_EQ(Number(), shown) << "the number stays until the panel is answered";
}

TEST_F(AntiMacroTest, UnansweredThePlayerIsReportedAt30And50And70Seconds) {
  Sinks(150);
  // The probes fall at 29.5, 30.5, 49.5, 50.5, 69.5 and 70.5 seconds after the last sink, just
  // before and just after each report.
  EXPECT_EQ(ReportsAfter(29.5), 0);
  EXPECT_EQ(ReportsAfter(1), 1);
  EXPECT_EQ(ReportsAfter(19), 1);
  EXPECT_EQ(ReportsAfter(1), 2);
  EXPECT_EQ(ReportsAfter(19), 2);
  EXPECT_EQ(ReportsAfter(1), 3);
  Answer(Number());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(check->npcBatirmaSayisi, 0);
  // The check due at 90 seconds falls within these 40; it finds a zero count, sends nothing and
  // clears the flag.
  EXPECT_EQ(ReportsAfter(40), 3) << "answered between two reports, the next check ends them";
  EXPECT_FALSE(check->botKontrolCezalanacakMi);
}

TEST_F(AntiMacroTest, AnAnswerWithin30SecondsIsNeverReported) {
  Sinks(150);
  game.PassQuickly(10);
  Answer(Number());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Number(), "");
  EXPECT_EQ(game.gm().GetComponent<AntiMacroPanel>()->botKontrolInputText->text(), "");
  EXPECT_EQ(ReportsAfter(60), 0);
}

TEST_F(AntiMacroTest, OnlyTheExactNumberAnswers) {
  Sinks(150);
  const std::string number = Number();
  // Added spaces matter because the answer is compared as text. A wrong answer leaves both the
  // panel and the count as they were.
  for (const std::string& wrong : {number + " ", " " + number, std::string("0"), std::string()}) {
    Answer(wrong);
    EXPECT_TRUE(PanelShown()) << "\"" << wrong << "\"";
    EXPECT_EQ(check->npcBatirmaSayisi, 150);
  }
  Answer(number);
  EXPECT_FALSE(PanelShown());
}

TEST_F(AntiMacroTest, TheAssistantCaptainIsExempt) {
  // The panel is opened before the assistant takes over, to show that the exemption also ends a
  // check already under way.
  Sinks(150);
  game.OnServer(*ship)->gemibotkullaniyor = true;
  // The flag is set on the server's ship and has to reach the client's copy before the next sink.
  ASSERT_TRUE(game.RunUntil([&] { return ship->gemibotkullaniyor.get(); }));
  Sinks(1);
  EXPECT_EQ(check->npcBatirmaSayisi, 0) << "a sink sets the count back instead of adding";
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(ReportsAfter(31), 0);
  EXPECT_FALSE(PanelShown()) << "the scheduled check closes the panel";
  EXPECT_EQ(Number(), "");
}

TEST_F(AntiMacroTest, PickupsCountOnlyLongAfterDamage) {
  // Damage 5 seconds ago is inside the 10 second limit. The 150 pickups are still added up, but
  // they do not open the panel.
  ship->SonHasarAlinanZamani = game.world().time().time() - 5;
  for (int i = 0; i < 150; ++i) check->PiriltiToplamaSayisiDegerAta(1);
  EXPECT_EQ(check->npcBatirmaSayisi, 0);
  EXPECT_FALSE(PanelShown());
  game.RunFor(6);
  // About 11 seconds after the damage, pickup 151 meets both conditions and adds 150 to the sink
  // count.
  check->PiriltiToplamaSayisiDegerAta(1);
  EXPECT_EQ(check->npcBatirmaSayisi, 150);
  EXPECT_TRUE(PanelShown());
  check->PiriltiToplamaSayisiDegerAta(1);
  EXPECT_EQ(check->npcBatirmaSayisi, 300) << "each further pickup adds another 150";
}

TEST_F(AntiMacroTest, AnAdministratorsForceOpensThePanelAtOnceWithoutASecondSchedule) {
  AdminPanel& admin = *game.gm().GetComponent<AdminPanel>();
  admin.AdminTarafindanBotCeza(41);
  EXPECT_FALSE(PanelShown()) << "another player's force is ignored";

  Sinks(150);
  game.RunFor(5);
  admin.AdminTarafindanBotCeza(42);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(check->npcBatirmaSayisi, 500);
  // The force came 5 seconds after the sinks, so this probe is at 29 seconds and the next at 31. A
  // check of its own would have reported at 25.
  EXPECT_EQ(ReportsAfter(24), 0) << "the force's own 20 s check was not scheduled";
  EXPECT_EQ(ReportsAfter(2), 1);
}

TEST_F(AntiMacroTest, AForceAloneIsFirstCheckedAfter20Seconds) {
  game.gm().GetComponent<AdminPanel>()->AdminTarafindanBotCeza(42);
  EXPECT_TRUE(PanelShown());
  // With no check pending the force schedules its own, and the probes at 19.5 and 20.5 seconds
  // enclose it.
  EXPECT_EQ(ReportsAfter(19.5), 0);
  EXPECT_EQ(ReportsAfter(1), 1);
}

}  // namespace
}  // namespace game
