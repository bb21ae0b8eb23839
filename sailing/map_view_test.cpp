/*
 * Runs the map view in a connected game and reads the results off the scene's own objects. Map
 * changes are made on the server's copy of the ship, so the tests cover the path from there to the
 * local view as well as the view's arithmetic. The other tests check that another ship's map is
 * ignored, that the slider drives the camera, and that the centre toggle works both ways.
 */
#include "sailing/map_view.h"

#include "engine/ui_graphics.h"
#include "engine/ui_slider.h"
#include "sailing/camera_control.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

struct Frame {
  float left, right, bottom, top;
};

class MapViewTest : public SailingTest {
 protected:
  MapView& view() { return *gm().GetComponent<MapView>(); }
  KameraKontrol& control() { return *camera().GetComponent<KameraKontrol>(); }
  Frame Limits() { return {control().limitAltX, control().limitX, control().limitAltY, control().limitY}; }
  // The view is not called directly: the server's value changes, and two frames are run for it to
  // take effect.
  void Enter(Player& ship, int map) {
    game_.OnServer(ship)->harita.Set(static_cast<uint8_t>(map));
    game_.RunFrames(2);
  }
  // Returns the index of the one active marker, -1 for none and -2 for several, so a marker left
  // on from an earlier map fails the comparison.
  int ShownMarker() {
    int shown = -1;
    for (size_t i = 0; i < view().MiniMapGemiResmi.size(); ++i) {
      if (view().MiniMapGemiResmi[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }
};

// Applied in order: maps 21-50 and 54-100 keep part of what came before.
TEST_F(MapViewTest, EachMapSetsItsFrameLabelPictureAndMarker) {
  struct Case {
    int map;
    std::string label;
    Frame limits;
    engine::Vector2 minimap;
    float minimapSize;
    std::string picture;
    int marker;  // -1: none shown
  };
  // Map 25 keeps the limits and picture of map 7 and changes only the label and marker. Map 60
  // keeps the label "PVP" from 52 but moves to the frame of 51. Map 52 after 110 shows the minimap
  // going back from 480 to 1260, and 200 takes the place of room 101.
  const Case cases[] = {
      {7, "(4 / 1)", {11925, 14565, 5930, 8570}, {13245, 7247.5f}, 1260, "harita7", 6},
      {25, "(13 / 1)", {11925, 14565, 5930, 8570}, {13245, 7247.5f}, 1260, "harita7", -1},
      {110, "Bonus", {26050, 26950, 10050, 10950}, {26500, 10500}, 480, "bonusharita", -1},
      {52, "PVP", {29925, 32565, -70, 2570}, {31245, 1247.5f}, 1260, "raidharita", -1},
      {60, "PVP", {23925, 26565, -70, 2570}, {25245, 1247.5f}, 1260, "raidharita", -1},
      {53, "S&B", {35925, 38565, -70, 2570}, {37245, 1247.5f}, 1260, "skullharita", -1},
      {51, "PVE", {23925, 26565, -70, 2570}, {25245, 1247.5f}, 1260, "raidharita", -1},
      {2, "(1 / 2)", {5925, 8565, -70, 2570}, {7245, 1247.5f}, 1260, "harita2", 1},
      {200, "Bonus", {24050, 24950, 6050, 6950}, {24500, 6500}, 480, "bonusharita", -1},
      {20, "(10 / 2)", {17925, 20565, 23930, 26570}, {19245, 25247.5f}, 1260, "harita20", 19},
  };
  // One ship goes through all the cases, because a fresh one for each would hide what is carried
  // over.
  Player& ship = Connect({1245, 1245, 0});
  for (const Case& c : cases) {
    Enter(ship, c.map);
    SCOPED_TRACE("map " + std::to_string(c.map));
    EXPECT_EQ(gm().HaritaKac, c.map);
    EXPECT_EQ(view().kordinatText->text, c.label);
    const Frame f = Limits();
    // Frame has no equality operator, so its four numbers are compared as vectors.
    EXPECT_EQ(std::vector<float>({f.left, f.right, f.bottom, f.top}),
              std::vector<float>({c.limits.left, c.limits.right, c.limits.bottom, c.limits.top}));
    const engine::Vector3 lens = view().MiniMapKamera->transform().position();
    EXPECT_EQ(lens, engine::Vector3(c.minimap.x, c.minimap.y, -10)) << "the minimap camera keeps its own z";
    EXPECT_EQ(gm().SisObjesi->transform().position(), engine::Vector3(c.minimap.x, c.minimap.y, 0));
    EXPECT_EQ(view().MiniMapKamera->orthographicSize, c.minimapSize);
    EXPECT_EQ(view().HaritaResimObjesiRawImage->texture, engine::Texture(c.picture));
    EXPECT_EQ(ShownMarker(), c.marker);
  }
}

TEST_F(MapViewTest, AnotherShipsMapLeavesTheViewAlone) {
  Connect({1245, 1245, 0});
  // The other ship also starts on map 1, so its move to map 9 is the only change that could
  // disturb the view.
  Player* other = game_.SpawnOtherShip({1300, 1300, 0}, [](Player& p) { p.harita.Set(1); });
  ASSERT_NE(other, nullptr);
  Enter(*other, 9);
  EXPECT_EQ(gm().HaritaKac, 1);
  EXPECT_EQ(view().kordinatText->text, "(1 / 1)");
  // Map 1 starts at x = 0, and the left limit lies 75 units before it.
  EXPECT_EQ(Limits().left, -75);
}

TEST_F(MapViewTest, TheZoomSliderSetsTheViewAndItsFrame) {
  struct Case {
    float slider;
    float size;
    engine::Vector3 frame;
  };
  // The scene's slider stops short of 1, where the camera would show nothing.
  const Case cases[] = {
      {0.25f, 75, {266.25f, 150, 1}}, {0, 100, {355, 200, 1}}, {0.5f, 50, {177.5f, 100, 1}}, {1, 20, {71, 40, 1}}};
  Connect({1245, 1245, 0});
  for (const Case& c : cases) {
    // Setting the value must be enough: KameraUzaklikAyarla is not called here, so the slider's
    // wiring is tested too. The case of 1 ends at size 20, which is what a slider held at 0.8
    // gives: 100 - 80.
    view().KameraUzaklikSlider->SetValue(c.slider);
    EXPECT_EQ(camera().orthographicSize, c.size) << c.slider;
    EXPECT_EQ(view().HaritaAlanCerceve->transform().localScale(), c.frame) << c.slider;
  }
}

TEST_F(MapViewTest, TheCentreToggleFollowsTheShipOrFreesTheCamera) {
  Player& ship = Connect({1245, 1245, 0});
  // Raised beforehand so that the last check can tell whether the toggle cleared it.
  gm().EkranKaydirmali = true;
  // KamereOrtala attaches only a camera that follows nothing, so this call relies on the camera
  // being free at this point; the second call then undoes it.
  view().KamereOrtala();
  EXPECT_EQ(control().targetFollow.get(), &ship.transform());
  EXPECT_EQ(camera().transform().parent(), &ship.transform());
  EXPECT_FALSE(view().ortalaButonMobil->activeSelf());
  view().KamereOrtala();
  EXPECT_FALSE(control().FollowingTarget());
  EXPECT_EQ(camera().transform().parent(), nullptr);
  EXPECT_TRUE(view().ortalaButonMobil->activeSelf());
  EXPECT_TRUE(gm().EkranKaydirmali) << "the toggle leaves the detached flag alone";
}

}  // namespace
}  // namespace game
