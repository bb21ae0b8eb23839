// The assistant captain's decision loop on the real scene: the sensor on the
// ship meets target objects placed around it, the scripted server hears the
// movement, cannon, repair and revive requests, and time runs on the
// fixture's clock.
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/collider.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_slider.h"
#include "sailing/assistant_captain.h"
#include "sailing/combat_notices.h"
#include "sailing/combat_test_world.h"
#include "sailing/map_layout.h"
#include "sailing/repair.h"
#include "scene/builder.h"
#include "scene/sailing.h"

namespace game {
namespace {

constexpr int kFullHealth = 10000;
// Longer than any cycle: the longest wait at its head, a frame, and the
// search's wait for the sensor.
constexpr double kCycle = AssistantCaptain::kCycleWaitMax + AssistantCaptain::kSensorWait + 0.1;

class AssistantCaptainLoopTest : public CombatTest {
 protected:
  AssistantCaptainLoopTest() {
    game_.server().Answer<&ShipRepair::GemiyiTamireSok>(
        [this](net::NetworkConnection&, ShipRepair&) { repairs.push_back(Now()); });
    game_.server().Answer<&ShipRepair::GemiyiDiriltKonum>(
        [this](net::NetworkConnection&, ShipRepair&) { revives.push_back(Now()); });
  }

  AssistantCaptain& captain() { return *AssistantCaptain::Of(gm()); }
  Player& OnServerShip() { return *game_.OnServer(*ship); }

  void StateReply(bool on, int available = 1) {
    game_.server().Reply<&AssistantCaptainCalls::YardimciKaptanBilgiGosterDonenVeriSonucu>(OnServerShip(), available, on);
    game_.RunFrames(1);
  }
  void Health(int can, int most = kFullHealth) {
    OnServerShip().MaksCan.Set(most);
    OnServerShip().Can.Set(can);
    game_.RunFrames(1);
  }

  // A target as the sensor meets it: its kind's tag, a box, a health bar
  // and the marker under it.
  engine::GameObject* Target(const char* tag, engine::Vector3 offset, const char* name = "Npc", float health = 1000) {
    engine::GameObject* o = game_.scene().CreateObject(name);
    o->SetTag(tag);
    o->transform().SetPosition(ship->transform().position() + offset);
    SceneBuilder b(game_.scene());
    auto& bar = b.Add<engine::Slider>("OyuncuCanvas/OyuncuAdBilgileri/Slider", o);
    bar.SetMaxValue(1000);
    bar.SetValue(health);
    b.Inactive(b.At("default/myshipunder", o));
    b.Add<engine::BoxCollider>(*o).size = {20, 20, 1};
    return o;
  }
  bool MarkerShown(engine::GameObject* o) {
    engine::Transform* marker = o->transform().Find("default/myshipunder");
    return marker && marker->gameObject().activeSelf();
  }
  void SetBar(engine::GameObject* o, float health) {
    o->transform().Find("OyuncuCanvas/OyuncuAdBilgileri/Slider")->gameObject().GetComponent<engine::Slider>()->SetValue(health);
  }
  engine::GameObject* Attacker() { return AttackerPanel::Of(gm())->bizeSaldiranOyuncuGemi.get(); }
  bool Roamed() { return !sent.empty() || Marker(kRedClickMarker); }
  size_t RepairsSince(float t) {
    size_t n = 0;
    for (float at : repairs) n += at >= t;
    return n;
  }

  std::vector<float> repairs;
  std::vector<float> revives;
};

// The loop's first decision comes after its head's wait, never before
// 0.75 s; at full health it searches and takes what the sensor met.
TEST_F(AssistantCaptainLoopTest, TheFirstDecisionWaitsAtTheLoopHeadThenTakesWhatTheSensorMet) {
  Meet();
  Health(kFullHealth);
  engine::GameObject* bot = Target("npcgemi", {60, 0, 0});
  StateReply(true);
  ASSERT_NE(ship->transform().Find("OyuncuBotYardim(Clone)"), nullptr);
  game_.RunFor(AssistantCaptain::kCycleWaitMin - 0.05);
  EXPECT_FALSE(gm().hedefgemi) << "no decision during the head's wait";
  EXPECT_TRUE(sent.empty());
  game_.RunFor(kCycle);
  EXPECT_EQ(gm().hedefgemi.get(), bot);
  EXPECT_TRUE(MarkerShown(bot)) << "the chosen target's marker shows";
  ASSERT_FALSE(sent.empty()) << "the captain sails towards it";
  EXPECT_EQ(sent.back(), CellOf(bot->transform().position()));
}

struct HealthCase {
  const char* name;
  const char* what;
  int can;
  bool searches;
};

class AssistantCaptainHealthTest : public AssistantCaptainLoopTest, public testing::WithParamInterface<HealthCase> {};

// Above half the maximum it searches; at half or below it repairs instead.
TEST_P(AssistantCaptainHealthTest, HealthDecidesBetweenSearchAndRepair) {
  const HealthCase& c = GetParam();
  Meet();
  Health(c.can);
  engine::GameObject* bot = Target("npcgemi", {60, 0, 0});
  StateReply(true);
  game_.RunFor(kCycle);
  EXPECT_EQ(gm().hedefgemi.get(), c.searches ? bot : nullptr) << c.what;
  EXPECT_EQ(repairs.empty(), c.searches) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AssistantCaptainHealthTest,
                         testing::Values(HealthCase{"Full", "full health", kFullHealth, true},
                                         HealthCase{"SixtyPercent", "60 %", 6000, true},
                                         HealthCase{"ExactlyHalf", "exactly half", 5000, false},
                                         HealthCase{"FortyPercent", "40 %", 4000, false}),
                         [](const testing::TestParamInfo<HealthCase>& info) { return std::string(info.param.name); });

// At 40 % the repair loop presses repair every second while no repair is
// under way, until health reaches 95 %.
TEST_F(AssistantCaptainLoopTest, TheRepairLoopPressesEverySecondUntilNinetyFivePercent) {
  Meet();
  Health(4000);
  StateReply(true);
  ASSERT_TRUE(game_.RunUntil([&] { return !repairs.empty(); }, 200));
  const float first = repairs.front();
  game_.RunFor(3.5);
  EXPECT_EQ(RepairsSince(first), 4u) << "one press now and one each second after";
  Health(9500);
  const float healed = Now();
  game_.RunFor(2 * kCycle);
  EXPECT_LE(RepairsSince(healed), 1u) << "at 95 % the loop ends at its next test";
  EXPECT_EQ(captain().RunningLoops(), 1) << "the decision loop goes on";
}

// A dead ship asks for a revive at the end of every cycle until it is back.
TEST_F(AssistantCaptainLoopTest, ADeadShipAsksForARevivalEveryCycleUntilItIsBack) {
  Meet();
  StateReply(true);
  Health(0);
  game_.RunFor(4 * kCycle);
  EXPECT_GE(revives.size(), 4u);
  for (size_t k = 1; k < revives.size(); ++k) {
    const float gap = revives[k] - revives[k - 1];
    EXPECT_GE(gap, AssistantCaptain::kCycleWaitMin - 0.02f);
    EXPECT_LE(gap, AssistantCaptain::kCycleWaitMax + 0.1f);
  }
  Health(kFullHealth);
  const size_t before = revives.size();
  game_.RunFor(2 * kCycle);
  EXPECT_LE(revives.size(), before + 1) << "the revival arrived";
}

// A chest is taken with the cannon off; one less than a unit away is
// cleared at the next cycle, one farther stays the target.
TEST_F(AssistantCaptainLoopTest, AChestIsSailedToWithTheCannonOffAndClearedWithinAUnit) {
  for (float apart : {0.5f, 5.0f}) {
    SCOPED_TRACE(apart);
    if (!ship) Meet();
    Health(kFullHealth);
    captain().sandikToggle->SetIsOn(true);
    ASSERT_TRUE(captain().sandikYardimciKaptan) << "the toggle sets its group's flag";
    engine::GameObject* chest = Target("Zemin", {apart, 0, 0}, "Chest(Clone)");
    StateReply(true);
    ASSERT_TRUE(game_.RunUntil([&] { return gm().hedefgemi.get() == chest; }, 300));
    game_.RunFor(AssistantCaptain::kCycleWaitMax + 0.1);
    EXPECT_EQ(gm().hedefgemi.get() == chest, apart > AssistantCaptain::kChestReach);
    EXPECT_TRUE(heard.empty()) << "no shot at a chest";
    EXPECT_FALSE(ship->saldiridurumu);
    StateReply(false);
    engine::Destroy(chest);
    gm().hedefgemi.reset();
    game_.RunFor(kCycle);
  }
}

// The candidates came as bot, bot, admiral: the admiral is chosen.
TEST_F(AssistantCaptainLoopTest, TheAdmiralIsChosenThoughTheSensorMetItLast) {
  Meet();
  Health(kFullHealth);
  Target("npcgemi", {40, 0, 0});
  Target("npcgemi", {0, 40, 0});
  engine::GameObject* admiral = Target("admiralgemi", {-40, 0, 0}, "Amiral");
  StateReply(true);
  game_.RunFor(kCycle);
  EXPECT_EQ(gm().hedefgemi.get(), admiral);
  EXPECT_EQ(captain().secilebilecekGemiler[2].get(), admiral) << "it was met last";
}

// With the attacker group on, a player who hits the ship replaces the NPC
// target at the next cycle; once its bar reads 0 both are cleared.
TEST_F(AssistantCaptainLoopTest, AnAttackerReplacesTheNpcTargetUntilItSinks) {
  Meet();
  Health(kFullHealth);
  captain().oyuncuToggle->SetIsOn(true);
  engine::GameObject* bot = Target("npcgemi", {60, 0, 0});
  StateReply(true);
  ASSERT_TRUE(game_.RunUntil([&] { return gm().hedefgemi.get() == bot; }, 300));
  Broadcast(*other, OnServerObject(*ship), {});
  ASSERT_EQ(Attacker(), &other->gameObject());
  ASSERT_TRUE(game_.RunUntil([&] { return gm().hedefgemi.get() == &other->gameObject(); }, 150));
  game_.OnServer(*other)->Can.Set(0);
  ASSERT_TRUE(game_.RunUntil([&] { return !Attacker(); }, 300)) << "a sunk attacker is let go";
  EXPECT_NE(gm().hedefgemi.get(), &other->gameObject());
}

// A target whose bar reads 0 is let go and the cannon switched off.
TEST_F(AssistantCaptainLoopTest, ASunkTargetIsLetGo) {
  Meet();
  Health(kFullHealth);
  engine::GameObject* bot = Target("npcgemi", {60, 0, 0});
  StateReply(true);
  ASSERT_TRUE(game_.RunUntil([&] { return gm().hedefgemi.get() == bot; }, 300));
  SetBar(bot, 0.4f);
  ASSERT_TRUE(game_.RunUntil([&] { return !gm().hedefgemi; }, 150)) << "0.4 rounds to 0";
  EXPECT_FALSE(ship->saldiridurumu);
}

struct RoamCase {
  const char* name;
  const char* what;
  float apart;
  bool roams;
};

class AssistantCaptainRoamTest : public AssistantCaptainLoopTest, public testing::WithParamInterface<RoamCase> {};

// With nothing found, the ship roams when its waypoint lies near its
// destination or far from it.
TEST_P(AssistantCaptainRoamTest, NothingFoundRoamsByTheDistanceToTheDestination) {
  const RoamCase& c = GetParam();
  Meet(1);
  Health(kFullHealth);
  ship->gidilecekkonum = ship->gidileceksonkonum.get() + engine::Vector3{c.apart, 0, 0};
  StateReply(true);
  game_.RunFor(kCycle);
  EXPECT_EQ(Roamed(), c.roams) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, AssistantCaptainRoamTest,
                         testing::Values(RoamCase{"LastLeg", "25 units: the last leg", 25, true},
                                         RoamCase{"UnderWay", "1000 units: under way", 1000, false},
                                         RoamCase{"FarOff", "2500 units: far off", 2500, true}),
                         [](const testing::TestParamInfo<RoamCase>& info) { return std::string(info.param.name); });

// In a bonus room no roaming point is ever in reach: the cycle skips
// roaming and the loop goes on to find what comes later.
TEST_F(AssistantCaptainLoopTest, InABonusRoomRoamingFindsNothingAndTheLoopGoesOn) {
  constexpr int kRoom = 101;
  const engine::Vector2 centre = BonusRoomCentre(kRoom);
  ship = &Connect({centre.x, centre.y, 0}, kRoom);
  ASSERT_FALSE(AssistantCaptain::RoamPoint(kRoom, ship->transform().position()));
  Health(kFullHealth);
  StateReply(true);
  game_.RunFor(3 * kCycle);
  EXPECT_FALSE(Roamed());
  EXPECT_EQ(captain().RunningLoops(), 1);
  engine::GameObject* bot = Target("bonusnpcgemi", {60, 0, 0});
  ASSERT_TRUE(game_.RunUntil([&] { return gm().hedefgemi.get() == bot; }, 300));
}

// Every state reply starts a loop, yet the running one is stopped first;
// an "off" reply or the synchronised flag ends it at its next head.
TEST_F(AssistantCaptainLoopTest, TwoOnRepliesLeaveOneLoopAndOffEndsIt) {
  Meet();
  StateReply(true);
  StateReply(true);
  EXPECT_EQ(captain().RunningLoops(), 1);
  StateReply(false);
  game_.RunFor(kCycle);
  EXPECT_EQ(captain().RunningLoops(), 0);
  StateReply(true);
  ASSERT_EQ(captain().RunningLoops(), 1);
  OnServerShip().gemibotkullaniyor.Set(true);
  game_.RunFrames(1);
  OnServerShip().gemibotkullaniyor.Set(false);
  game_.RunFor(kCycle);
  EXPECT_EQ(captain().RunningLoops(), 0) << "the flag going off ends the loop";
}

}  // namespace
}  // namespace game
