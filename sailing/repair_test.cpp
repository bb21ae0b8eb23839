/*
 * Changes health and death state on the server's copy of a ship, or sends the owner replies, and
 * checks what the client then shows on bars, HUD, death screen and repair slot. Each helper runs a
 * frame after its change, because the client sees nothing before that; longer waits advance the
 * simulated clock past the countdown steps. The repair rule at the end needs no world and is
 * called directly with plain values.
 */
#include "sailing/repair.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "sailing/combat_test_world.h"
#include "sailing/damage_texts.h"

namespace game {
namespace {

// Builds on the combat world, whose two ships are the local one, ship, and another player's,
// other. The helpers write to the server's copy, while the checks read the client's.
class RepairTest : public CombatTest {
 protected:
  RepairScreens& screens() { return *RepairScreens::Of(gm()); }
  // Gives null for a missing path, which Shown treats as hidden. Tests that use the result
  // directly rely on the child being there.
  engine::GameObject* Child(Player& of, const char* path) {
    engine::Transform* t = of.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  // Health and maximum as the server sets them, in one delta.
  void Health(Player& of, int can, int most = 1000) {
    Player* server = game_.OnServer(of);
    server->MaksCan.Set(most);
    server->Can.Set(can);
    game_.RunFrames(1);
  }
  // Health and death state go out in the same frame: the first opens the death screen through
  // CanKontrol, the second hides the hull through SyncGemiOldumu.
  void Sink() {
    Player* server = game_.OnServer(*ship);
    server->Can.Set(0);
    server->gemiOlmeDurumu.Set(1);
    game_.RunFrames(1);
  }
  // Sends the reply together with full health and death state 0. The reply does the local work, as
  // it shows the hull, clears the death flags and moves the ship.
  void Respawn(engine::Vector3 at) {
    Player* server = game_.OnServer(*ship);
    game_.server().Reply<&ShipRepair::OlDogGeriDonus>(*server, at);
    server->Can.Set(server->MaksCan.get());
    server->gemiOlmeDurumu.Set(0);
    game_.RunFrames(1);
  }
  std::string Countdown() { return screens().olumGeriDogSayacText->text; }
  // Looks at the object's own switch only, so a hidden parent goes unnoticed. Null counts as
  // hidden.
  bool Shown(engine::GameObject* o) { return o && o->activeSelf(); }
  engine::GameObject* CountdownPanel() { return &screens().olumGeriDogSayacText->transform().parent()->gameObject(); }
  engine::GameObject* CounterPanel() { return &screens().olumHizliGeriDogSayacText->transform().parent()->gameObject(); }
};

TEST_F(RepairTest, TheHealthBarColourByTheShareLeftAtExactlyHalfUnchanged) {
  Meet();
  // A colour the bar never sets, so finding it afterwards proves that the fill was left alone.
  constexpr engine::Color kMarker{0.1f, 0.2f, 0.3f, 1};
  const struct Case {
    const char* what;
    int can;
    std::optional<engine::Color> colour;
  } cases[] = {
      {"above half: green", 501, engine::Color{0.35f, 1, 0, 1}},
      {"exactly half: left as it was", 500, std::nullopt},
      {"below half: yellow", 499, engine::Color{1, 1, 0, 1}},
      {"exactly a quarter: still yellow", 250, engine::Color{1, 1, 0, 1}},
      {"below a quarter: red", 249, engine::Color{1, 0, 0, 1}},
  };
  // Runs through another player's ship as well as the local one, as the bar belongs to both. The
  // HUD belongs to the local ship alone and holds its last case, 249, afterwards.
  for (Player* of : {other, ship}) {
    auto* fill = Child(*of, "OyuncuCanvas/OyuncuAdBilgileri/Slider/Fill Area/Fill")->GetComponent<engine::Image>();
    auto* bar = Child(*of, "OyuncuCanvas/OyuncuAdBilgileri/Slider")->GetComponent<engine::Slider>();
    for (const Case& c : cases) {
      // Painted anew for each case; otherwise the yellow from 499 would let 250 pass even if
      // nothing were set.
      fill->color = kMarker;
      Health(*of, c.can);
      EXPECT_EQ(fill->color, c.colour.value_or(kMarker)) << c.what;
      EXPECT_EQ(bar->value(), static_cast<float>(c.can)) << c.what;
      EXPECT_EQ(bar->maxValue(), 1000.0f) << c.what;
    }
  }
  EXPECT_EQ(screens().MobilCanSliderText->text, "249/1.000") << "the local HUD, dotted";
  EXPECT_EQ(screens().MobilCanSlider->value(), 249.0f);
}

TEST_F(RepairTest, TheLocalShipBurnsAtThirtyPercentAndStopsAtExactlyThirtyWhileBurning) {
  Meet();
  auto& display = *ship->GetComponent<ShipRepair>();
  const struct Case {
    const char* what;
    bool burningBefore;
    int can;
    bool burningAfter;
  } cases[] = {
      {"300 while not burning starts it", false, 300, true},
      {"exactly 300 while burning stops it", true, 300, false},
      {"299 while burning keeps it on", true, 299, true},
      {"301 while not burning stays off", false, 301, false},
  };
  for (const Case& c : cases) {
    // Goes to 900 first so that the case's value is a real change and the handler runs. The
    // burning state is forced only after that, because 900 lies above the threshold of 300 and
    // would put the fire out.
    Health(*ship, 900);
    display.gemiyaniyor = c.burningBefore;
    Child(*ship, "default/gemiyan")->SetActive(c.burningBefore);
    Health(*ship, c.can);
    EXPECT_EQ(display.gemiyaniyor, c.burningAfter) << c.what;
    EXPECT_EQ(Child(*ship, "default/gemiyan")->activeSelf(), c.burningAfter) << c.what;
  }
}

TEST_F(RepairTest, AHitRecordsItsTimeBlocksRepairAndDeathOpensTheScreenOnce) {
  Meet();
  Health(*ship, 800);
  // Set to ready by hand, so that the block after the fall from 800 to 700 is a visible change.
  gm().isSkillCollDown[GameManager::kRepairSlot] = true;
  Health(*ship, 700);
  EXPECT_FLOAT_EQ(ship->SonHasarAlinanZamani, Now());
  EXPECT_FALSE(gm().isSkillCollDown[GameManager::kRepairSlot]);
  EXPECT_EQ(gm().skillCoolDownImage[GameManager::kRepairSlot]->fillAmount(), 1.0f);

  // Gives the local ship a target, so that the death has something to drop.
  gm().hedefgemi = &other->gameObject();
  Sink();
  EXPECT_TRUE(screens().gemioldumu);
  EXPECT_FALSE(gm().hedefgemi) << "the target is dropped";
  EXPECT_TRUE(Shown(gm().olumEkranObje.get()));
  EXPECT_FALSE(Shown(Child(*ship, "default"))) << "the death state hides the hull";
  game_.RunFor(5);
  // Health 0 a second time before the respawn: a second screen would start
  // its own countdown and write 9 now.
  Health(*ship, 50, 1000);
  Health(*ship, 0, 1000);
  game_.RunFor(1.02);
  // About six seconds after the death the sixth step has written 10 - 6 = 4, which shows that the
  // first countdown is still the only one.
  EXPECT_EQ(Countdown(), "4");
}

TEST_F(RepairTest, TheCountdownShowsNineAtOneSecondAndZeroAtTenThenItsPanelCloses) {
  Meet();
  // Put in by hand because the first step writes only after a second.
  screens().olumGeriDogSayacText->text = "10";
  // With the last quick revive 300 s back the wait is over, since the counter needs less than 300.
  ship->sonYardimKitiBasilmaZaman = Now() - 300;
  Sink();
  EXPECT_EQ(Countdown(), "10") << "the screen's own text before the first step";
  EXPECT_TRUE(Shown(CountdownPanel()));
  EXPECT_FALSE(Shown(CounterPanel())) << "no quick revive within 300 s";
  EXPECT_FALSE(Shown(screens().acilOnarimButonu.get()));
  // Slightly more than a second, so that the first step's wait has surely ended. The later runs
  // keep this margin: 9.02 s show 1 and 10.02 s show 0.
  game_.RunFor(1.02);
  EXPECT_EQ(Countdown(), "9");
  EXPECT_TRUE(Shown(screens().acilOnarimButonu.get())) << "offered after 1 s";
  game_.RunFor(8);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_TRUE(Shown(CountdownPanel()));
  game_.RunFor(1);
  EXPECT_EQ(Countdown(), "0");
  EXPECT_FALSE(Shown(CountdownPanel()));
}

TEST_F(RepairTest, TheQuickReviveCounterAfterAQuickReviveAndTheRespawn) {
  Meet();
  ship->sonYardimKitiBasilmaZaman = Now() - 300;
  Sink();
  EXPECT_FALSE(Shown(CounterPanel())) << "the first death after sign-in";
  // Sent without the respawn reply to show that it stamps the time by itself while the ship stays
  // dead.
  game_.server().Reply<&ShipRepair::OlDogHizliGeriDonus>(*game_.OnServer(*ship));
  game_.RunFrames(1);
  const float revivedAt = Now();
  EXPECT_FLOAT_EQ(ship->sonYardimKitiBasilmaZaman, revivedAt);
  // One point on the route, so that its clearing by the respawn can be seen.
  ship->GetComponent<Player>()->path.push_back({1, 2, 0});
  Respawn({1300, 1300, 0});
  EXPECT_FALSE(Shown(gm().olumEkranObje.get()));
  EXPECT_FALSE(screens().gemioldumu);
  EXPECT_TRUE(Shown(Child(*ship, "default")));
  EXPECT_EQ(ship->transform().position(), (engine::Vector3{1300, 1300, 0}));
  EXPECT_EQ(ship->gidilecekkonum, (engine::Vector3{1300, 1300, 0}));
  EXPECT_TRUE(ship->path.empty()) << "the route stops";

  // The death arrives a frame later, 100 s after the quick revive: the
  // first 98 s in quarter-second frames, the rest frame by frame.
  game_.PassQuickly(98 - (Now() - revivedAt));
  // Stops two frames short of 100 s, which leaves room for the frame Sink runs. The fraction is
  // dropped, so a death even slightly past 100 s would show 199 and not 200.
  game_.RunFor(100 - (Now() - revivedAt) - 2 * testkit::World::kFrame);
  Sink();
  EXPECT_TRUE(Shown(CounterPanel()));
  EXPECT_EQ(screens().olumHizliGeriDogSayacText->text, "200");
  game_.RunFor(1.01);
  EXPECT_EQ(screens().olumHizliGeriDogSayacText->text, "199");
  Respawn({1300, 1300, 0});
  // The counter checks the death screen once a second, so its panel may stay open for up to that
  // long after the respawn.
  game_.RunFor(1.01);
  EXPECT_FALSE(Shown(CounterPanel())) << "it runs only while the death screen shows";
}

TEST_F(RepairTest, ANonPremiumRepairPressStopsTheShipAndTheRepliesDriveSlotFive) {
  Meet();
  int toggles = 0;
  // The handler only counts the presses that arrive and answers nothing; the replies are sent by
  // hand below, which lets each be checked alone.
  game_.server().Answer<&ShipRepair::GemiyiTamireSok>([&](net::NetworkConnection&, ShipRepair&) { ++toggles; });
  // Two points still to sail, so an empty path afterwards proves that the press stopped the ship.
  ship->path = {{1300, 1245, 0}, {1350, 1245, 0}};
  GemiyiTamirEt(gm());
  game_.RunFrames(2);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(ship->path.empty());

  Player& onServer = *game_.OnServer(*ship);
  game_.server().Reply<&ShipRepair::TamirBasladiyaDegerAtaVeriDonusu>(onServer, true);
  game_.RunFrames(1);
  EXPECT_TRUE(ship->TamirBasladi);
  EXPECT_TRUE(Shown(Child(*ship, "default/TamirEfekt")));
  EXPECT_TRUE(gm().isSkillCollDown[GameManager::kRepairSlot]);

  game_.server().Reply<&ShipRepair::GemiyiTamireSokVeriSonucu>(onServer, int32_t{200});
  game_.RunFrames(1);
  bool shown = false;
  // Looks through all the floating texts and is content if one of them reads "+200", so others on
  // the scene do no harm.
  for (engine::GameObject* text : Clones("PozitifTextLocal")) {
    shown |= text->GetComponent<DamageTextSayilarLocal>()->hasartext == "+200";
  }
  EXPECT_TRUE(shown);

  game_.server().Reply<&ShipRepair::TamirBasladiyaDegerAtaVeriDonusu>(onServer, false);
  game_.RunFrames(1);
  EXPECT_FALSE(ship->TamirBasladi);
  EXPECT_FALSE(Shown(Child(*ship, "default/TamirEfekt")));
  EXPECT_FALSE(gm().isSkillCollDown[GameManager::kRepairSlot]);
  EXPECT_EQ(gm().skillCoolDownImage[GameManager::kRepairSlot]->fillAmount(), 1.0f);
}

// The states list health, maximum, share, premium, sailing, time of the last hit and present time.
// A last hit at -20 with the clock at 100 lies 120 s back, so it plays no part in those cases.
TEST(RepairRule, TicksHealTwoPercentAndEndAtFullHealthAHitDeathOrSailing) {
  const struct Case {
    const char* what;
    RepairState state;
    RepairStep step;
  } cases[] = {
      {"near full: the rest, and the repair ends", {9900, 10000, 0.02f, false, false, -20, 100}, {100, true}},
      {"half: 2 % of the maximum", {5000, 10000, 0.02f, false, false, -20, 100}, {200, false}},
      {"exactly reaching the maximum ends it", {9800, 10000, 0.02f, false, false, -20, 100}, {200, true}},
      {"a share with a fraction is truncated", {100, 1234, 0.02f, false, false, -20, 100}, {24, false}},
      {"a hit 5 s back ends it", {5000, 10000, 0.02f, false, false, 95, 100}, {0, true}},
      {"a hit just over 5 s back does not", {5000, 10000, 0.02f, false, false, 94.9f, 100}, {200, false}},
      {"a sailing ship stops", {5000, 10000, 0.02f, false, true, -20, 100}, {0, true}},
      {"a premium ship repairs while sailing", {5000, 10000, 0.02f, true, true, -20, 100}, {200, false}},
      {"a dead ship stops", {0, 10000, 0.02f, false, false, -20, 100}, {0, true}},
  };
  for (const Case& c : cases) {
    const RepairStep step = RepairTick(c.state);
    EXPECT_EQ(step.healed, c.step.healed) << c.what;
    EXPECT_EQ(step.stop, c.step.stop) << c.what;
  }
  // The two states differ only in premium, which alone decides whether a sailing ship may go on
  // repairing during the waiting seconds.
  EXPECT_TRUE(RepairStopsWhileWaiting({5000, 10000, 0.02f, false, true, -20, 100}));
  EXPECT_FALSE(RepairStopsWhileWaiting({5000, 10000, 0.02f, true, true, -20, 100}));
}

}  // namespace
}  // namespace game
