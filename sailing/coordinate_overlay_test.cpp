/*
 * Runs the overlay inside a simulated game and checks which pooled labels are active, what they
 * read and where they stand on screen. Each test connects a ship and opens the panel through
 * Start, lets the start delay pass, then moves the camera and runs enough frames for a refresh.
 * Expected positions go through the same camera projection as the labels, so they hold at whatever
 * scale the camera has.
 */
#include "sailing/coordinate_overlay.h"

#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "sailing/camera_control.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

class CoordinateOverlayTest : public SailingTest {
 protected:
  KordinatOptimized& overlay() { return *game_.scene().FindObjectsOfType<KordinatOptimized>(true).front(); }
  Player& Start(int map = 1) {
    Player& ship = Connect({1245, 1245, 0}, map);
    gm().KordinatArayuzObje->SetActive(true);
    return ship;
  }
  // The camera at a point, and the frames for one refresh.
  void View(engine::Vector3 at) {
    camera().GetComponent<KameraKontrol>()->DisardanHareketEttir(at);
    // Four frames equal the default framesBetweenUpdates, so exactly one refresh falls among them
    // wherever the counter stood.
    game_.RunFrames(4);
  }
  // The list runs from the bottom row up, because pool label k shows row first + k.
  std::vector<std::string> ShownRows() {
    std::vector<std::string> rows;
    for (auto& label : overlay().poolY) {
      if (label->gameObject().activeSelf()) rows.push_back(label->text);
    }
    return rows;
  }
  float ScreenY(float worldY) { return camera().WorldToScreenPoint({0, worldY, 0}).y; }
  float ScreenX(float worldX) { return camera().WorldToScreenPoint({worldX, 0, 0}).x; }
};

TEST_F(CoordinateOverlayTest, RowsInViewAreLabelledAtTheirHeightOnTheEdge) {
  struct Case {
    const char* what;
    int map;
    engine::Vector3 camera;
    std::vector<std::string> rows;
    // Centre of the lowest visible row, 45 + 50 * row: 245 for row 4 and 2445 for row 48.
    float firstRowY;  // map-relative
  };
  // With a half-height of 50, camera y -20 gives floor(-90 / 50), raised to 0, and ceil(10 / 50) =
  // 1, so two rows show; y 2500 gives first row 48, and the upper limit of 48 leaves just one.
  const Case cases[] = {
      {"mid-map", 1, {1245, 300, -10}, {"BS", "BR", "BQ", "BP"}, 245},
      {"the bottom: no BY row", 1, {1245, -20, -10}, {"BW", "BV"}, 45},
      {"the top ends at AA", 1, {1245, 2500, -10}, {"AA"}, 2445},
      {"map 6 from its own origin", 6, {7245, 6300, -10}, {"BS", "BR", "BQ", "BP"}, 245},
  };
  Player& ship = Start();
  game_.RunFor(KordinatOptimized::kStartDelay);
  const float edgeX = overlay().parentForLabels->transform().position().x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map number is set on the server's ship; the two frames let it reach the client's copy
    // before the refresh that View waits for.
    game_.OnServer(ship)->harita.Set(static_cast<uint8_t>(c.map));
    game_.RunFrames(2);
    View(c.camera);
    // A mismatch must stop the test here, since the loop below pairs c.rows[k] with pool entry k.
    ASSERT_EQ(ShownRows(), c.rows);
    const float by = MapOrigin(c.map).y;
    for (size_t k = 0; k < c.rows.size(); ++k) {
      const engine::Vector3 p = overlay().poolYRT[k]->transform().position();
      EXPECT_NEAR(p.y, ScreenY(by + c.firstRowY + 50 * static_cast<float>(k)), 0.01) << c.rows[k];
      EXPECT_NEAR(p.x, edgeX, 0.01) << c.rows[k];
    }
  }
}

TEST_F(CoordinateOverlayTest, ColumnsOneToFortyNineAlongTheBottomEdge) {
  Start(6);
  game_.RunFor(KordinatOptimized::kStartDelay);
  View({7245, 6300, -10});
  const float edgeY = overlay().parentForLabelsSayi->transform().position().y;
  ASSERT_EQ(overlay().poolX.size(), 49u);
  for (size_t i = 0; i < overlay().poolX.size(); ++i) {
    EXPECT_TRUE(overlay().poolX[i]->gameObject().activeSelf());
    EXPECT_EQ(overlay().poolX[i]->text, ColumnText(static_cast<int>(i) + 1));
    const engine::Vector3 p = overlay().poolXRT[i]->transform().position();
    // Map 6 starts at x = 6000, and the first column's centre lies 15 + 25 = 40 further right.
    EXPECT_NEAR(p.x, ScreenX(6000 + 40 + 50 * static_cast<float>(i)), 0.01) << i;
    EXPECT_NEAR(p.y, edgeY, 0.01) << i;
  }
  EXPECT_EQ(overlay().poolX.back()->text, "49") << "no column 50";
}

// Nothing shows in the first five seconds; later a refresh comes every
// fourth frame, and only while the panel is open.
TEST_F(CoordinateOverlayTest, RefreshesWaitForTheStartAndThePanel) {
  Start();
  camera().GetComponent<KameraKontrol>()->DisardanHareketEttir({1245, 300, -10});
  game_.RunFor(KordinatOptimized::kStartDelay - 0.1);
  EXPECT_TRUE(ShownRows().empty());
  game_.RunFor(0.2);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"BS", "BR", "BQ", "BP"}));
  gm().KordinatArayuzObje->SetActive(false);
  // Twelve frames pass with the panel closed, so three refreshes come due and each returns before
  // touching a label.
  View({1245, 1200, -10});
  game_.RunFrames(8);
  EXPECT_EQ(ShownRows(), (std::vector<std::string>{"BS", "BR", "BQ", "BP"})) << "a closed panel keeps the labels";
  gm().KordinatArayuzObje->SetActive(true);
  int framesToRefresh = 0;
  // The limit of 10 ends the loop when no refresh ever comes.
  while (ShownRows().front() == "BS" && framesToRefresh < 10) {
    game_.RunFrames(1);
    ++framesToRefresh;
  }
  EXPECT_LE(framesToRefresh, 4);
  // Integer division gives 1130 / 50 = 22, the row labelled "BA".
  EXPECT_EQ(ShownRows().front(), customLabels[static_cast<size_t>((1200 - 50 - 20) / 50)]);
}

}  // namespace
}  // namespace game
