#include "sailing/grid_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/device.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/strings.h"
#include "sailing/map_layout.h"

namespace game {
namespace {

std::array<std::string, 49> BuildLabels() {
  std::array<std::string, 49> labels;
  for (size_t j = 0; j < labels.size(); ++j) {
    labels[j] = j < 23 ? std::string{'B', static_cast<char>('W' - j)} : std::string{'A', static_cast<char>('Z' - (j - 23))};
  }
  return labels;
}

// Moves x into (-1000, 5000] and y into [-1000, 5000) by whole map squares.
// The steps are counted in double, so a point far out still takes a bounded
// number of passes; the result is the same as subtracting one square at a
// time.
float IntoSquare(float v, bool includeUpper) {
  auto above = [&](double d) { return includeUpper ? d > 5000 : d >= 5000; };
  double d = v;
  if (above(d)) d -= std::floor((d - 5000) / kMapSquare) * kMapSquare;
  while (above(d)) d -= kMapSquare;
  return static_cast<float>(d);
}

int Steps(float v) {
  if (v <= 40) return 1;
  return static_cast<int>(std::ceil((v - 40.0f) / kGridStep)) + 1;
}

}  // namespace

const std::array<std::string, 49> customLabels = BuildLabels();

std::string_view RowLabel(int row) {
  if (row <= 1) return "BY";
  if (row >= kGridRows) return customLabels.back();
  return customLabels[static_cast<size_t>(row - 2)];
}

GridReadout ReadGrid(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) {
    engine::Log::Warning("Grid readout of a point that is not finite; read as the map origin.");
    return {1, 1};
  }
  x = IntoSquare(x, true);
  y = IntoSquare(y, false);
  return {std::min(Steps(x), kGridColumns), Steps(y)};
}

std::string ColumnText(int column) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", column);
  return text;
}

std::string KonumCıktıAl(float pozisyonx, float pozisyonz) {
  const GridReadout at = ReadGrid(pozisyonx, pozisyonz);
  return ColumnText(at.column) + " / " + std::string(RowLabel(at.row));
}

int TypedColumnX(std::string_view column, int& defaultDeger) {
  // A failed parse leaves 0 in the scratch value, as the game's parse does.
  const std::optional<int32_t> parsed = engine::ParseInt(column);
  defaultDeger = parsed.value_or(0);
  if (!parsed || *parsed < 0 || *parsed > kGridColumns) return -50;
  return 50 * *parsed - 10;
}

int TypedRowY(std::string_view row) {
  const std::string upper = engine::ToUpper(row, engine::SystemInfo::Current().language);
  if (upper == "BY") return 5;
  for (size_t j = 0; j < customLabels.size(); ++j) {
    if (upper == customLabels[j]) return 45 + 50 * static_cast<int>(j);
  }
  return -50;
}

engine::Vector2 TypedEntryOffset(int haritaKac) {
  if (haritaKac >= 1 && haritaKac <= kWorldMaps) return MapOrigin(haritaKac);
  if (haritaKac >= 22 && haritaKac <= 24) return {kMapSquare * static_cast<float>(haritaKac - 21), 0};
  if (haritaKac >= kRaidPveMap && haritaKac <= kTeamMap) return MapOrigin(haritaKac);
  return {};
}

}  // namespace game
