/*
 * Runs a client and a server in a simulated world and checks cannon fire from the switch to what
 * appears on screen. Requests that reach the server are collected in a list with the client time
 * they left at, and the tests send acknowledgements and other replies by hand, so they control
 * when an interval restarts. State the server owns, such as map and health, is set on the server's
 * copy of a ship and needs a few frames to reach the client. Most tests begin with Meet, which
 * must come before the ships are used.
 */
#include "sailing/cannon_fire.h"

#include <cmath>

#include "moderation/anti_macro.h"
#include "core/logbook.h"
#include "engine/renderers.h"
#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "sailing/combat_test_world.h"
#include "sailing/damage_texts.h"
#include "sailing/projectiles.h"
#include "sailing/rockets.h"
#include "scene/combat.h"

namespace game {
namespace {

// Requests leave on frame boundaries, so the timing checks allow one and a half frames of error.
constexpr float kFrame = static_cast<float>(testkit::World::kFrame);

class CannonFireTest : public CombatTest {
 protected:
  void Attack() {
    // The target is chosen and a frame run before the switch goes on, so the auto-fire check has
    // both when it next runs.
    gm().SelectShip(&other->gameObject());
    game_.RunFrames(1);
    Saldir(gm());
  }
  // Runs until the next request is heard; the client's game time it left at.
  float NextRequest(double within = 10) {
    // Remembering the count makes the wait end on a new request, not on one heard earlier. The
    // limit is turned into frames at 60 per second, and -1 comes back if nothing arrives in time.
    const size_t before = heard.size();
    EXPECT_TRUE(game_.RunUntil([&] { return heard.size() > before; }, static_cast<int>(within * 60)));
    return heard.size() > before ? heard.back().clientTime : -1;
  }
};

TEST_F(CannonFireTest, TheFirstShotLeavesWhenTheIntervalLessTheLeadHasPassedSinceTimeZero) {
  Meet();
  Attack();
  // No shot has been acknowledged yet, so the last shot time is still 0 and the 6 s interval runs
  // from the start of game time: 6 - 0.3 = 5.7.
  EXPECT_NEAR(NextRequest(), 6.0f - CannonFire::kLead, 1.5f * kFrame);
  EXPECT_EQ(heard.back().target, OnServerObject(*other));
  EXPECT_EQ(heard.back().gulleid, 0);
}

// Each next request waits for the interval, less the lead, after the
// acknowledgement arrived; on the team map never longer than 2.5 s less it.
TEST_F(CannonFireTest, AfterEachAcknowledgementTheNextShotWaitsItsInterval) {
  struct Case {
    int map;
    float saldirihizi;
    float wait;
  };
  // Map 53 is the team map. An interval of 6 is cut there to 2.5 - 0.3 = 2.2 s, while an interval
  // of 2 is already shorter and gives 2 - 0.3 = 1.7 s, the same as on map 3.
  const Case cases[] = {{3, 6, 5.7f}, {53, 6, 2.2f}, {53, 2, 1.7f}, {3, 2, 1.7f}};
  Meet();
  Attack();
  for (const Case& c : cases) {
    game_.OnServer(*ship)->harita.Set(static_cast<uint8_t>(c.map));
    game_.OnServer(*other)->harita.Set(static_cast<uint8_t>(c.map));
    ship->saldirihizi = c.saldirihizi;
    // The map was set on the server and has to travel to the client, while the interval was
    // written straight to the client's ship. Both must be in place before the acknowledgement
    // starts the wait.
    game_.RunFrames(2);
    AckNow();
    const float acknowledged = cannon().sonsaldirilanzaman;
    EXPECT_EQ(acknowledged, Now()) << "map " << c.map;
    EXPECT_NEAR(NextRequest() - acknowledged, c.wait, 1.5f * kFrame) << "map " << c.map << ", interval " << c.saldirihizi;
  }
}

// Unanswered, the request goes again every tenth of a second, not every
// frame; the acknowledgement ends it.
TEST_F(CannonFireTest, WhileTheAcknowledgementIsOutstandingTheRequestGoesEveryTenth) {
  Meet();
  Attack();
  const float first = NextRequest();
  game_.RunFor(0.35);
  EXPECT_EQ(heard.size(), 4u) << "at 0, 0.1, 0.2 and 0.3 s; every frame would be 21";
  for (size_t i = 1; i < heard.size(); ++i) EXPECT_NEAR(heard[i].clientTime - heard[i - 1].clientTime, 0.1f, 1e-4f);
  AckNow();
  const size_t answered = heard.size();
  game_.RunFor(5);
  EXPECT_EQ(heard.size(), answered) << "the next waits for the interval";
  // The acknowledgement came about 0.35 s after the first request and the next leaves 5.7 s after
  // that, so the gap is about 6.05 s. A wait counted from the request itself would not pass.
  EXPECT_GT(NextRequest() - first, 5.7f);
}

// Automatic rockets keep the cannon's resend rule; a rocket acknowledged at
// `now` holds the next for 9 s.
TEST_F(CannonFireTest, AutomaticRocketsWaitNineSecondsAndResendEveryTenth) {
  std::vector<float> rockets;
  // This handler records the request and sends nothing back, which keeps the rocket unanswered and
  // lets the resend rule show.
  game_.server().Answer<&ShipRockets::RoketAtSunucu>(
      [&](net::NetworkConnection&, ShipRockets&, engine::Ref<engine::GameObject> target) {
        EXPECT_EQ(target.get(), OnServerObject(*other));
        rockets.push_back(game_.world().time().time());
      });
  Meet();
  gm().SelectShip(&other->gameObject());
  // The rocket state is set directly because the cannon's switch does not turn it on.
  ship->roketSaldiriDurumu = true;
  game_.RunFor(0.35);
  EXPECT_EQ(rockets.size(), 4u) << "the first at once, then one every tenth while unanswered";
  // An acknowledgement is imitated in its two parts: the time the 9 s count from, and the end of
  // the resend wait.
  ship->sonroketatilanzaman = Now();
  cannon().RocketAnswered();
  rockets.clear();
  // The two runs end at 8.9 s and 9.1 s, on either side of the interval.
  game_.RunFor(8.9);
  EXPECT_TRUE(rockets.empty());
  game_.RunFor(0.2);
  EXPECT_EQ(rockets.size(), 1u);
}

TEST_F(CannonFireTest, NoShotWithoutATargetAnAttackOrHealth) {
  struct Case {
    const char* what;
    bool target;
    bool attack;
    int can;
  };
  // Each case takes away one condition and keeps the other two, so a request heard points to the
  // check that failed.
  const Case cases[] = {{"no target", false, true, 100}, {"attack off", true, false, 100}, {"sunk", true, true, 0}};
  Meet();
  for (const Case& c : cases) {
    // The attack goes off first so that no request leaves while the new health travels to the
    // client; the list is cleared after that.
    cannon().Saldir(false);
    game_.OnServer(*ship)->Can.Set(c.can);
    game_.RunFrames(2);
    heard.clear();
    gm().SelectShip(c.target ? &other->gameObject() : nullptr);
    cannon().Saldir(c.attack);
    // Seven seconds is longer than the 5.7 s before a first shot, so a shot that was allowed would
    // have been heard.
    game_.RunFor(7);
    EXPECT_TRUE(heard.empty()) << c.what;
  }
}

// Past 150 sinks the switch stays off and shows the human check with a
// four-digit code, unless the assistant captain sails.
TEST_F(CannonFireTest, TheSwitchChecksForAutomatedPlay) {
  struct Case {
    const char* what;
    int sinks;
    bool assistant;
    std::string codeBefore;
    bool attacks;
  };
  // The first two rows sit on either side of the limit. The code "123" has three digits, which the
  // switch cannot generate, so finding it afterwards proves it was kept.
  const Case cases[] = {{"150 sinks", 150, false, "", true},
                        {"151 sinks", 151, false, "", false},
                        {"151 sinks, a code shown", 151, false, "123", false},
                        {"151 sinks, the assistant sails", 151, true, "", true}};
  Meet();
  auto& check = *ship->GetComponent<AntiMacro>();
  for (const Case& c : cases) {
    game_.OnServer(*ship)->gemibotkullaniyor.Set(c.assistant);
    game_.RunFrames(1);
    check.npcBatirmaSayisi = c.sinks;
    // The flag and the scheduled call outlive a case. Left in place, the flag would stop the next
    // refusal from scheduling, and an old call would look like a new one.
    check.botKontrolCezalanacakMi = false;
    check.CancelInvoke();
    gm().botKontrolArayuzObje->SetActive(false);
    gm().botKontrolText->text = c.codeBefore;
    // Rockets start on, so the check below shows that an allowed switch leaves them alone and a
    // refused one turns them off too.
    ship->roketSaldiriDurumu = true;
    cannon().Saldir(true);
    EXPECT_EQ(ship->saldiridurumu, c.attacks) << c.what;
    EXPECT_EQ(ship->roketSaldiriDurumu, c.attacks) << c.what;
    EXPECT_EQ(gm().botKontrolArayuzObje->activeSelf(), !c.attacks) << c.what;
    EXPECT_EQ(check.IsInvoking("BotuCezalandir"), !c.attacks) << c.what;
    const std::string& code = gm().botKontrolText->text;
    if (c.attacks || !c.codeBefore.empty()) {
      EXPECT_EQ(code, c.codeBefore) << c.what;
    } else {
      ASSERT_EQ(code.size(), 4u) << c.what;
      // Comparing as text gives numeric order here because the length was just checked to be four.
      EXPECT_TRUE(code >= "1000" && code <= "9998") << code;
    }
  }
}

TEST_F(CannonFireTest, TheSwitchsPenaltyCheckComesAfterTwentySeconds) {
  int reports = 0;
  game_.server().Answer<&AntiMacro::BotCezasiVer>([&](net::NetworkConnection&, AntiMacro&) { ++reports; });
  Meet();
  ship->GetComponent<AntiMacro>()->npcBatirmaSayisi = 151;
  cannon().Saldir(true);
  // The runs stop at 19.9 s and 20.1 s, just before and just after the penalty delay.
  game_.RunFor(19.9);
  EXPECT_EQ(reports, 0);
  game_.RunFor(0.2);
  EXPECT_EQ(reports, 1) << "the panel is still open and the count high";
}

TEST_F(CannonFireTest, TheAttackDisplayFollowsTheSwitch) {
  Meet();
  gm().SelectShip(&other->gameObject());
  game_.RunFrames(1);
  auto& controls = *CannonControls::Of(gm());
  engine::Image& overlay = *gm().skillCoolDownImage[3];
  auto labelOf = [](engine::Image& image) {
    return image.transform().GetChild(0)->gameObject().GetComponent<engine::Label>()->color;
  };
  cannon().Saldir(true);
  EXPECT_EQ(controls.otomatikGulleMobilImage->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(labelOf(*controls.otomatikGulleMobilImage), (engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(controls.mobilSaldirDurdurButton->activeSelf());
  EXPECT_EQ(overlay.fillAmount(), 1) << "an idle slot shows the cannon armed";
  // A second passes with no acknowledgement, to show that an idle slot stays full and does not
  // start draining by itself.
  game_.RunFor(1);
  EXPECT_EQ(overlay.fillAmount(), 1);

  AckNow();
  EXPECT_TRUE(gm().isSkillCollDown[3]) << "the acknowledgement restarts the slot";
  game_.RunFor(1);
  // No frame runs between this reading and the switch-off, so the two fill amounts must be exactly
  // equal; any difference would come from the switch.
  const float draining = overlay.fillAmount();
  EXPECT_LT(draining, 1);
  cannon().Saldir(false);
  EXPECT_EQ(overlay.fillAmount(), draining) << "a running slot keeps draining";
  EXPECT_EQ(controls.otomatikGulleMobilImage->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(labelOf(*controls.otomatikGulleMobilImage), (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(controls.mobilSaldirDurdurButton->activeSelf());

  RoketSaldiriGorunumunuAyarla(gm(), true);
  EXPECT_EQ(controls.otomatikRoketMobilImage->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(labelOf(*controls.otomatikRoketMobilImage), (engine::Color{0, 0, 0, 1}));
}

TEST_F(CannonFireTest, TheMobileButtonsAttackAndStop) {
  Meet();
  auto& controls = *CannonControls::Of(gm());
  // Clicking through the buttons' own events also tests that the scene connects them to the attack
  // and stop calls.
  controls.otomatikGulleMobilImage->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(ship->saldiridurumu);
  controls.mobilSaldirDurdurButton->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(ship->saldiridurumu);
}

TEST_F(CannonFireTest, AShotOnMapsOneAndTwoIsRefusedWithTheLogbookLine) {
  Meet();
  Attack();
  // The refusal is sent by hand and the ship stays on its map, so this covers how the client
  // reacts, not when the server refuses.
  game_.server().Reply<&CannonFire::SavasYasakliBolgeUyarisi>(*game_.OnServer(*ship));
  game_.RunFrames(2);
  EXPECT_FALSE(ship->saldiridurumu);
  const auto* logbook = gm().GetComponent<Logbook>();
  ASSERT_NE(logbook, nullptr);
  // A search within the text is enough, since the logbook may hold other lines too.
  EXPECT_NE(logbook->SonOlaylarText->text.find("Players cannot be attacked on maps 1 and 2 due to pirate laws!"),
            std::string::npos)
      << logbook->SonOlaylarText->text;
}

TEST_F(CannonFireTest, TheShootersOtherRepliesStoreWhatTheyCarry) {
  Meet();
  Player& onServer = *game_.OnServer(*ship);
  // Starting from a selection other than 0 makes the return to 0 visible.
  cannon().seciligulleid = 5;
  const int64_t elite = ship->oyuncuelitpuan;
  game_.server().Reply<&CannonFire::OyuncununElitGullesiBitti>(onServer);
  game_.server().Reply<&CannonFire::KalkanVerileriniGuncelle>(onServer, int32_t{4});
  game_.server().Reply<&CannonFire::OyuncuyaElitPuanEkleGeriDonus>(onServer, int32_t{30});
  game_.RunFrames(2);
  EXPECT_EQ(cannon().seciligulleid, 0) << "the elite ammunition ran out";
  EXPECT_EQ(cannon().oyuncukalkanadet, 4);
  EXPECT_EQ(ship->oyuncuelitpuan, elite + 30);
}

TEST(ProjectileIndexTest, SomeModelsDrawTheirOwnBalls) {
  struct Case {
    int gulleid;
    int hangiGemi;
    int projectile;
  };
  // Models 38, 39 and 59 replace ammunition 0 with projectiles 2, 8 and 9, yet all three leave
  // ammunition 1 unchanged. Models 12 and 0 show the ammunition's own number.
  const Case cases[] = {{0, 38, 2}, {3, 38, 3}, {1, 38, 1}, {0, 39, 8}, {5, 39, 8}, {1, 39, 1},
                        {0, 59, 9}, {7, 59, 9}, {1, 59, 1}, {4, 12, 4}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProjectileIndex(c.gulleid, c.hangiGemi), c.projectile) << c.gulleid << " from model " << c.hangiGemi;
  }
}

// With the cannonball option on, a shot between two other ships shows
// nothing on this client; one by or at the local ship shows in full.
TEST_F(CannonFireTest, TheCannonballOptionShowsOnlyTheLocalShipsShots) {
  struct Case {
    const char* what;
    bool gulleMod;
    bool byLocal;
    bool atLocal;
    bool shows;
  };
  const Case cases[] = {{"option off, between others", false, false, false, true},
                        {"option on, between others", true, false, false, false},
                        {"option on, at the local ship", true, false, true, true},
                        {"option on, by the local ship", true, true, false, true}};
  Meet();
  // A third ship is needed for a shot in which the local ship is neither shooter nor target.
  Player* third = game_.SpawnOtherShip({1260, 1275, 0}, [](Player& p) { p.oyuncuadi.Set("Ucuncu"); });
  ASSERT_NE(third, nullptr);
  for (const Case& c : cases) {
    gm().gulleMod = c.gulleMod;
    Player& shooter = c.byLocal ? *ship : *other;
    Player& target = c.atLocal ? *ship : *third;
    // Balls from earlier cases may still be in flight, so the change in the count is checked, not
    // the total.
    const int before = Count(ProjectileTemplate(0));
    Broadcast(shooter, OnServerObject(target), {});
    EXPECT_EQ(Count(ProjectileTemplate(0)) - before, c.shows ? 1 : 0) << c.what;
  }
}

TEST_F(CannonFireTest, ABroadcastShowsTheCannonballFlashAndStolenHealth) {
  Meet();
  // The sprite a ship shows gives its heading, and the heading picks the flash, so it is fixed
  // before the broadcast.
  other->ChangeSprite(other->gemiSprites[1]);
  Broadcast(*other, OnServerObject(*ship), {.gulleid = 4, .hasar = 900, .barut = true, .calinanCan = 75});
  const auto balls = Clones(ProjectileTemplate(4));
  ASSERT_EQ(balls.size(), 1u);
  const auto& flight = *balls[0]->GetComponent<GulleHareket>();
  EXPECT_EQ(flight.hedef.get(), &ship->gameObject());
  EXPECT_EQ(flight.hasar, 900);
  EXPECT_TRUE(flight.barutaktiflikdurumu);
  EXPECT_FALSE(flight.filoAdasimi);
  EXPECT_FALSE(flight.npcAtisi);

  const auto stolen = Clones(kStolenHealthTextTemplate);
  ASSERT_EQ(stolen.size(), 1u);
  EXPECT_EQ(stolen[0]->GetComponent<DamageTextSayilarLocal>()->hasartext, "+75");
  // The text appears at the shooter, because that is the ship that gains the stolen health.
  EXPECT_EQ(engine::Vector3::Distance(stolen[0]->transform().position(), other->transform().position()), 0);

  engine::Transform& flashes = *other->transform().Find("default/GemiAtes");
  EXPECT_TRUE(flashes.Find("GemiAtesEt1")->gameObject().activeSelf()) << "heading 1 fires from the first side";
  EXPECT_FALSE(flashes.Find("GemiAtesEt2")->gameObject().activeSelf());
  game_.RunFor(1.1);
  EXPECT_FALSE(flashes.Find("GemiAtesEt1")->gameObject().activeSelf()) << "the flash lasts 1 s";

  // The damage text marks the ball's arrival, which must come within 90 frames, or 1.5 s.
  ASSERT_TRUE(game_.RunUntil([&] { return Count(kDamageTextTemplates[2]) == 1; }, 90));
  EXPECT_EQ(Count(ProjectileTemplate(4)), 0) << "the ball has arrived";
}

TEST_F(CannonFireTest, WhatABroadcastShowsOfItsEffectsAndFlash) {
  struct Case {
    const char* what;
    Shot shot;
    bool efektMod;
    int heading;
    int balls;
    int stolenTexts;
    const char* flash;
  };
  // Headings 0, 1 and 2 are covered, with heading 2 taken from the damaged sprites. Turning
  // effects off removes the flash but keeps the ball and the text, while projectile 12, which has
  // no template, shows none of the three.
  const Case cases[] = {
      {"no stolen health", {.calinanCan = 0}, true, 0, 1, 0, "GemiAtesEt2"},
      {"a damaged heading 2", {.calinanCan = 10}, true, 2, 1, 1, "GemiAtesEt1"},
      {"effects off", {.calinanCan = 10}, false, 1, 1, 1, nullptr},
      {"no such projectile", {.gulleid = 12, .calinanCan = 10}, true, 1, 0, 0, nullptr},
  };
  Meet();
  engine::Transform& flashes = *other->transform().Find("default/GemiAtes");
  for (const Case& c : cases) {
    gm().efektMod = c.efektMod;
    other->ChangeSprite(c.heading == 2 ? other->gemiSpritesKirik[2] : other->gemiSprites[static_cast<size_t>(c.heading)]);
    // A flash stays on for 1 s, longer than a case takes, so the previous one is put out before
    // the next broadcast.
    for (engine::Transform* flash : flashes.children()) flash->gameObject().SetActive(false);
    // Balls are counted by component and not by template, because one of the cases has no template
    // to count.
    const int balls = static_cast<int>(game_.scene().FindObjectsOfType<GulleHareket>().size());
    const int stolen = Count(kStolenHealthTextTemplate);
    Broadcast(*other, OnServerObject(*ship), c.shot);
    EXPECT_EQ(static_cast<int>(game_.scene().FindObjectsOfType<GulleHareket>().size()) - balls, c.balls) << c.what;
    EXPECT_EQ(Count(kStolenHealthTextTemplate) - stolen, c.stolenTexts) << c.what;
    for (engine::Transform* flash : flashes.children()) {
      EXPECT_EQ(flash->gameObject().activeSelf(), c.flash && flash->gameObject().name() == c.flash)
          << c.what << ": " << flash->gameObject().name();
    }
  }
}

TEST_F(CannonFireTest, ACannonballAtAShipThisClientDoesNotKnowShowsNothing) {
  Meet();
  // A null target takes the place of a ship that does not exist on this client. The stolen health
  // is set to 10 so that a missing text is due to the target and not to a zero amount.
  Broadcast(*other, nullptr, {.calinanCan = 10});
  EXPECT_TRUE(game_.scene().FindObjectsOfType<GulleHareket>().empty());
  EXPECT_EQ(Count(kStolenHealthTextTemplate), 0);
  for (engine::Transform* flash : other->transform().Find("default/GemiAtes")->children()) {
    EXPECT_FALSE(flash->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace game
