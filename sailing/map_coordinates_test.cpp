/*
 * Tests the coordinate entry in both directions: text typed into the two fields becomes a sail
 * order, and a world point becomes text. Orders are judged by `sent`, which must hold exactly the
 * expected cell, or stay empty where no order may go out. Each test connects a ship before it
 * touches the fields.
 */
#include "sailing/map_coordinates.h"

#include <optional>

#include "core/neighbour_calls.h"
#include "engine/ui_input_field.h"
#include "engine/ui_selectable.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

class MapCoordinatesTest : public SailingTest {
 protected:
  MapCoordinates& coordinates() { return *gm().GetComponent<MapCoordinates>(); }
  void Type(const std::string& row, const std::string& column) {
    gm().kordinatHarfInputText->SetText(row);
    gm().kordinatSayiInputText->SetText(column);
  }
};

// Cells are 25 units; a target off the sea snaps to the nearest sea cell.
TEST_F(MapCoordinatesTest, TheTypedCoordinateSailsOnTheCurrentMap) {
  struct Case {
    const char* what;
    int map;
    std::string row, column;
    std::optional<engine::Vector3Int> cell;
  };
  // Column n stands for x = 50n - 10 inside the map's square, and rows run down from AA at y =
  // 2445 to BY at y = 5. BW 10 on map 22 is thus (6490, 45); dividing by 25 and dropping the
  // fraction gives cell (259, 1).
  const Case cases[] = {
      {"(40, 2445) on map 1", 1, "aa", "1", engine::Vector3Int{1, 97, 0}},
      {"(6000 + 2490, 6000 + 5) on map 6", 6, "BY", "50", engine::Vector3Int{339, 240, 0}},
      {"column 0 is x = -10, off the sea", 1, "AA", "0", engine::Vector3Int{0, 97, 0}},
      {"column 51 is x = -50", 1, "AA", "51", engine::Vector3Int{0, 97, 0}},
      {"no row BX: y = -50", 1, "BX", "5", engine::Vector3Int{9, 0, 0}},
      {"map 22 adds 6000 to x like map 2", 22, "BW", "10", engine::Vector3Int{259, 1, 0}},
      {"map 25 adds nothing: map 1's square", 25, "BW", "10", engine::Vector3Int{19, 1, 0}},
      {"map 53 from its own origin", 53, "BY", "1", engine::Vector3Int{1441, 0, 0}},
      {"not in a bonus room", 101, "AA", "1", std::nullopt},
  };
  Player& ship = Connect({1245, 1245, 0});
  for (const Case& c : cases) {
    game_.OnServer(ship)->harita.Set(static_cast<uint8_t>(c.map));
    game_.RunFrames(2);
    // Drops the orders of the previous case, so that a case expecting none cannot fail on an old
    // one.
    sent.clear();
    Type(c.row, c.column);
    coordinates().KonumaYolla();
    game_.RunFrames(2);
    if (c.cell) {
      EXPECT_EQ(sent, std::vector<engine::Vector3Int>{*c.cell}) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
    }
  }
}

TEST_F(MapCoordinatesTest, ThePanelsButtonSails) {
  Connect({1245, 1245, 0});
  gm().KordinatArayuzObje->SetActive(true);
  Type("BW", "2");
  engine::GameObject* go = game_.scene().Find("OyunIciCanvas/Koordinat/Git");
  ASSERT_NE(go, nullptr);
  // Invoking the click instead of calling KonumaYolla also covers the button's wiring in the
  // scene.
  go->GetComponent<engine::Button>()->onClick.Invoke();
  game_.RunFrames(2);
  EXPECT_EQ(sent, std::vector<engine::Vector3Int>{CellOf({90, 45, 0})});
}

TEST_F(MapCoordinatesTest, TheFieldsShowAPointsCoordinate) {
  struct Case {
    engine::Vector3 at;
    std::string row, column;
  };
  // Within a square x = 40 still shows column 01, while 41 shows 02. At y = 4999 the row is AA,
  // the top one, but 5000 gives BY, the bottom one.
  const Case cases[] = {{{40, 2445, 0}, "AA", "01"},
                        {{6041, 6041, 0}, "BW", "02"},
                        {{5000, 5000, 0}, "BY", "50"},
                        {{0, 4999, 0}, "AA", "01"}};
  Player& ship = Connect({1245, 1245, 0});
  for (const Case& c : cases) {
    // As the sign-in's reply writes it.
    KonumunuYazdir(ship, c.at.x, c.at.y);
    EXPECT_EQ(gm().kordinatHarfInputText->text(), c.row) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(gm().kordinatSayiInputText->text(), c.column) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
}  // namespace game
