// The fleet state reply: the window's two sides, the portraits, the island
// bonus text, the leader controls and the name plate one second later.
#include "fleets/fleet_test_world.h"

#include "engine/ui_input_field.h"
#include "engine/log.h"

namespace game {
namespace {

// The controls that ranks 1 and 2 share: the rank steps below expect all four for both, and none
// for rank 3.
std::vector<engine::Ref<engine::GameObject>> LeaderControls(FleetScreen& s) {
  return {s.KlanIstekButon, s.KlanAciklamaButon, s.filoAltinBagislaButon, s.filoBaronLiderArayuzu};
}
// These three are for rank 1 alone, so a co-leader's reply has to hide them while the four above
// stay.
std::vector<engine::Ref<engine::GameObject>> LeaderOnlyControls(FleetScreen& s) {
  return {s.diplomasiPencere, s.KlanAdDegistimePencere, s.filoVergiOranAyarlaButon};
}

TEST_F(FleetTest, AStateReplyOpensTheWindowOnTheSideItNamesAndRebuildsThePlateASecondLater) {
  ship->oyuncuadi.Set("me");
  StateReply(0, 0);
  EXPECT_TRUE(Shown(screen().KlanYokObje));
  EXPECT_FALSE(Shown(screen().KlanVarObje));
  // The panel at index 11 and menu entry 0 must open for a player without a fleet too, since this
  // reply carries 0.
  EXPECT_TRUE(Shown(gm().ArayuzKapanacakObjeler[FleetScreen::kFleetPanel]));
  EXPECT_TRUE(Shown(gm().anaMenuKapanacakObjeler[0]));
  // The plate shows the tag only once it is rebuilt.
  ship->klantagi.Set("WLF");
  // The pointer is taken once and read again after the wait, so the rebuild has to write into this
  // same label.
  auto* plate = ship->transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi")->gameObject().GetComponent<engine::Label>();
  EXPECT_EQ(plate->text.find("WLF"), std::string::npos);
  // The wait must outlast kNamePlateDelay, which is 1 second; 1.1 leaves a small margin.
  game_.RunFor(1.1);
  EXPECT_NE(plate->text.find("[WLF]"), std::string::npos) << plate->text;

  // The second reply arrives with the other side still open, so it must hide that side as well as
  // show its own.
  StateReply(1, 4);
  EXPECT_TRUE(Shown(screen().KlanVarObje));
  EXPECT_FALSE(Shown(screen().KlanYokObje));
  EXPECT_EQ(screen().FiloAdiText->text, "Sea Wolves <color=yellow>[5]</color>");
  EXPECT_EQ(screen().KlanKasaPara->text, "1.000");
  EXPECT_EQ(screen().KlanKasaElmas->text, "2.000");
  EXPECT_EQ(screen().KlanAciklama->text(), "hi");
  EXPECT_EQ(screen().filoAktifOyuncularText->text, Text(327) + " 3");
  EXPECT_EQ(ship->oyuncununklanuyetagid, 4);
}

TEST_F(FleetTest, TheIslandBonusTextFollowsTheIslandStatus) {
  const struct {
    const char* what;
    int32_t islands;
    // A text id, where 0 means the label must be empty rather than show Text(0).
    int text;
  } cases[] = {{"none", 0, 0}, {"one island level", 1, 249}, {"a higher level", 5, 250}, {"below none", -1, 0}};
  // All cases run on one screen, so the last, -1 after 5, also proves that an earlier bonus text
  // is cleared.
  for (const auto& c : cases) {
    StateReply(1, 4, {"", "", "", ""}, {"Ann", "1"}, c.islands);
    EXPECT_EQ(screen().klanLevelBonuslarText->text, c.text ? Text(c.text) : "") << c.what;
  }
}

// One portrait that cannot be shown keeps "Empty"; the others still fill.
TEST_F(FleetTest, PortraitsFillByTheirSeatsAndABadPictureStopsOnlyItsOwn) {
  // Eight pictures make 0 to 7 the valid numbers: 4 can be shown and 99 cannot.
  gm().GemiResimleri.resize(8);
  const std::string empty = Text(283);
  // The list holds pairs of name and picture that start at seat 1: the empty pair belongs to seat
  // 1 and "Bob", "4" to seat 2. Seat 0 shows Ann, who is not in this list.
  StateReply(1, 4, {"", "", "Bob", "4"});
  EXPECT_EQ(screen().filoOyuncuBilgileriText[0]->text, "Ann");
  EXPECT_EQ(screen().filoOyuncuBilgileriText[1]->text, empty) << "an empty name leaves the seat empty";
  EXPECT_FALSE(Shown(screen().filoOyuncuBilgileriImage[1]));
  EXPECT_EQ(screen().filoOyuncuBilgileriText[2]->text, "Bob");
  EXPECT_TRUE(Shown(screen().filoOyuncuBilgileriImage[2]));
  EXPECT_EQ(screen().filoOyuncuBilgileriImage[2]->sprite, gm().GemiResimleri[4]);

  engine::LogCapture log;
  StateReply(1, 4, {"Cem", "99", "Bob", "4"});
  EXPECT_EQ(screen().filoOyuncuBilgileriText[1]->text, empty) << "picture 99 is outside the table";
  EXPECT_EQ(screen().filoOyuncuBilgileriText[2]->text, "Bob");
  EXPECT_TRUE(log.Contains("portrait 1"));

  // A name without its picture is half a pair. Seat 2 held Bob after the previous reply, so
  // finding "Empty" there proves that old portraits are reset even where the new data ends early.
  StateReply(1, 4, {"Cem"});
  EXPECT_EQ(screen().filoOyuncuBilgileriText[1]->text, empty) << "a short array ends the filling";
  EXPECT_EQ(screen().filoOyuncuBilgileriText[2]->text, empty);
}

TEST_F(FleetTest, LeaderControlsFollowEveryStateReplyAndASignIn) {
  // Counting instead of testing for any lets one number tell all shown (4 or 3) from all hidden
  // (0).
  auto shown = [](const std::vector<engine::Ref<engine::GameObject>>& controls) {
    int n = 0;
    for (const auto& c : controls) n += Shown(c) ? 1 : 0;
    return n;
  };
  // The order matters, as each reply must undo what the one before it showed. The last step keeps
  // rank 2 but sends deger 0, so a co-leader's rank alone must not bring the controls up outside a
  // fleet.
  const struct {
    const char* what;
    int32_t deger, rank;
    int leaders, leaderOnly;
  } steps[] = {{"the leader", 1, 1, 4, 3},
               {"demoted to officer", 1, 3, 0, 0},
               {"made co-leader", 1, 2, 4, 0},
               {"out of the fleet", 0, 2, 0, 0}};
  for (const auto& s : steps) {
    StateReply(s.deger, s.rank);
    EXPECT_EQ(shown(LeaderControls(screen())), s.leaders) << s.what;
    EXPECT_EQ(shown(LeaderOnlyControls(screen())), s.leaderOnly) << s.what;
    // The description can be edited exactly when the four shared controls are shown.
    EXPECT_EQ(screen().KlanAciklama->interactable, s.leaders > 0) << s.what;
  }
  // Brings every leader control up first; otherwise the zero counts after the sign-in would prove
  // nothing.
  StateReply(1, 1);
  // Another account signs in on this client as a plain member; the sign-in
  // success tells the fleet window its rank.
  FleetOnSignIn(gm(), 4);
  EXPECT_EQ(shown(LeaderControls(screen())), 0);
  EXPECT_EQ(shown(LeaderOnlyControls(screen())), 0);
}

TEST_F(FleetTest, TheFleetNoticeShowsItsTextAndAsksForTheState) {
  screen().KlanBildirimMenuDuzenle(117);
  EXPECT_TRUE(Shown(screen().klanSatinAlmaBilidirmObje));
  EXPECT_EQ(screen().klanSatinAlmaBilidirmText->text, Text(117));
  EXPECT_EQ(Heard(), std::vector<std::string>{"state"});
}

// Each broadcast is tried with the matching id and with that id plus one; only the match may ask
// for the state again.
TEST_F(FleetTest, BroadcastsActOnlyForTheOwnPlayerAndFleet) {
  const struct {
    const char* what;
    std::function<void(FleetScreen&)> send;
    std::vector<std::string> heard;
  } cases[] = {
      {"own player kicked", [](FleetScreen& s) { s.FilodanOyuncuAtildiBildirim(kOwnId); }, {"state"}},
      {"another player kicked", [](FleetScreen& s) { s.FilodanOyuncuAtildiBildirim(kOwnId + 1); }, {}},
      {"own fleet's tag", [](FleetScreen& s) { s.FiloTagiDegistiBildirim(kOwnFleet); }, {"state"}},
      {"another fleet's tag", [](FleetScreen& s) { s.FiloTagiDegistiBildirim(kOwnFleet + 1); }, {}},
  };
  for (const auto& c : cases) {
    c.send(screen());
    // An empty list means no request went out. The cases rely on Heard giving only what was sent
    // since the last look, as the second expects nothing right after the first heard "state".
    EXPECT_EQ(Heard(), c.heard) << c.what;
  }
}

}  // namespace
}  // namespace game
