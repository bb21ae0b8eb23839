#include "core/game_manager.h"

#include <gtest/gtest.h>

#include "core/player.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "net/network_client.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

class GameManagerTest : public testing::Test {
 protected:
  Player& Connect(testkit::GameFixture::Prepare prepare = {}) {
    EXPECT_TRUE(game_.ConnectWithShip(std::move(prepare)));
    return *game_.gm().MyShip;
  }
  GameManager& gm() { return game_.gm(); }

  testkit::GameFixture game_;
};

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

TEST_F(GameManagerTest, LatencyShowsTheRoundTripInMillisecondsRoundedToEven) {
  Connect();
  gm().fpsgosterMod = true;
  game_.world().AdvanceReal(net::NetworkClient::kPingInterval);
  game_.RunFrames(20, 0.0625);
  ASSERT_DOUBLE_EQ(net::NetworkClient::ForScene(game_.scene())->rtt(), 0.0625);
  EXPECT_EQ(gm().msText->text, "62 MS");
}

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

TEST_F(GameManagerTest, NothingNeedingTheShipRunsBeforeItArrives) {
  gm().fpsgosterMod = true;
  gm().oyundancikmaistegigonderildi = true;
  game_.RunFor(2.0);
  EXPECT_EQ(gm().Fpstext->text, "");
  EXPECT_EQ(gm().OyundanCikmaSayacText->text, "");
}

TEST_F(GameManagerTest, MobileHelpers) {
  Connect([](Player& p) { p.hangiGemi = 7; });
  EXPECT_EQ(gm().mobilOyuncuGemiResmi->sprite.name(), "gemi7");
  gm().GemimizDegisti(-1);
  gm().GemimizDegisti(static_cast<int>(gm().GemiResimleri.size()));
  EXPECT_EQ(gm().mobilOyuncuGemiResmi->sprite.name(), "gemi7");
  gm().GemimizDegisti(12);
  EXPECT_EQ(gm().mobilOyuncuGemiResmi->sprite.name(), "gemi12");

  auto* bar = game_.scene().CreateObject("Bar")->AddComponent<engine::RectTransform>();
  bar->SetAnchoredPosition({40, -20});
  gm().MobilMenuAcilanBarKonumSifirla(bar);
  EXPECT_EQ(bar->anchoredPosition(), engine::Vector2(0, 300));
  gm().MobilMenuAcilanBarKonumSifirla(nullptr);
}

}  // namespace
}  // namespace game
