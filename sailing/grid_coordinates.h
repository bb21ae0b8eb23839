#pragma once
// MapGridCoordinate: a position inside a map as a two-letter row and a
// column number, 50 world units a step from the map's origin. Rows run from
// "BY" at the bottom through "BW" ("BX" is skipped) up to "AA"; columns from
// 01 to 50. The typed entry and the readouts use this grid; the screen
// overlay labels a grid offset from it (see KordinatOptimized).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/maths.h"

namespace game {

inline constexpr int kGridColumns = 50;
inline constexpr int kGridRows = 50;
inline constexpr float kGridStep = 50;

// The overlay's 49 row labels from the bottom: "BW" ... "BA", "AZ" ... "AA".
// Readout row r (2 to 50) has label customLabels[r - 2].
extern const std::array<std::string, 49> customLabels;

// The label of readout row 1 ("BY") to 50 ("AA"); any later row reads "AA".
std::string_view RowLabel(int row);

struct GridReadout {
  int column;  // 1 to 50
  int row;     // 1 and up, not capped
};

// The readout of a world point: the point is first moved into one map
// square, then measured from that square's origin.
GridReadout ReadGrid(float x, float y);
// A column as two digits: "07".
std::string ColumnText(int column);
// Column as two digits, " / ", row label: "07 / BW".
std::string KonumCıktıAl(float pozisyonx, float pozisyonz);

// Map-relative target of a typed column ("1" to "50", or "0") and row
// label; -50 for an entry that is not one.
int TypedColumnX(std::string_view column, int& defaultDeger);
int TypedRowY(std::string_view row);
// What the typed go-to adds to a map-relative point on map `haritaKac`.
engine::Vector2 TypedEntryOffset(int haritaKac);

}  // namespace game
