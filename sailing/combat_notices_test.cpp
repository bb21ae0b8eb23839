/*
 * Plays the server's side of the combat notices and checks what the local player sees. Meet puts
 * the local ship and another one on the scene; Reply and Attacked then send calls from the
 * server's copies of those ships and run frames until the client has handled them. Results are
 * read from the logbook text, the attacker panel and the effect objects, and two counters record
 * what the client asks of the server in return. Meet must come first in each test, since ship and
 * other are null before it.
 */
#include "sailing/combat_notices.h"

#include "account/sign_in_requests.h"
#include "core/localisation.h"
#include "economy/material_bag.h"
#include "core/logbook.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "moderation/anti_macro.h"
#include "net/object_wire_types.h"
#include "sailing/combat_test_world.h"
#include "scene/combat_notices.h"

namespace game {
namespace {

// The number the language system takes for German, passed on by SetLanguage.
constexpr int kGerman = 8;

class CombatNoticesTest : public CombatTest {
 protected:
  // Both requests are answered with a plain count, so a test can tell that the client asked
  // without needing a wallet or a bag on the server.
  CombatNoticesTest() {
    game_.server().Answer<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(
        [this](net::NetworkConnection&, SignInRequests&) { ++walletAsks; });
    game_.server().Answer<&ShipBag::CantaMalzemeleriGuncelleSQL>(
        [this](net::NetworkConnection&, ShipBag&) { ++bagAsks; });
  }

  AttackerPanel& panel() { return *AttackerPanel::Of(gm()); }
  bool PanelShown() { return panel().bizeSaldiranKisiYanBilgiObje->activeSelf(); }
  std::string Logbook() { return gm().GetComponent<game::Logbook>()->SonOlaylarText->text; }
  CombatNotices& ServerNotices() { return *game_.OnServer(*ship)->GetComponent<CombatNotices>(); }

  // Sends the call on the server's copy of the local ship. The frames let the message arrive and
  // its handler run before the test looks at the result.
  template <auto M, class... A>
  void Reply(A&&... args) {
    game_.server().Reply<M>(*game_.OnServer(*ship), std::forward<A>(args)...);
    game_.RunFrames(2);
  }
  // The other ship fires one cannonball at the local ship.
  void Attacked() { Broadcast(*other, OnServerObject(*ship), {}); }
  void SetLanguage(int dil) { gm().DilSistemiObje->DilDegistir(dil); }

  int walletAsks = 0;
  int bagAsks = 0;
};

TEST_F(CombatNoticesTest, TheBossRewardLineFollowsTheRewardKindInEnglishAndGerman) {
  struct Case {
    const char* what;
    int dil;
    int admiralid;
    const char* line;
  };
  // The amounts sent are 1500, 20 and 7, different enough to show which one landed beside which
  // label. The fifth string, 99, must not turn up in any line. Kinds 2, 5 and 7 give the same
  // English line, as do 1, 9 and 10, yet each is checked because each has its own row in the
  // table.
  const Case cases[] = {
      {"the world-map admiral: experience and pearls", DilSistemi::kEnglish, 1,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>"},
      {"the raid admiral shows the third amount first", DilSistemi::kEnglish, 3,
       "You have sunk a <b>Boss</b> and received: 7 <b>Experience Point</b>, 1500 <b>Elite Point</b>, 20 <b>Pearl</b>"},
      {"the event admiral adds bronze", DilSistemi::kEnglish, 2,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>, 7 <b>Bronze</b>"},
      {"the dragon: pearls and crystals", DilSistemi::kEnglish, 8,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Pearl</b>, 20 <b>Crystal</b>"},
      {"the Divod-ori-Zuvur admiral adds silver", DilSistemi::kEnglish, 4,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>, 7 <b>Silver</b>"},
      {"the special-event boss adds bronze", DilSistemi::kEnglish, 5,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>, 7 <b>Bronze</b>"},
      {"the Christmas admiral adds admiral essence", DilSistemi::kEnglish, 6,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>, 7 <b>Admiral Essence</b>"},
      {"the Christmas special boss adds bronze", DilSistemi::kEnglish, 7,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>, 7 <b>Bronze</b>"},
      {"the fleet baron", DilSistemi::kEnglish, 9,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>"},
      {"the cake", DilSistemi::kEnglish, 10,
       "You have sunk a <b>Boss</b> and received: 1500 <b>Experience Point</b>, 20 <b>Pearl</b>"},
      {"German texts", kGerman, 1,
       "Du hast <b>Boss</b> versenkt und Folgendes erhalten: 1500 <b>Erfahrungspunkte</b>, 20 <b>Perlen</b>"},
      {"German raid admiral", kGerman, 3,
       "Du hast <b>Boss</b> versenkt und Folgendes erhalten: 7 <b>Erfahrungspunkte</b>, 1500 <b>Elitepunkte</b>, 20 <b>Perlen</b>"},
      {"German Divod-ori-Zuvur admiral", kGerman, 4,
       "Du hast <b>Boss</b> versenkt und Folgendes erhalten: 1500 <b>Erfahrungspunkte</b>, 20 <b>Perlen</b>, 7 <b>Silber</b>"},
      {"German Christmas admiral", kGerman, 6,
       "Du hast <b>Boss</b> versenkt und Folgendes erhalten: 1500 <b>Erfahrungspunkte</b>, 20 <b>Perlen</b>, 7 <b>Admiralsessenz</b>"},
      {"German dragon", kGerman, 8,
       "Du hast <b>Boss</b> versenkt und Folgendes erhalten: 1500 <b>Perlen</b>, 20 <b>Kristall</b>"},
      {"German event admiral", kGerman, 2,
       "Du hast <b>Boss</b> versenkt und Folgendes erhalten: 1500 <b>Erfahrungspunkte</b>, 20 <b>Perlen</b>, 7 <b>Bronze</b>"},
  };
  Meet();
  for (const Case& c : cases) {
    // Set anew for each row, since the texts are looked up when the line is built and the language
    // of the row before would otherwise stay.
    SetLanguage(c.dil);
    Reply<&CombatNotices::OdulDonusu>(std::string("Boss"), std::string("1500"), std::string("20"), std::string("7"),
                                      std::string("99"), c.admiralid);
    // Compares the whole log text, so a line left over from the row before would fail the test.
    EXPECT_EQ(Logbook(), c.line) << c.what;
  }
}

// An unknown reward kind writes nothing, yet the sink still counts and the
// wallet is still asked for.
TEST_F(CombatNoticesTest, EveryRewardCountsTheSinkAndAsksForTheWalletEvenOfAnUnknownKind) {
  Meet();
  auto& check = *ship->GetComponent<AntiMacro>();
  const int sinks = check.npcBatirmaSayisi;
  // 0 and 11 lie just outside the valid range of 1 to 10 and -5 well below it. 1 comes last to
  // show that a good kind still writes after the bad ones.
  for (int kind : {0, 11, -5, 1}) {
    // A marker text: if it is still there after the call, no line was written.
    gm().GetComponent<game::Logbook>()->SonOlaylarText->text = "unchanged";
    Reply<&CombatNotices::OdulDonusu>(std::string("Boss"), std::string("1"), std::string("2"), std::string("3"),
                                      std::string("4"), kind);
    if (kind != 1) {
      EXPECT_EQ(Logbook(), "unchanged") << kind;
    }
  }
  // Four rounds of one sink each, the three unknown kinds included.
  EXPECT_EQ(check.npcBatirmaSayisi, sinks + 4);
  EXPECT_EQ(walletAsks, 4);
  EXPECT_NE(Logbook(), "unchanged") << "kind 1 wrote its line";
}

TEST_F(CombatNoticesTest, ThePlayerKillNoticeByCase) {
  struct Case {
    const char* what;
    int sayi;
    const char* line;
  };
  // The points sent are 5 in each row, so the second to last row also shows that case 1 leaves
  // them out. 7 stands for the numbers PlayerKillLine has no case for.
  const Case cases[] = {
      {"we sank Kaptan", 0, "You have sunk a <b>Kaptan</b> and received: <b>5</b> Battle Point"},
      {"Kaptan sank us", 2, "You have been sunk by a <b>Kaptan</b> ship: <b>5</b> Battle Point"},
      {"the daily limit hides the points", 1,
       "You have sunk a <b>Kaptan</b> and received: A player can give battle points up to 3 times a day!"},
      {"an unknown case writes nothing", 7, "unchanged"},
  };
  Meet();
  for (const Case& c : cases) {
    gm().GetComponent<game::Logbook>()->SonOlaylarText->text = "unchanged";
    Reply<&CombatNotices::OldurulenOyuncuSonOlayYazdir>(std::string("Kaptan"), 5, c.sayi);
    EXPECT_EQ(Logbook(), c.line) << c.what;
  }
}

TEST_F(CombatNoticesTest, TheAttackerPanelShowsTheAttackerWithTagHealthAndPicture) {
  struct Case {
    const char* what;
    const char* tag;
    const char* name;
    const char* shown;
  };
  const Case cases[] = {{"a fleet tag in yellow brackets", "ABC", "Kaptan", "<color=yellow>[ABC]</color> Kaptan"},
                        {"no tag, the name alone", "", "Kaptan", "Kaptan"}};
  Meet();
  // Together with the maximum of 20000 set in Meet, this gives the text "12.345/20.000" checked
  // below.
  game_.OnServer(*other)->Can.Set(12345);
  // Two pictures make 0 and 1 the valid numbers. Meet gives the other ship model 1, so gemi1 is
  // expected.
  gm().GemiResimleri = {engine::Sprite("gemi0"), engine::Sprite("gemi1")};
  for (const Case& c : cases) {
    game_.OnServer(*other)->klantagi.Set(c.tag);
    game_.OnServer(*other)->oyuncuadi.Set(c.name);
    // The values are set on the server's copy; this frame brings them to the client before the
    // shot is announced.
    game_.RunFrames(1);
    Attacked();
    EXPECT_TRUE(PanelShown()) << c.what;
    EXPECT_EQ(panel().bizeSaldiranKisiAd->text, c.shown) << c.what;
  }
  EXPECT_EQ(panel().bizeSaldiranKisiCan->text, "12.345/20.000");
  EXPECT_EQ(panel().bizeSaldiranKisiSlider->value(), 12345);
  EXPECT_EQ(panel().bizeSaldiranKisiAvatar->sprite, engine::Sprite("gemi1"));
  EXPECT_EQ(panel().bizeSaldiranOyuncuGemi.get(), &other->gameObject());

  // A model with no picture keeps the avatar.
  game_.OnServer(*other)->hangiGemi.Set(7);
  game_.RunFrames(1);
  Attacked();
  EXPECT_EQ(panel().bizeSaldiranKisiAvatar->sprite, engine::Sprite("gemi1"));
}

// The hide timer of each shot closes the panel only when the health text it
// saw is still shown; an attacker with no health hides it at once.
TEST_F(CombatNoticesTest, ThePanelHidesTenSecondsAfterAnAttackWhoseHealthTextIsUnchanged) {
  // The shots fall at about 0, 5, 10.1 and 15.1 s, each with a timer of ten seconds. The first two
  // show the same health, so the first timer closes the panel at 10 s although the second shot is
  // just five seconds old.
  Meet();
  Attacked();
  game_.RunFor(5);
  Attacked();
  game_.RunFor(4.9);
  EXPECT_TRUE(PanelShown());
  game_.RunFor(0.2);
  EXPECT_FALSE(PanelShown()) << "the first shot's timer sees the same text";
  Attacked();
  EXPECT_TRUE(PanelShown()) << "the next shot shows it again";

  // A changed health keeps the earlier timers from closing it.
  game_.RunFor(5);
  // The timer of the second shot ends at about 15 s, still sees its own text and may close the
  // panel just before this. The fourth shot opens it again with the new health.
  game_.OnServer(*other)->Can.Set(15000);
  game_.RunFrames(1);
  Attacked();
  // Now at about 20.2 s, past the end of the third shot's timer at 20.1. That timer remembers
  // 20.000 while the label says 15.000, so it does nothing. The fourth one closes the panel at
  // about 25.1 s.
  game_.RunFor(5.1);
  EXPECT_TRUE(PanelShown()) << "the health text changed since the first timer";
  game_.RunFor(5);
  EXPECT_FALSE(PanelShown());

  // Opens the panel first; without this shot it would be closed already and the check at the end
  // would prove nothing.
  Attacked();
  game_.OnServer(*other)->Can.Set(0);
  game_.RunFrames(1);
  Attacked();
  EXPECT_FALSE(PanelShown()) << "an attacker with no health";
}

TEST_F(CombatNoticesTest, TheKillEffectPlaysOnTheSunkShipAndGoesAfterTwoSeconds) {
  Meet();
  // The reference is made from the server's copy of the other ship, and the client has to find its
  // own object for it. The search among the children of other shows that it did, and that the
  // effect hangs on the ship.
  game_.server().Broadcast<&CombatNotices::OdulDonusuLevelAtlamaEfekti>(
      *game_.OnServer(*other), engine::Ref<engine::Transform>(&game_.OnServer(*other)->transform()));
  game_.RunFrames(1);
  engine::GameObject* effect = nullptr;
  for (engine::Transform* child : other->transform().children()) {
    if (child->gameObject().name() == std::string(kKillEffectTemplate) + "(Clone)") effect = &child->gameObject();
  }
  // An assertion and not an expectation, because the lines after it use the pointer.
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().localScale().x, CombatNotices::kKillEffectScale);
  // The Ref turns empty once the object is destroyed, whereas the plain pointer could not be
  // looked at after that.
  const engine::Ref<engine::GameObject> kept(effect);
  game_.RunFor(2.1);
  EXPECT_FALSE(kept);
}

TEST_F(CombatNoticesTest, TheHelpCallAnswerRefreshesTheBagAndStartsTheCooldown) {
  Meet();
  bool heard = false;
  // Just notes that the request came in. The answer is sent by hand below, which lets the test
  // choose the id.
  game_.server().Answer<&CombatNotices::YardimCagrisiGonderSunucu>(
      [&](net::NetworkConnection&, CombatNotices&) { heard = true; });
  ship->GetComponent<CombatNotices>()->YardimCagrisiGonderSunucu();
  game_.RunFrames(2);
  EXPECT_TRUE(heard);
  Reply<&CombatNotices::YardimCagrisiVeriDonus>(3);
  // The bag is asked for once, by the answer; the request alone does not lead to it.
  EXPECT_EQ(bagAsks, 1);
  EXPECT_TRUE(gm().isSkillCollDown[3]);
}

}  // namespace
}  // namespace game
