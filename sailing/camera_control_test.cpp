/*
 * Checks the camera controller from its pure height curve up to whole frames in a running scene.
 * The limit and joystick tests call the controller and read the position at once, while the key
 * and follow tests run frames so that LateUpdate does the work. Most scene tests first put the
 * camera at (1000, 1000), far enough from the edges that the limits do not hide the movement being
 * measured.
 */
#include "sailing/camera_control.h"

#include "core/neighbour_calls.h"
#include "economy/chat_controller.h"
#include "engine/input.h"
#include "engine/ui_rect_transform.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

TEST(ExtraHeightCurve, LinearBetweenItsPointsAndFlatBeyondThem) {
  struct Case {
    float height, value;
  };
  // Three rows are midpoints of a segment and so expect the mean of its two values: 120 gives
  // 14.25, 960 gives (9.75 + 6.75) / 2 = 8.25, and 11652.5 gives (3 + 0) / 2 = 1.5.
  const Case cases[] = {{0, 14.75f},   {80, 14.75f}, {120, 14.25f}, {160, 13.75f}, {960, 8.25f},
                        {4740, 3},     {11652.5f, 1.5f}, {18565, 0}, {40000, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(KameraKontrol::CalculateValue(c.height), c.value) << c.height;
}

// On map 1 the camera may show [-75, 2565] by [-70, 2570]; at the scene's
// orthographic size of 50 and 16:9 the view is 88.9 units wide each side.
class CameraControlTest : public SailingTest {
 protected:
  KameraKontrol& control() { return *camera().GetComponent<KameraKontrol>(); }
  engine::Vector3 at() { return camera().transform().position(); }
  // Presses or releases the whole set together, so a case with two keys has both down in the same
  // frame.
  void Hold(const std::vector<engine::KeyCode>& keys, bool down) {
    for (engine::KeyCode key : keys) down ? game_.input().PressKey(key) : game_.input().ReleaseKey(key);
  }
};

TEST_F(CameraControlTest, TheViewStaysInsideTheMapFrame) {
  struct Case {
    const char* what;
    float uiHeight;
    float size;
    engine::Vector3 to;
    engine::Vector3 expected;
  };
  const float halfWidth50 = 50 * 16.0f / 9;
  // The centre stops half a view from each edge. At size 50 the bottom is -70 + 50 = -20 and the
  // right is 2565 - 88.9 = 2476.1; at size 100 the top is 2570 - 100 = 2470 plus the extra. At
  // size 1600 the half width of 2844.4 exceeds the map, so the lower bounds win on both axes.
  const Case cases[] = {
      {"inside", 1080, 50, {1000, 1000, -10}, {1000, 1000, -10}},
      {"below and left", 1080, 50, {-1000, -1000, -10}, {-75 + halfWidth50, -20, -10}},
      {"right", 1080, 50, {5000, 1000, -10}, {2565 - halfWidth50, 1000, -10}},
      {"low interface: 14.75 of a size of 100 above the top", 80, 100, {1000, 5000, -10}, {1000, 2470 + 14.75f, -10}},
      {"even lower", 40, 100, {1000, 5000, -10}, {1000, 2470 + 14.75f, -10}},
      {"a height of 960", 960, 100, {1000, 5000, -10}, {1000, 2470 + 8.25f, -10}},
      {"tall interface: no room above", 18565, 100, {1000, 5000, -10}, {1000, 2470, -10}},
      {"a view wider than the map sits at its left edge", 1080, 1600, {1000, 1000, -10},
       {-75 + 1600 * 16.0f / 9, -70 + 1600, -10}},
  };
  Connect({1245, 1245, 0});
  engine::GameObject* rect = game_.scene().CreateObject("UiRect");
  auto& ui = *rect->AddComponent<engine::RectTransform>();
  // Gives the controller a rectangle that the test can resize; its height selects the point on the
  // extra-height curve.
  control().uiRect = &ui;
  for (const Case& c : cases) {
    ui.SetSizeDelta({100, c.uiHeight});
    camera().orthographicSize = c.size;
    // Called after the height and size are set, because this call notices the changes, renews the
    // cached values and clamps, all without a frame.
    control().DisardanHareketEttir(c.to);
    EXPECT_NEAR(at().x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(at().y, c.expected.y, 1e-3) << c.what;
    EXPECT_EQ(at().z, -10) << c.what;
  }
}

TEST_F(CameraControlTest, MovementKeysPanAFreeCamera) {
  struct Case {
    const char* what;
    std::vector<engine::KeyCode> keys;
    bool chatting;
    int x, y;
  };
  using engine::KeyCode;
  // The rows with opposing keys fix the precedence: up beats down and right beats left, whether
  // the key is a bound letter or an arrow.
  const Case cases[] = {
      {"up arrow", {KeyCode::UpArrow}, false, 0, 1},
      {"up and down together go up", {KeyCode::UpArrow, KeyCode::DownArrow}, false, 0, 1},
      {"the bound down key", {KeyCode::S}, false, 0, -1},
      {"right wins over left", {KeyCode::A, KeyCode::RightArrow}, false, 1, 0},
      {"the bound left key", {KeyCode::A}, false, -1, 0},
      {"a diagonal", {KeyCode::W, KeyCode::D}, false, 1, 1},
      {"typing in the chat", {KeyCode::W}, true, 0, 0},
      {"a key that is no movement key", {KeyCode::Q}, false, 0, 0},
  };
  Connect({1245, 1245, 0});
  engine::GameObject* chat = game_.scene().CreateObject("Chat");
  auto& controller = *chat->AddComponent<ChatController>();
  gm().Chat = chat;
  // The default speed of 500 units per second over one frame of 1/60 second, about 8.33 units.
  const float step = 500.0f / 60;
  for (const Case& c : cases) {
    controller.isInputActive = c.chatting;
    // Every case starts again from the same point, so the expected position is one step from 1000
    // and does not add up over the cases.
    control().DisardanHareketEttir({1000, 1000, -10});
    Hold(c.keys, true);
    game_.RunFrames(1);
    Hold(c.keys, false);
    EXPECT_NEAR(at().x, 1000 + step * c.x, 1e-3) << c.what;
    EXPECT_NEAR(at().y, 1000 + step * c.y, 1e-3) << c.what;
    // One frame with no key held separates this case from the next.
    game_.RunFrames(1);
  }
}

// Checks the first step exactly and the long run loosely, because easing covers a share of the
// remaining way and only approaches the goal.
TEST_F(CameraControlTest, AFollowedShipDrawsTheCameraByAShareOfTheWay) {
  Player& ship = Connect({1245, 1245, 0});
  control().DisardanHareketEttir({1000, 1000, -10});
  control().SetTarget(&ship.transform());
  game_.RunFrames(1);
  // A share of the frame time times the following speed, 1/60 * 3.
  EXPECT_NEAR(at().x, 1000 + 245 * 0.05f, 1e-3);
  // The way to go is 245 on each axis and the share is 0.05, so the first frame moves the camera
  // 12.25 units, to 1012.25.
  EXPECT_NEAR(at().y, 1000 + 245 * 0.05f, 1e-3);
  EXPECT_EQ(at().z, -10) << "the goal keeps the camera's own z";
  // Each frame leaves 95 percent of the distance, so after 300 more frames far less than the
  // allowed 0.01 remains.
  game_.RunFor(5);
  EXPECT_NEAR(at().x, 1245, 0.01);
}

// The hand-off has two effects, each checked: the controller gets the ship as its target, and the
// camera's transform becomes a child of the ship.
TEST_F(CameraControlTest, TheSignInsHandOffFollowsTheShip) {
  Player& ship = Connect({1245, 1245, 0});
  KameraGemiyiTakipEtsin(camera().gameObject(), ship);
  EXPECT_EQ(control().targetFollow.get(), &ship.transform());
  EXPECT_EQ(camera().transform().parent(), &ship.transform());
}

TEST_F(CameraControlTest, TheJoystickPansAlongTheScreensAxes) {
  struct Case {
    float roll;
    engine::Vector3 move;
  };
  const float step = 500.0f / 60;
  // A full push to the right at three rolls: unturned it moves along world x, at 90 degrees along
  // world y, and at 180 degrees backwards along x.
  const Case cases[] = {{0, {step, 0, 0}}, {90, {0, step, 0}}, {180, {-step, 0, 0}}};
  Connect({1245, 1245, 0});
  for (const Case& c : cases) {
    camera().transform().SetEulerZ(c.roll);
    control().DisardanHareketEttir({1000, 1000, -10});
    // Read without running a frame, so the position shows the joystick's step alone, before the
    // limits or any key pan.
    control().JoystickHareket(1, 0);
    EXPECT_NEAR(at().x, 1000 + c.move.x, 1e-3) << c.roll;
    EXPECT_NEAR(at().y, 1000 + c.move.y, 1e-3) << c.roll;
  }
}

}  // namespace
}  // namespace game
