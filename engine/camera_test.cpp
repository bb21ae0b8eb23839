/*
 * Checks the camera's point conversions, ray, size overrides and choice of main camera against
 * numbers worked out by hand. The fixture builds cameras in a test world and can feed it a screen
 * size; points are compared within a tolerance, as the conversions run in float.
 */
#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "testing/world.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const std::string& name, Vector3 at, float size) {
    GameObject* o = world.scene().CreateObject(name);
    o->transform().SetPosition(at);
    auto* camera = o->AddComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
  }
  // Declared before feed, which is built from this world's input and so needs it to exist first.
  testkit::World world;
  InputFeeder feed{world.scene().input()};
};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheEdgesOfTheView) {
  feed.SetScreenSize(800, 600);
  Camera* camera = MakeCamera("cam", {100, 50, -10}, 30);
  EXPECT_FLOAT_EQ(camera->aspect(), 800.0f / 600.0f);
  ExpectNear(camera->ScreenToWorldPoint({400, 300, 10}), {100, 50, 0});
  // Half height 30 and aspect 4/3 give half width 40, so the corners lie 40 and 30 from the
  // camera; the screen z adds to the camera's -10.
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {100 - 40, 50 - 30, 0});
  ExpectNear(camera->ScreenToWorldPoint({800, 600, 0}), {100 + 40, 50 + 30, -10});
  ExpectNear(camera->WorldToScreenPoint({140, 80, 5}), {800, 600, 15});
}

// Whatever the camera's place, size, roll and screen, a point goes to the
// screen and back unchanged.
TEST_F(CameraTest, ScreenToWorldAndBackRoundTrip) {
  struct Case {
    const char* what;
    Vector3 position;
    float size;
    float roll;
    int width, height;
    Vector3 world;
  };
  const Case cases[] = {
      {"centred", {0, 0, -10}, 5, 0, 1920, 1080, {1.5f, -2.25f, 0}},
      {"far out on a map", {13245, 7247.5f, -10}, 100, 0, 1280, 720, {13300, 7200, 0}},
      {"portrait screen", {-40, 25, -10}, 12, 0, 720, 1280, {-45, 30, 3}},
      {"rolled camera", {10, 10, -10}, 8, 30, 1024, 768, {14, 7, 0}},
      {"outside the view", {0, 0, -10}, 5, 0, 800, 600, {100, -100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    feed.SetScreenSize(c.width, c.height);
    Camera* camera = MakeCamera(c.what, c.position, c.size);
    camera->transform().SetEulerZ(c.roll);
    // Points off the screen are not clamped: in the last case x = 100 is 15 half widths from the
    // centre, which gives pixel (15 + 1) / 2 * 800 = 6400.
    const Vector3 screen = camera->WorldToScreenPoint(c.world);
    // Near 13245 neighbouring floats lie about 0.001 apart, so the default tolerance would leave
    // no room for rounding.
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 0.02f);
  }
}

TEST_F(CameraTest, RolledCameraTurnsTheScreenAxes) {
  feed.SetScreenSize(1000, 1000);
  Camera* camera = MakeCamera("cam", {0, 0, -10}, 10);
  // On a square screen the aspect is 1, so the right edge is view offset (10, 0), which a quarter
  // turn makes (0, 10).
  camera->transform().SetEulerZ(90);
  // The right edge of the screen now looks along +y.
  ExpectNear(camera->ScreenToWorldPoint({1000, 500, 10}), {0, 10, 0});
}

TEST_F(CameraTest, RayStartsOnTheNearPlaneAndLooksIntoTheView) {
  feed.SetScreenSize(800, 600);
  Camera* camera = MakeCamera("cam", {0, 0, -10}, 30);
  camera->nearClipPlane = 1;
  // The z of 0 passed here has no effect: the origin's z is -10 + nearClipPlane = -9.
  const Ray ray = camera->ScreenPointToRay({400, 300, 0});
  ExpectNear(ray.origin, {0, 0, -9});
  ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, TargetSizeAndAspectOverrideTheScreen) {
  LogCapture log;
  Camera* camera = MakeCamera("minimap", {0, 0, -10}, 10);
  camera->SetTargetSize(200, 100);
  EXPECT_EQ(camera->pixelWidth(), 200);
  EXPECT_FLOAT_EQ(camera->aspect(), 2);
  camera->SetAspect(1);
  // The set aspect of 1 wins over the target's 2, so the half width is 10, not 20.
  ExpectNear(camera->ScreenToWorldPoint({200, 100, 0}), {10, 10, -10});
  camera->SetAspect(-1);
  camera->SetTargetSize(0, 5);
  EXPECT_FLOAT_EQ(camera->aspect(), 1);
  EXPECT_EQ(camera->pixelWidth(), 200);
  // One warning for each refused call above; both left the earlier values in place.
  EXPECT_EQ(log.Lines().size(), 2u);
  camera->ClearTargetSize();
  camera->ResetAspect();
  EXPECT_EQ(camera->pixelWidth(), 1920);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(world.scene()), nullptr);
  Camera* untagged = MakeCamera("minimap", {}, 5);
  // The two cameras to be skipped are created before main, so a search that ignored their state
  // could not pass by luck.
  Camera* hidden = MakeCamera("hidden", {}, 5);
  Camera* off = MakeCamera("off", {}, 5);
  Camera* main = MakeCamera("main", {}, 5);
  for (Camera* c : {hidden, off, main}) c->gameObject().SetTag("MainCamera");
  hidden->gameObject().SetActive(false);
  off->SetEnabled(false);
  EXPECT_EQ(Camera::Main(world.scene()), main);
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(world.scene()), nullptr);
  (void)untagged;
}

}  // namespace
}  // namespace engine
