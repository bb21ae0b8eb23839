#include "sailing/minimap.h"

#include "sailing/camera_control.h"
#include "sailing/map_layout.h"
#include "sailing/map_view.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

// The scene's minimap: 350 pixels wide in a frame of 370 in the bottom-right
// corner, standing for 2520 world units, so a pixel is 7.2 units.
constexpr engine::Vector2 kMinimapCentre{1920 - 185, 185};
constexpr float kUnitsPerPixel = 2520.0f / 350;

class MiniMapTest : public SailingTest {
 protected:
  KameraKontrol& control() { return *camera().GetComponent<KameraKontrol>(); }
  engine::Vector3 at() { return camera().transform().position(); }
  Player& OnMap(int map) {
    const engine::Vector2 origin = MapOrigin(map);
    Player& ship = Connect({origin.x + 1245, origin.y + 1245, 0}, map);
    Follow(ship);
    return ship;
  }
  // Follows the ship from right above it, so that the camera stands still.
  void Follow(Player& ship) {
    const engine::Vector3 p = ship.transform().position();
    camera().transform().SetPosition({p.x, p.y, -10});
    gm().GetComponent<MapView>()->FollowShip(ship);
    game_.RunFrames(1);
  }
  void Point(engine::Vector2 screen) {
    game_.input().MoveMouse(screen);
    game_.RunFrames(1);
  }
  void Press(engine::Vector2 screen) {
    Point(screen);
    game_.input().PressMouseButton(0);
    game_.RunFrames(1);
  }
  void Release() {
    game_.input().ReleaseMouseButton(0);
    game_.RunFrames(1);
  }
  void ExpectDetached() {
    EXPECT_FALSE(control().FollowingTarget());
    EXPECT_EQ(camera().transform().parent(), nullptr);
    EXPECT_TRUE(gm().EkranKaydirmali);
    EXPECT_TRUE(gm().GetComponent<MapView>()->ortalaButonMobil->activeSelf());
  }
};

struct PressCase {
  int map;
  engine::Vector2 offset;  // pixels from the minimap's middle
  engine::Vector2 expected;
};

class MiniMapPressTest : public MiniMapTest, public testing::WithParamInterface<PressCase> {};

TEST_P(MiniMapPressTest, APressPutsTheCameraOverThePointItStandsFor) {
  const PressCase& c = GetParam();
  OnMap(c.map);
  Press(kMinimapCentre + c.offset);
  Release();
  EXPECT_NEAR(at().x, c.expected.x, 0.01);
  EXPECT_NEAR(at().y, c.expected.y, 0.01);
  EXPECT_EQ(at().z, -10);
  ExpectDetached();
}

INSTANTIATE_TEST_SUITE_P(Maps, MiniMapPressTest,
                         testing::Values(PressCase{7, {0, 0}, {13245, 7245}},
                                         PressCase{7, {35, -20}, {13245 + 35 * kUnitsPerPixel, 7245 - 20 * kUnitsPerPixel}},
                                         PressCase{4, {0, 0}, {19245, 1245}},
                                         PressCase{18, {10, 10}, {7245 + 72, 25245 + 72}},
                                         PressCase{52, {0, 0}, {31245, 1245}},
                                         PressCase{1, {-174, 0}, {-75 + 50 * 16.0f / 9, 1245}}));

TEST_F(MiniMapTest, ADragKeepsMovingTheCamera) {
  OnMap(7);
  Press(kMinimapCentre);
  Point(kMinimapCentre + engine::Vector2{20, 0});
  Point(kMinimapCentre + engine::Vector2{40, 0});
  EXPECT_NEAR(at().x, 13245 + 40 * kUnitsPerPixel, 0.01);
  Release();
}

// After the pointer has once left the minimap, presses move the camera again
// only once it is back, and on a bonus room not even then; they still free it.
TEST_F(MiniMapTest, APressAfterThePointerLeftTheMinimap) {
  struct Case {
    int map;
    bool moves;
  };
  const Case cases[] = {{7, true}, {110, false}};
  Player& ship = OnMap(7);
  for (const Case& c : cases) {
    SCOPED_TRACE("map " + std::to_string(c.map));
    game_.OnServer(ship)->harita.Set(static_cast<uint8_t>(c.map));
    game_.RunFrames(2);
    Follow(ship);
    gm().EkranKaydirmali = false;
    Point(kMinimapCentre);
    Point({900, 500});
    const engine::Vector3 before = at();
    Press(kMinimapCentre + engine::Vector2{30, 30});
    Release();
    const bool moved = !(at() == before);
    EXPECT_EQ(moved, c.moves);
    ExpectDetached();
    Point({900, 500});
  }
}

}  // namespace
}  // namespace game
