// Diplomacy: the proposal result, the applications page and the ally list
// the broadcast reloads; the war page's shares.
#include "fleets/fleet_test_world.h"

#include "account/sign_in_requests.h"
#include "engine/ui_slider.h"

namespace game {
namespace {

// Tests the war share and the diplomacy pages, partly by calling screen methods with made-up
// values and partly through the test world's server. Answer puts a handler in place that counts a
// request, Reply sends a server message, and RunFrames lets both travel before the results are
// read. WarShare needs no screen, so its table of cases runs without the FleetTest fixture.
TEST(FleetWarShare, TheOwnShareIsRoundedHalfToEvenAndFiftyForNothing) {
  const struct {
    const char* what;
    std::string own, enemy;
    bool whole;
    // No value here means WarShare has to refuse the figures.
    std::optional<int> share;
  } cases[] = {{"a quarter", "1", "3", true, 25},
               {"nothing on either side", "0", "0", true, 50},
               {"12.5 rounds down to the even 12", "1", "7", true, 12},
               {"62.5 rounds down to the even 62", "5", "3", true, 62},
               {"a negative sum", "-4", "1", true, 50},
               {"gold in decimals", "0.5", "1.5", false, 25},
               {"gold summing to nothing", "0", "0.0", false, 50},
               {"a whole figure in decimals is no whole number", "1.5", "1", true, std::nullopt},
               {"not a number", "many", "3", true, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(WarShare(c.own, c.enemy, c.whole), c.share) << c.what;
}

TEST_F(FleetTest, TheWarPageShowsItsFiguresOnlyWhenTheyCame) {
  screen().KlanSavasGosterMenuDuzenle({"WLF", "10", "1", "1", "1000000"}, {"ORC", "30", "3", "7", "3000000"}, true);
  EXPECT_EQ(screen().klanSavasTextler[0]->text, "ORC");
  EXPECT_EQ(screen().klanSavasTextler[1]->text, "WLF");
  EXPECT_EQ(screen().klanSavasTextler[8]->text, "3.000.000");
  // Kills are the fourth value in the braces and stand 1 to 7, so 1 / 8 * 100 = 12.5 rounds to the
  // even 12. The other pairs stand 1 to 3 and give 25.
  const float shares[] = {12, 25, 25, 25};
  for (size_t i = 0; i < FleetScreen::kWarSliders; ++i) EXPECT_EQ(screen().klanSavasSliderlar[i]->value(), shares[i]) << i;
  // Figures are passed again, so only the false flag can account for the hidden page.
  screen().KlanSavasGosterMenuDuzenle({"WLF", "10", "1", "1", "1"}, {"ORC", "30", "3", "7", "3"}, false);
  for (const auto& text : screen().klanSavasTextler) EXPECT_FALSE(Shown(text));
  for (const auto& slider : screen().klanSavasSliderlar) EXPECT_FALSE(Shown(slider));
}

TEST_F(FleetTest, AProposalResultShowsItsTextAndTheApplicationsListTheirFleets) {
  std::vector<std::string> asked;
  game_.server().Answer<&ShipFleet::KlanDiplomasiBasvurularSql>([&](auto&, auto&) { asked.push_back("applications"); });
  screen().KlanDiplomasiEkleMenuDuzenle("277");
  EXPECT_EQ(screen().klanDiplomasiDonenZaman->text, Text(277));
  screen().KlanDiplomasiEkleMenuDuzenle("12:30");
  EXPECT_EQ(screen().klanDiplomasiDonenZaman->text, "12:30");
  game_.RunFrames(4);
  EXPECT_EQ(asked.size(), 2u) << "every result reloads the applications";

  // Twelve entries are enough to fill each row the page has.
  screen().KlanDiplomasiBasvurularMenuDuzenle(12, std::vector<std::string>(12, "9"), std::vector<std::string>(12, "[ORC] Orcs"));
  for (size_t i = 0; i < FleetScreen::kRows; ++i) {
    EXPECT_TRUE(screen().klanIstekAdText[i]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(screen().klanDiplomasiIstekKabulButon[i]->GetComponent<Filopanelioyuncuid>()->oyuncuid, 9);
  }
  // Row 1 was shown by the call above and has to be hidden again by this shorter list.
  screen().KlanDiplomasiBasvurularMenuDuzenle(1, {"9"}, {"[ORC] Orcs"});
  EXPECT_FALSE(screen().klanIstekAdText[1]->transform().parent()->gameObject().activeSelf());
}

TEST_F(FleetTest, TheAllyBroadcastReloadsTheListOnlyForTheOwnFleet) {
  int reloads = 0;
  game_.server().Answer<&SignInRequests::KlanDiplomasiOyuncuyaEkleSql>([&](auto&, auto&) { ++reloads; });
  // This id is positive too, so it is the comparison with the player's own fleet that stops it,
  // not the check for zero or less.
  screen().OyuncularaDostDumanFiloEklendi(kOwnFleet + 1);
  game_.RunFrames(4);
  EXPECT_EQ(reloads, 0);
  screen().OyuncularaDostDumanFiloEklendi(kOwnFleet);
  game_.RunFrames(4);
  EXPECT_EQ(reloads, 1);
  // The handler above only counts, so the answer with the ally ids is sent by hand.
  game_.server().Reply<&ShipFleet::KlanDiplomasiOyuncuyaEkleme>(OnServer(), std::vector<int32_t>{9, 11});
  game_.RunFrames(4);
  EXPECT_EQ(gm().dostKlanIdler, (std::vector<int>{9, 11}));
}

}  // namespace
}  // namespace game
