/*
 * Checks the daily login panel from both ends: button presses must send the right request, and
 * replies handed to the ship component must show up in the panel, its day markers, the logbook and
 * the date label. The tests read the scene's objects by path, so renaming one of those objects
 * breaks them even if the code still works.
 */
#include "events/daily_login.h"

#include "core/logbook.h"
#include "events/timed_events_test_world.h"

namespace game {
namespace {

class DailyLoginTest : public TimedEventsTest {
 protected:
  void State(int32_t days, int32_t right) { Reply<&ShipDailyLogin::DailyLoginKontrolSunucuVeriDonus>(days, right); }
  // Counts the shown markers but not which ones they are; the loop over single days in the first
  // test checks the positions.
  int Marked() {
    int shown = 0;
    for (const auto& marker : login().gunlukGirisTamamlandiObje) shown += marker->activeSelf() ? 1 : 0;
    return shown;
  }
  bool Reminder() { return Shown("GunlukGiris"); }
  bool LoginScreen() { return At("GunlukGiris/GunlukGirisArayuz").activeSelf(); }
};

// Only a bonus right of exactly 1 opens the reminder and its screen; the
// markers show the latest day count, drawn again from scratch each time.
TEST_F(DailyLoginTest, TheStateReplyDrawsThePanelAndTheMarkers) {
  struct Case {
    int32_t days, right;
    bool shown;
    int marked;
  };
  // The cases run on one panel without a reset, so 30 followed later by 12 also proves that old
  // markers are cleared. 31 stops at the 30 markers, -4 counts as 0, and rights 2 and -1 stay
  // closed.
  const Case cases[] = {{0, 1, true, 0},  {30, 1, true, 30}, {31, 0, false, 30}, {12, 2, false, 12},
                        {5, -1, false, 5}, {-4, 1, true, 0}, {3, 1, true, 3},    {1, 0, false, 1}};
  for (const Case& c : cases) {
    State(c.days, c.right);
    EXPECT_EQ(Reminder(), c.shown) << c.days << "/" << c.right;
    EXPECT_EQ(LoginScreen(), c.shown) << c.days << "/" << c.right;
    EXPECT_EQ(Marked(), c.marked) << c.days << "/" << c.right;
  }
  // Seven days light indices 0 to 6, which are days 1 to 7.
  State(7, 0);
  for (size_t k = 0; k < 30; ++k) EXPECT_EQ(login().gunlukGirisTamamlandiObje[k]->activeSelf(), k < 7) << "day " << k + 1;
}

TEST_F(DailyLoginTest, TheClaimButtonSendsTheClaim) {
  State(0, 1);
  Press("GunlukGiris/GunlukGirisArayuz/OdulAl");
  EXPECT_EQ(Heard(), std::vector<std::string>{"claim"});
}

// The logbook line comes before the three requests, which go out as state,
// wallet, hotbar.
TEST_F(DailyLoginTest, TheRewardIsLoggedThenStateWalletAndHotbarAreAskedFor) {
  ship->GetComponent<ShipDailyLogin>()->DailyLoginOdulAlSunucuVeriDonus();
  const Logbook* logbook = gm().GetComponent<Logbook>();
  ASSERT_TRUE(logbook);
  // Searches within the line, so other text around the message does not matter.
  EXPECT_NE(logbook->SeyirDefteriText[0]->text.find("Daily login reward received"), std::string::npos);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"daily login", "wallet", "hotbar"}));
}

TEST_F(DailyLoginTest, TheServerDateIsShownAsSent) {
  Press("SunucuTarihButon");
  EXPECT_EQ(Heard(), std::vector<std::string>{"server date"});
  Reply<&ShipDailyLogin::SunucuTarihZamanCekKontrolDonus>(std::string("26.12.2026 23:40"));
  EXPECT_EQ(TextOf("SunucuTarih"), "Server Date: 26.12.2026 23:40");
  // An empty date must replace the earlier one instead of leaving it on the label.
  Reply<&ShipDailyLogin::SunucuTarihZamanCekKontrolDonus>(std::string());
  EXPECT_EQ(TextOf("SunucuTarih"), "Server Date: ");
}

}  // namespace
}  // namespace game
