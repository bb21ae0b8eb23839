#include <gtest/gtest.h>

#include "core/logbook.h"
#include "sailing/cannon_fire.h"
#include "core/client_prefs.h"
#include "sailing/hotbar.h"
#include "sailing/rockets.h"
#include "tools/standin/standin_test_client.h"

namespace standin {
namespace {

class StandinCombatTest : public StandinClientTest {};

TEST_F(StandinCombatTest, AShotInReachHitsOnceAnIntervalAndIsAcknowledged) {
  Start(3);
  game::Player* mate = Target(40);
  ASSERT_NE(mate, nullptr);
  EXPECT_EQ(gm()->MyShip->transform().position(), (engine::Vector3{13500, 1500, 0})) << "map 3's own start point";
  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kCannonDamage);
  EXPECT_EQ(Balls(), 1u) << "every client is told of the ball";
  EXPECT_GT(cannon().sonsaldirilanzaman, 0) << "the shooter's acknowledgement";
  const float acknowledged = cannon().sonsaldirilanzaman;

  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kCannonDamage) << "too early";
  EXPECT_EQ(cannon().sonsaldirilanzaman, acknowledged);
  // These rounds have to span more than kShotInterval, or the third shot would be refused like the
  // second.
  for (int i = 0; i < 6 * 60; ++i) Round();
  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - 2 * StandinServer::kCannonDamage) << "after the interval";
}

TEST_F(StandinCombatTest, NoHitOutOfReachAndNeverMoreThanIsLeft) {
  Start(3);
  // The server's reach test includes kCannonRange itself, so the far ship lies 20 beyond the last
  // distance that still hits.
  game::Player* far = Target(StandinServer::kCannonRange + 20);
  game::Player* weak = Target(20, 300);
  ASSERT_TRUE(far && weak);
  Fire(*far);
  EXPECT_EQ(far->Can.get(), StandinServer::kHealth);
  EXPECT_EQ(Balls(), 0u);
  // This shot can follow at once: the refused one returned before lastShot_ was written, so no
  // interval is running.
  Fire(*weak);
  EXPECT_EQ(weak->Can.get(), 0) << "the damage is capped at what the ship has left";
  // The sink is rewarded: the kill notice, then the reward line, in the logbook.
  const auto& logbook = *gm()->GetComponent<game::Logbook>();
  EXPECT_EQ(logbook.SonOlaylarText->text,
            "You have sunk a <b>mate</b> and received: 100 <b>Experience Point</b>, 10 <b>Pearl</b>");
  // The logbook text now shows the reward line alone, so the earlier kill notice is read back from
  // the stored entries.
  const std::string notice = game::ClientPrefs().GetString(game::LogbookKey(1));
  EXPECT_TRUE(notice.ends_with("]</color>  You have sunk a <b>mate</b> and received: <b>5</b> Battle Point")) << notice;
  bool effect = false;
  for (engine::Transform* child : weak->transform().children()) effect |= child->gameObject().name() == "DusmanGemiOldurmeEfekt(Clone)";
  EXPECT_TRUE(effect) << "the kill effect on the sunk ship";
}

TEST_F(StandinCombatTest, OnMapOneNoPlayerCanBeAttacked) {
  Start(1);
  game::Player* mate = Target(40);
  ASSERT_NE(mate, nullptr);
  // Starts the attack first, so that the check below sees the warning turn it off.
  cannon().Saldir(true);
  Fire(*mate);
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth);
  EXPECT_FALSE(gm()->MyShip->saldiridurumu) << "the warning stops the attack";
  const auto& logbook = *gm()->GetComponent<game::Logbook>();
  EXPECT_NE(logbook.SonOlaylarText->text.find("pirate laws"), std::string::npos) << logbook.SonOlaylarText->text;
}

// The consumables: the amounts arrive with the sign-in, a use takes one and
// is confirmed once per cooldown, and a rocket hits as the cannon does.
TEST_F(StandinCombatTest, ConsumablesAreCountedAndConfirmedOncePerCooldown) {
  Start(3);
  game::Player* mate = Target(40);
  ASSERT_NE(mate, nullptr);
  game::HotbarScreens& hotbar = *game::HotbarScreens::Of(*gm());
  // Gives an empty text until the amounts have arrived, so that RunUntil can poll it from the
  // first round without reading past the end.
  auto amount = [&](int m) { return hotbar.shownAmounts.size() > 16 ? hotbar.shownAmounts[static_cast<size_t>(m)] : ""; };
  ASSERT_TRUE(RunUntil([&] { return amount(6) == "3"; })) << "the sign-in's rebuild asks for the amounts";
  EXPECT_EQ(amount(8), "5");

  game::CanBas(*gm());
  ASSERT_TRUE(RunUntil([&] { return amount(6) == "2"; }));
  EXPECT_TRUE(gm()->isSkillCollDown[0]);
  game::CanBas(*gm());
  // A refusal leaves nothing to wait for, so the case lets 30 rounds pass and then checks that the
  // amount still stands at 2.
  for (int i = 0; i < 30; ++i) Round();
  EXPECT_EQ(amount(6), "2") << "a second heal within its cooldown is refused";

  // RoketAt and ElmosFireAt are given no target; the ship selected here is the one they hit.
  gm()->SelectShip(&mate->gameObject());
  game::RoketAt(*gm());
  ASSERT_TRUE(RunUntil([&] { return amount(8) == "4"; }));
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kRocketDamage);
  EXPECT_EQ(client.scene().FindObjectsOfType<game::RoketKontrolYeni>().size(), 1u);
  EXPECT_TRUE(gm()->isSkillCollDown[2]);
  EXPECT_GT(gm()->MyShip->sonroketatilanzaman, 0);

  game::ElmosFireAt(*gm());
  ASSERT_TRUE(RunUntil([&] { return amount(15) == "1"; }));
  EXPECT_EQ(mate->Can.get(), StandinServer::kHealth - StandinServer::kRocketDamage - StandinServer::kElmosFireDamage);

  game::MalzemelerMenusuAc(*gm(), 2);
  ASSERT_TRUE(RunUntil([&] { return hotbar.malzemelerCanvas->activeSelf(); }));
  EXPECT_EQ(hotbar.malzemelerItemlerButon[2].TopMikatar->text, "Quantity: 4") << "the rockets left";
}

}  // namespace
}  // namespace standin
