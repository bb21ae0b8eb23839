/*
 * Drives the joystick with simulated mouse input in a connected game and checks the direction, the
 * handle and the camera. The fixture finds the joystick and its centre, and Drag leaves the button
 * held so that a test can inspect the state before calling Release.
 */
#include "settings/joystick_controller.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "sailing/camera_control.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

class JoystickTest : public ::testing::Test {
 protected:
  JoystickTest() {
    EXPECT_TRUE(game.ConnectWithShip([](Player& p) { p.oyuncuadi = "Kaptan"; }));
    stick = game.scene().FindObjectsOfType<JoystickController>().at(0);
    engine::Vector3 at = stick->transform().position();
    centre = {at.x, at.y};
  }
  // Press and movement get a frame each, so the joystick sees a press at the centre first and then
  // the drag.
  void Drag(engine::Vector2 offset) {
    game.input().MoveMouse(centre);
    game.input().PressMouseButton(0);
    game.RunFrames(1);
    game.input().MoveMouse(centre + offset);
    game.RunFrames(1);
  }
  void Release() {
    game.input().ReleaseMouseButton(0);
    game.RunFrames(1);
  }
  engine::Vector2 Handle() { return stick->joystickHandle->anchoredPosition(); }

  testkit::GameFixture game;
  JoystickController* stick = nullptr;
  engine::Vector2 centre;
};

TEST_F(JoystickTest, DraggingPastTheRimGivesAUnitDirectionAndTheHandleStopsThere) {
  // The expected handle position of 100 is half the joystick's width of 200, so an offset of 200
  // gives 2 before it is cut to 1.
  Drag({200, 0});
  EXPECT_TRUE(stick->kameraHareketEtsinmi);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);
  EXPECT_EQ(Handle(), (engine::Vector2{100, 0}));
  Release();
  EXPECT_FALSE(stick->kameraHareketEtsinmi);
  EXPECT_EQ(stick->inputVector, (engine::Vector2{}));
  EXPECT_EQ(Handle(), (engine::Vector2{}));
}

TEST_F(JoystickTest, InsideTheRimTheDirectionFollowsThePointer) {
  Drag({50, -25});
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick->Vertical(), -0.25f);
  EXPECT_EQ(Handle(), (engine::Vector2{50, -25}));
}

TEST_F(JoystickTest, APressFreesTheCameraAndTakesTheStoredSpeed) {
  GameManager& gm = game.gm();
  auto* controller = gm.maincamera->GetComponent<KameraKontrol>();
  // Gives the camera a target first, so that the null check below proves that the press cleared
  // it.
  controller->targetFollow = &gm.MyShip->transform();
  // Must precede Drag, because the speed is read at the press.
  game.prefs().SetInt("joystick", 50);
  Drag({0, 100});
  EXPECT_FLOAT_EQ(stick->joystickhizi, 2);
  EXPECT_TRUE(gm.EkranKaydirmali);
  EXPECT_EQ(controller->targetFollow, nullptr);
  EXPECT_EQ(gm.maincamera->transform().parent(), nullptr);
}

}  // namespace
}  // namespace game
