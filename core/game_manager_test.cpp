/*
 * Drives the game manager through simulated frames and checks its labels, timers, overlays and
 * combat decisions. Apart from the start-up and no-ship tests, each test connects a ship first,
 * then sets the manager's public fields, runs frames of a chosen length and reads the result back.
 * Frame lengths are picked so that a threshold is just missed, met exactly or passed by a known
 * amount. The repair and attack tests put a recorder in the frame loop's call slots, so they check
 * when a call is made and not what combat does with it.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "core/player.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "net/network_client.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

class GameManagerTest : public testing::Test {
 protected:
  // The optional callback adjusts the player as part of connecting. EXPECT is used because the
  // ASSERT macros cannot appear in a function that returns a value; the reference returned is only
  // valid when the connection succeeded.
  Player& Connect(testkit::GameFixture::Prepare prepare = {}) {
    EXPECT_TRUE(game_.ConnectWithShip(std::move(prepare)));
    return *game_.gm().MyShip;
  }
  GameManager& gm() { return game_.gm(); }

  testkit::GameFixture game_;
};

// Runs without Connect, so it sees the state before a ship arrives, which the null MyShip at the
// end confirms. Codes 48 and 306 are the defaults that the binding table gives to Alpha0 and
// LeftControl.
TEST_F(GameManagerTest, CreationAndStartSetTheSharedState) {
  EXPECT_EQ(GameManager::gm.get(), &gm());
  EXPECT_EQ(gm().skillCollDownTime, (std::array<float, 8>{15, 10, 10, 6, 10, 4, 120, 20}));
  EXPECT_EQ(gm().isSkillCollDown, (std::array<bool, 8>{}));
  EXPECT_EQ(gm().hotbarneyapacakkeykod, (std::array<int, 10>{}));
  EXPECT_EQ(gm().Version, 14);
  EXPECT_EQ(gm().HaritaKac, 1);
  EXPECT_EQ(gm().oyuncununmenzili, 100);
  EXPECT_EQ(static_cast<int>(gm().hotbarkeykod[0]), 48);
  EXPECT_EQ(static_cast<int>(gm().stacktusukeykod), 306);
  EXPECT_TRUE(engine::Application::Settings().runInBackground);
  EXPECT_EQ(engine::Application::Settings().sleepTimeout, engine::SleepTimeout::NeverSleep);
  for (const auto& ui : gm().MobilUilar) EXPECT_TRUE(ui->activeSelf());
  EXPECT_EQ(gm().MyShip, nullptr);
}

// The first 59 frames add up to 0.99 s, so no text appears yet. The sixtieth brings the total to
// 1.05 s, and 60 / 1.05 = 57.1 shows as 57. The 0.05 s beyond the full second stays in the timer,
// while the frame count restarts at zero.
TEST_F(GameManagerTest, FrameRateCarriesTheExcessIntoTheNextSecond) {
  Connect();
  gm().fpsgosterMod = true;
  gm().time = 0;
  gm().framecount = 0;
  game_.RunFrames(59, 0.99 / 59);
  EXPECT_EQ(gm().Fpstext->text, "");
  game_.RunFrames(1, 0.06);
  EXPECT_EQ(gm().Fpstext->text, "57 FPS");
  EXPECT_NEAR(gm().time, 0.05f, 1e-5f);
  EXPECT_EQ(gm().framecount, 0);
}

// A round trip of 0.0625 s is 62.5 ms, a tie that goes to the even 62 where rounding half up would
// give 63. The fraction is exact in binary, so the tie is real. The ASSERT on the round trip makes
// sure the label is tested with that very value.
TEST_F(GameManagerTest, LatencyShowsTheRoundTripInMillisecondsRoundedToEven) {
  Connect();
  gm().fpsgosterMod = true;
  game_.world().AdvanceReal(net::NetworkClient::kPingInterval);
  game_.RunFrames(20, 0.0625);
  ASSERT_DOUBLE_EQ(net::NetworkClient::ForScene(game_.scene())->rtt(), 0.0625);
  EXPECT_EQ(gm().msText->text, "62 MS");
}

// With a cooldown of 1 s, a frame of 0.015 s lowers the fill by 0.015. The first frame goes from
// 0.045 to 0.03, still above the limit; the second would reach 0.015, which is below 0.02, so the
// fill becomes exactly zero and the flag clears.
TEST_F(GameManagerTest, CooldownOverlaySnapsToReadyAtTwoPercent) {
  Connect();
  engine::Image& overlay = *gm().skillCoolDownImage[2];
  gm().skillCollDownTime[2] = 1;
  gm().isSkillCollDown[2] = true;
  overlay.SetFillAmount(0.045f);
  game_.RunFrames(1, 0.015);
  EXPECT_NEAR(overlay.fillAmount(), 0.03f, 1e-6f);
  EXPECT_TRUE(gm().isSkillCollDown[2]);
  game_.RunFrames(1, 0.015);
  EXPECT_EQ(overlay.fillAmount(), 0);
  EXPECT_FALSE(gm().isSkillCollDown[2]);
}

// Half a second shows nothing. The next frame brings the timer to 1.25 s: "15" is shown, the
// counter drops to 14 and 0.25 s is kept. A further 0.75 s makes exactly 1 s, which already counts
// as a full second.
TEST_F(GameManagerTest, LogoutCountdownShowsTheValueBeforeLoweringIt) {
  Connect();
  gm().oyundancikmaistegigonderildi = true;
  gm().oyundancikmakalansure = 15;
  game_.RunFrames(1, 0.5);
  EXPECT_EQ(gm().OyundanCikmaSayacText->text, "");
  game_.RunFrames(1, 0.75);
  EXPECT_EQ(gm().OyundanCikmaSayacText->text, "15");
  EXPECT_EQ(gm().oyundancikmakalansure, 14);
  EXPECT_EQ(gm().oyundancikmatime, 0.25f);
  game_.RunFrames(1, 0.75);
  EXPECT_EQ(gm().OyundanCikmaSayacText->text, "14");
}

// Two seconds would be enough for both one-second timers to write their labels, so empty labels
// show that neither ran without a ship.
TEST_F(GameManagerTest, NothingNeedingTheShipRunsBeforeItArrives) {
  gm().fpsgosterMod = true;
  gm().oyundancikmaistegigonderildi = true;
  game_.RunFor(2.0);
  EXPECT_EQ(gm().Fpstext->text, "");
  EXPECT_EQ(gm().OyundanCikmaSayacText->text, "");
}

// The frame loop's combat callees, recorded in place of the combat: what the
// repair slot was told each frame, with the frame's game time, and how many
// times an attack was stopped.
struct CombatCalls {
  std::vector<std::pair<float, bool>> repair;
  int stops = 0;
  // Both callbacks capture the address of this recorder, so it must not be copied or moved, and it
  // has to outlive every frame run while they are installed.
  explicit CombatCalls(GameManager& gm) {
    gm.frameLoopCalls.repairReady = [this](GameManager& g, bool ready) {
      repair.emplace_back(g.scene().time().time(), ready);
    };
    gm.frameLoopCalls.stopAttack = [this](GameManager&) { ++stops; };
  }
};

TEST_F(GameManagerTest, RepairIsReadyFromFiveSecondsAfterTheLastHit) {
  Player& ship = Connect([](Player& p) {
    p.MaksCan = 100;
    p.Can = 50;
  });
  CombatCalls calls(gm());
  // Frames of a quarter second from a hit now: the twentieth comes exactly
  // 5 s after it (the sums are exact in single precision there).
  ship.SonHasarAlinanZamani = static_cast<float>(game_.scene().time().timeAsDouble() + 5) - 5;
  // Nineteen frames reach 4.75 s after the hit. The size check proves the slot was called once per
  // frame, so a missing call cannot pass for "not ready".
  game_.RunFrames(19, 0.25);
  ASSERT_EQ(calls.repair.size(), 19u);
  for (const auto& [at, ready] : calls.repair) EXPECT_FALSE(ready) << at - ship.SonHasarAlinanZamani << " s after";
  game_.RunFrames(1, 0.25);
  ASSERT_EQ(calls.repair.size(), 20u);
  EXPECT_TRUE(calls.repair.back().second) << "exactly 5 s after the hit";

  struct Case {
    const char* what;
    int can;
    bool repairing;
    // No value means the slot must not be called at all, which differs from being called with
    // false.
    std::optional<bool> told;
  };
  const Case cases[] = {
      {"damaged long after the hit", 50, false, true},
      {"full health is never ready", 100, false, false},
      {"nothing is said while repairing", 50, true, std::nullopt},
  };
  for (const Case& c : cases) {
    ship.Can.Set(c.can);
    ship.TamirBasladi = c.repairing;
    calls.repair.clear();
    game_.RunFrames(2);
    if (!c.told) {
      EXPECT_TRUE(calls.repair.empty()) << c.what;
    } else {
      ASSERT_EQ(calls.repair.size(), 2u) << c.what;
      EXPECT_EQ(calls.repair.back().second, *c.told) << c.what;
    }
  }
}

// With auto-attack off, the attack stops every frame without a target, once
// for each newly chosen target, and every frame the target is out of range.
TEST_F(GameManagerTest, StopAttackRule) {
  Connect();
  // With the ship at the origin, a target's position gives its distance directly. Both spawned
  // ships are exactly 100 away, the second because 60 and 80 are the sides of a right triangle
  // with hypotenuse 100, and that equals the starting range.
  ASSERT_EQ(gm().MyShip->transform().position(), engine::Vector3(0, 0, 0));
  Player* first = game_.SpawnOtherShip({100, 0, 0});
  Player* second = game_.SpawnOtherShip({0, 60, 80});
  ASSERT_TRUE(first && second);
  CombatCalls calls(gm());
  struct Step {
    const char* what;
    std::function<void()> change;
    int frames;
    int stops;
  };
  // The steps build on each other's state, so their order matters. At exactly the range the single
  // stop comes from the target being new; after the move back to 99 there is none, because the
  // target is the same one as before.
  const Step steps[] = {
      {"auto-attack on, no target", [&] { gm().otomatikSaldiriMod = true; }, 3, 0},
      {"auto-attack off, no target", [&] { gm().otomatikSaldiriMod = false; }, 3, 3},
      {"a target at exactly the range", [&] { gm().hedefgemi = &first->gameObject(); }, 3, 1},
      {"the target just out of range", [&] { first->transform().SetPosition({100.5f, 0, 0}); }, 3, 3},
      {"back in range", [&] { first->transform().SetPosition({99, 0, 0}); }, 3, 0},
      {"a new target in range", [&] { gm().hedefgemi = &second->gameObject(); }, 3, 1},
      {"auto-attack on, target out of range",
       [&] {
         gm().otomatikSaldiriMod = true;
         second->transform().SetPosition({0, 0, 101});
       },
       3, 0},
  };
  for (const Step& step : steps) {
    step.change();
    // Cleared after the change and before the frames, so each step counts only its own stops.
    calls.stops = 0;
    game_.RunFrames(step.frames);
    EXPECT_EQ(calls.stops, step.stops) << step.what;
  }
}

TEST_F(GameManagerTest, MobileHelpers) {
  Connect([](Player& p) { p.hangiGemi = 7; });
  EXPECT_EQ(gm().mobilOyuncuGemiResmi->sprite.name(), "gemi7");
  // An index of -1 and one equal to the list's size lie just outside the valid range, and both
  // must leave the picture from connecting in place.
  gm().GemimizDegisti(-1);
  gm().GemimizDegisti(static_cast<int>(gm().GemiResimleri.size()));
  EXPECT_EQ(gm().mobilOyuncuGemiResmi->sprite.name(), "gemi7");
  gm().GemimizDegisti(12);
  EXPECT_EQ(gm().mobilOyuncuGemiResmi->sprite.name(), "gemi12");

  auto* bar = game_.scene().CreateObject("Bar")->AddComponent<engine::RectTransform>();
  bar->SetAnchoredPosition({40, -20});
  gm().MobilMenuAcilanBarKonumSifirla(bar);
  EXPECT_EQ(bar->anchoredPosition(), engine::Vector2(0, 300));
  // A null bar must be accepted; the test passes here by not crashing.
  gm().MobilMenuAcilanBarKonumSifirla(nullptr);
}

}  // namespace
}  // namespace game
