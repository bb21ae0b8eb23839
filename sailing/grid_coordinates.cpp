#include "sailing/grid_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/number_text.h"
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

// Moves x into (-1000, 5000] and y into [-1000, 5000) by whole map squares,
// as subtracting one square at a time would. fmod is exact, so a point far
// out (the server sends it) takes one step and lands in the right square.
float IntoSquare(float v, bool includeUpper) {
  auto above = [&](double d) { return includeUpper ? d > 5000 : d >= 5000; };
  double d = v;
  if (!above(d)) return v;
  d = std::fmod(d, double(kMapSquare));
  if (above(d)) d -= kMapSquare;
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
  // The labels are plain ASCII, so the device's casing rules must not apply:
  // under Turkish rules "i" would upper to a dotted capital. A dotless "ı"
  // (Turkish keyboards give it on the I key) uppers to "I" under every rule.
  std::string upper;
  for (size_t i = 0; i < row.size(); ++i) {
    if (row.compare(i, 2, "\u0131") == 0) {
      upper += 'I';
      ++i;
    } else {
      const char ch = row[i];
      upper += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
  }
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
