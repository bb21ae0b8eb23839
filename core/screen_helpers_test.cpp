/*
 * Drives the screen helpers and the draggable panel inside a full game fixture, advancing game
 * time by whole frames and reading the result from the controls themselves. Timed tests step to
 * just before and just after the expected moment; the drag test feeds mouse input frame by frame.
 */
#include "core/screen_helpers.h"

#include <gtest/gtest.h>

#include "core/drag_drop_menu.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_selectable.h"
#include "scene/builder.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

class ScreenHelpersTest : public testing::Test {
 protected:
  ScreenHelpers& helpers() { return *game_.gm().GetComponent<ScreenHelpers>(); }
  // The running number gives each button a name of its own under the shared canvas.
  engine::Button& NewButton() {
    SceneBuilder b(game_.scene());
    return b.Ui<engine::Button>("Buton" + std::to_string(made_++), *game_.gm().oyunicicanvas);
  }
  testkit::GameFixture game_;
  int made_ = 0;
};

TEST_F(ScreenHelpersTest, ButtonsStayBlockedForTheirTimeInGameTime) {
  struct Case {
    const char* what;
    std::function<void(engine::Button&)> press;
    double blocked;
  };
  const Case cases[] = {
      {"half a second", [&](engine::Button& b) { helpers().ButonOzelligiKapatAc(&b); }, 0.5},
      {"fifty milliseconds", [&](engine::Button& b) { helpers().ButonOzelligiKapatAcBesMilisaniye(&b); }, 0.05},
      {"the time set before",
       [&](engine::Button& b) {
         helpers().ButonKacSaniyeKapaliKalacak(2);
         helpers().ButonOzelligiSaniyeBelirleKapatAc(&b);
         // Shortening the time after the press must not touch the wait already running, so this
         // case still expects 2 s.
         helpers().ButonKacSaniyeKapaliKalacak(0.1f);
       },
       2.0},
  };
  for (const Case& c : cases) {
    engine::Button& button = NewButton();
    c.press(button);
    EXPECT_FALSE(button.interactable) << c.what;
    // One frame ends 0.01 s before the wait is over and the next 0.01 s after it: for 0.5 s that
    // is 0.49 and then 0.51.
    game_.RunFrames(1, c.blocked - 0.01);
    EXPECT_FALSE(button.interactable) << c.what;
    game_.RunFrames(1, 0.02);
    EXPECT_TRUE(button.interactable) << c.what;
  }
}

TEST_F(ScreenHelpersTest, TwoPressesStartTwoWaitsAndTheFirstToEndFreesTheButton) {
  engine::Button& button = NewButton();
  helpers().ButonKacSaniyeKapaliKalacak(1);
  helpers().ButonOzelligiSaniyeBelirleKapatAc(&button);
  game_.RunFrames(1, 0.4);
  helpers().ButonOzelligiKapatAc(&button);
  // The first wait would end at 1.0 s and the second at 0.4 + 0.5 = 0.9 s. This frame reaches 0.92
  // s, when only the second is over.
  game_.RunFrames(1, 0.52);
  EXPECT_TRUE(button.interactable) << "the 0.5 s wait ended first";
}

TEST_F(ScreenHelpersTest, GreyLevelsAndToggles) {
  SceneBuilder b(game_.scene());
  auto& image = b.Ui<engine::Image>("Renk", *game_.gm().oyunicicanvas);
  helpers().RenkDegistirmeDegerAta(2);
  helpers().ButonRenginiDegistir(&image);
  EXPECT_EQ(image.color, engine::Color(59 / 255.0f, 59 / 255.0f, 59 / 255.0f, 0.5f));
  // Neither 7 nor -1 is an index into the four greys, so both calls must leave the chosen colour
  // alone.
  helpers().RenkDegistirmeDegerAta(7);
  helpers().RenkDegistirmeDegerAta(-1);
  helpers().RenkDegistirmeDegerAta(1);
  helpers().ButonRenginiDegistir(&image);
  EXPECT_EQ(image.color, engine::Color(141 / 255.0f, 141 / 255.0f, 141 / 255.0f, 1));

  engine::GameObject& panel = image.gameObject();
  helpers().ObjeyiAcKapat(&panel);
  EXPECT_FALSE(panel.activeSelf());
  helpers().ObjeyiAcKapat(&panel);
  EXPECT_TRUE(panel.activeSelf());
  // A null object must simply be ignored.
  helpers().ObjeyiAcKapat(nullptr);
}

TEST_F(ScreenHelpersTest, CameraClipIsLoggedThenAdjusted) {
  engine::Camera& camera = *game_.gm().maincamera;
  Logbook& logbook = *game_.gm().GetComponent<Logbook>();
  camera.nearClipPlane = 0.3f;
  helpers().OyuncununKameraAcisiniYazdirDuzenle(1);
  // The text is the value from before the step, 0.3, while the camera is already at 1.3.
  EXPECT_EQ(logbook.SonOlaylarText->text, "0.3");
  EXPECT_FLOAT_EQ(camera.nearClipPlane, 1.3f);
  helpers().OyuncununKameraAcisiniYazdirDuzenle(2);
  EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.3f);
  // An unknown mode leaves the plane alone but still writes to the logbook, which is why the count
  // below is 4 and not 3.
  helpers().OyuncununKameraAcisiniYazdirDuzenle(9);
  EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.3f);
  helpers().OyuncununKameraAcisiniYazdirDuzenle(0);
  EXPECT_EQ(camera.nearClipPlane, 1);
  EXPECT_EQ(logbook.sonOlaySayac, 4);
}

TEST_F(ScreenHelpersTest, ADraggedPanelFollowsThePointerInCanvasUnits) {
  SceneBuilder b(game_.scene());
  engine::Canvas& canvas = *game_.gm().oyunicicanvas->GetComponent<engine::Canvas>();
  // With this scale one canvas unit covers two screen pixels, so pointer travel must be halved to
  // give the panel's travel.
  canvas.SetScaleFactor(2);
  auto& panel = b.Placed(b.Ui<engine::Image>("Surukle", canvas.gameObject()), {0, 0}, {200, 200});
  b.Add<DragDropMenu>(panel.gameObject()).canvas = &canvas;
  game_.RunFrames(1);
  // The panel's middle is the screen's.
  const engine::Vector2 start{960, 540};
  game_.input().MoveMouse(start);
  game_.input().PressMouseButton(0);
  game_.RunFrames(1);
  for (int step = 1; step <= 4; ++step) {
    // Each position is measured from the start, not from the last step, so the four frames end at
    // 4 * 15 = 60 right and 4 * 10 = 40 down.
    game_.input().MoveMouse(start + engine::Vector2(15.0f * static_cast<float>(step), -10.0f * static_cast<float>(step)));
    game_.RunFrames(1);
  }
  game_.input().ReleaseMouseButton(0);
  game_.RunFrames(1);
  EXPECT_EQ(panel.rectTransform()->anchoredPosition(), engine::Vector2(30, -20)) << "the pointer's (60, -40) at scale 2";
}

}  // namespace
}  // namespace game
