/*
 * Checks a ship's rockets, Elmo's fire and unstoppable against a scripted server. A press or a
 * direct call on the client sends a request, which the server side merely records; a test then
 * sends the owner reply or the broadcast itself, so it decides when a cooldown starts or a
 * projectile appears. Frames have to run between a call and its check, because requests, replies
 * and broadcasts cross between the two sides during frames. A ship has one copy on the server and
 * another on the client, and comparisons must use the copy of the right side.
 */
#include "sailing/rockets.h"

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/ui_graphics.h"
#include "moderation/anti_macro.h"
#include "sailing/combat_test_world.h"
#include "sailing/hotbar.h"
#include "sailing/projectiles.h"
#include "scene/combat.h"

namespace game {
namespace {

class RocketsTest : public CombatTest {
 protected:
  // The answers only record the target and send nothing back, so a request stays unacknowledged
  // until a test calls Reply.
  RocketsTest() {
    game_.server().Answer<&ShipRockets::RoketAtSunucu>(
        [this](net::NetworkConnection&, ShipRockets&, engine::Ref<engine::GameObject> h) { rockets.push_back(h.get()); });
    game_.server().Answer<&ShipRockets::ElmosFireAtSunucu>(
        [this](net::NetworkConnection&, ShipRockets&, engine::Ref<engine::GameObject> h) { elmos.push_back(h.get()); });
  }

  ShipRockets& mine() { return *ship->GetComponent<ShipRockets>(); }
  // Maps the client's copy of a ship to the server's, since replies and broadcasts start from the
  // server's objects.
  Player& OnServer(Player& of) { return *game_.OnServer(of); }
  void Target() {
    gm().SelectShip(&other->gameObject());
    game_.RunFrames(1);
  }
  // Sends an owner reply from the server's copy of the local ship, then runs two frames so that
  // its effects can be checked on return.
  template <auto M, class... A>
  void Reply(A&&... args) {
    game_.server().Reply<M>(OnServer(*ship), std::forward<A>(args)...);
    game_.RunFrames(2);
  }
  // Total rocket requests since the test began, not those since the last call; the two frames let
  // a request just made reach the server.
  size_t Sent() {
    game_.RunFrames(2);
    return rockets.size();
  }

  // Server objects, null for a request sent without a target; compare them with OnServer's ships,
  // not with the client's.
  std::vector<engine::GameObject*> rockets;
  std::vector<engine::GameObject*> elmos;
};

// With automatic rockets: the first press with a target fires one, the
// next switches automatic fire on, the one after switches it off.
TEST_F(RocketsTest, TheRocketButtonFiresOnceThenSwitchesAutomaticFireOnAndOff) {
  struct Press {
    // Rockets sent by the press and the frames after it: one for a single
    // rocket; automatic fire, unanswered, sends again every tenth.
    size_t sent;
    bool automatic;
  };
  // The fourth press repeats the first, which shows that switching off returns the button to the
  // start of its cycle. Automatic fire sends three in the 0.25 s run, at about 0, 0.1 and 0.2 s.
  const Press presses[] = {{1, false}, {3, true}, {0, false}, {1, false}};
  Meet();
  gm().OtomatikRoketMod = true;
  Target();
  for (size_t i = 0; i < std::size(presses); ++i) {
    const size_t before = rockets.size();
    RoketAt(gm());
    game_.RunFor(0.25);
    EXPECT_EQ(rockets.size() - before, presses[i].sent) << "press " << i + 1;
    EXPECT_EQ(ship->roketSaldiriDurumu, presses[i].automatic) << "press " << i + 1;
  }
  EXPECT_EQ(rockets.back(), &OnServer(*other).gameObject());
}

// With no target there is no single rocket to spend the first press on, so it goes straight to
// automatic fire; the mode is on but sends nothing.
TEST_F(RocketsTest, WithoutATargetTheFirstPressSwitchesAutomaticFireOn) {
  Meet();
  gm().OtomatikRoketMod = true;
  RoketAt(gm());
  EXPECT_TRUE(ship->roketSaldiriDurumu);
  EXPECT_TRUE(gm().roketAtisIzin);
  EXPECT_EQ(Sent(), 0u);
  gm().OtomatikRoketMod = false;
  RoketAt(gm());
  EXPECT_FALSE(ship->roketSaldiriDurumu) << "a single rocket switches automatic fire off";
  EXPECT_EQ(Sent(), 0u) << "and fires nothing without a target";
}

// The acknowledgement starts the 9 s wait; until one arrives a single rocket
// may go at any time.
TEST_F(RocketsTest, ASingleRocketWaitsNineSecondsAfterItsAcknowledgement) {
  Meet();
  Target();
  mine().TekSeferRoketSaldir();
  // The second call shows that sending alone does not start the wait.
  mine().TekSeferRoketSaldir();
  EXPECT_EQ(Sent(), 2u) << "from -10 the first may go at once, and unanswered again";
  Reply<&ShipRockets::RoketAtSunucuGeriDonus>();
  EXPECT_NEAR(ship->sonroketatilanzaman, Now(), 0.05f);
  EXPECT_TRUE(gm().isSkillCollDown[2]);
  // With the two frames each of Reply and Sent, the next calls come about 8.83 s and 9.17 s after
  // the reply, either side of the limit.
  game_.RunFor(8.8);
  mine().TekSeferRoketSaldir();
  EXPECT_EQ(Sent(), 2u);
  game_.RunFor(0.3);
  mine().TekSeferRoketSaldir();
  EXPECT_EQ(Sent(), 3u);
  ship->Can.Set(0);
  // Ten more seconds put the interval well behind, so that zero health is what refuses the rocket.
  game_.RunFor(10);
  mine().TekSeferRoketSaldir();
  EXPECT_EQ(Sent(), 3u) << "a sunk ship fires nothing";
}

TEST_F(RocketsTest, PastTheSinkLimitSwitchingRocketsOnStopsBothAndShowsACode) {
  Meet();
  ship->GetComponent<AntiMacro>()->npcBatirmaSayisi = 151;
  // Cannon fire is on beforehand, so the check below proves that it was stopped and not merely
  // never started.
  ship->saldiridurumu = true;
  mine().RoketSaldir(true);
  EXPECT_FALSE(ship->roketSaldiriDurumu);
  EXPECT_FALSE(ship->saldiridurumu);
  EXPECT_TRUE(gm().botKontrolArayuzObje->activeSelf());
  const std::string code = gm().botKontrolText->text;
  const auto n = engine::ParseInt(code);
  ASSERT_TRUE(n) << code;
  EXPECT_GE(*n, 100);
  EXPECT_LT(*n, 999);
  EXPECT_FALSE(ship->GetComponent<AntiMacro>()->botKontrolCezalanacakMi) << "no penalty is scheduled";
  mine().RoketSaldir(true);
  EXPECT_EQ(gm().botKontrolText->text, code) << "a code already shown stays";
  // The sink count is still 151 here; gemibotkullaniyor alone lifts the check.
  ship->gemibotkullaniyor.Set(true);
  mine().RoketSaldir(true);
  EXPECT_TRUE(ship->roketSaldiriDurumu) << "the assistant captain may fire";
}

// The skills' replies record the time of use and start their cooldown
// slots; Elmo's fire and unstoppable go with no check of their own.
TEST_F(RocketsTest, ElmosFireAndUnstoppableStartTheirCooldownsOnTheirReplies) {
  Meet();
  ElmosFireAt(gm());
  game_.RunFrames(2);
  ASSERT_EQ(elmos.size(), 1u);
  EXPECT_EQ(elmos[0], nullptr) << "no target, sent with none";
  // The request leaves the slot free; slot 7 starts with the reply, as slot 6 does for unstoppable
  // and slot 2 for rockets.
  EXPECT_FALSE(gm().isSkillCollDown[7]);
  Reply<&ShipRockets::ElmosFireAtSunucuGeriDonus>();
  EXPECT_TRUE(gm().isSkillCollDown[7]);
  EXPECT_NEAR(ship->sonelmosfireatilanzaman, Now(), 0.05f);
  Reply<&ShipRockets::UnstoppableKullaVeriDonus>();
  EXPECT_TRUE(gm().isSkillCollDown[6]);
  EXPECT_NEAR(ship->sonunstoppablebasilanzaman, Now(), 0.05f);
}

// Every client shows the shot from the shooter's copy; a shot whose target
// is gone here shows nothing, and the cannonball option hides others' shots.
TEST_F(RocketsTest, TheBroadcastsFlyTheirProjectilesAtTheTarget) {
  Meet();
  // The method comes as a type whose value is the member pointer, because Broadcast needs it as a
  // template argument and a lambda's parameter is no constant. Both refs name server objects; the
  // projectile on the client ends up aimed at the client's own copy.
  auto broadcast = [&](auto method, Player& shooter, engine::GameObject* target) {
    game_.server().Broadcast<decltype(method)::value>(OnServer(shooter), engine::Ref<engine::GameObject>(target), int32_t{5000},
                                                 engine::Ref<engine::GameObject>(&OnServer(shooter).gameObject()));
    game_.RunFrames(1);
  };
  using Rocket = std::integral_constant<decltype(&ShipRockets::RpcRoketYarat), &ShipRockets::RpcRoketYarat>;
  using Elmo = std::integral_constant<decltype(&ShipRockets::RpcElmosFireYarat), &ShipRockets::RpcElmosFireYarat>;
  broadcast(Rocket{}, *ship, &OnServer(*other).gameObject());
  const auto made = Clones(kRocketTemplate);
  ASSERT_EQ(made.size(), 1u);
  auto* flight = made[0]->GetComponent<RoketKontrolYeni>();
  EXPECT_EQ(flight->hedef.get(), &other->gameObject());
  EXPECT_EQ(flight->hasar, 5000);
  broadcast(Elmo{}, *other, &OnServer(*ship).gameObject());
  ASSERT_EQ(Count(kElmosFireTemplate), 1);
  EXPECT_EQ(Clones(kElmosFireTemplate)[0]->GetComponent<ElmosFireKontrol>()->hedef.get(), &ship->gameObject());
  // One wait covers both shots: the rocket started a frame before Elmo's fire, and 0.1 s is added
  // to the 4 s lifetime.
  game_.RunFor(ShipRockets::kShotLifetime + 0.1);
  EXPECT_EQ(Count(kRocketTemplate), 0);
  EXPECT_EQ(Count(kElmosFireTemplate), 0);

  broadcast(Rocket{}, *other, nullptr);
  EXPECT_EQ(Count(kRocketTemplate), 0) << "no target here";
  gm().gulleMod = true;
  // A third ship is needed for a shot that neither starts from the local ship nor aims at it.
  Player* third = game_.SpawnOtherShip(kOtherAt, [](Player& p) { p.harita.Set(3); });
  ASSERT_NE(third, nullptr);
  broadcast(Rocket{}, *other, &OnServer(*third).gameObject());
  EXPECT_EQ(Count(kRocketTemplate), 0) << "between two other ships, hidden by the option";
  broadcast(Rocket{}, *other, &OnServer(*ship).gameObject());
  EXPECT_EQ(Count(kRocketTemplate), 1) << "at the local ship, always shown";
}

}  // namespace
}  // namespace game
