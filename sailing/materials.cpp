/*
 * Searches the material table from the front, where the index of a row is its MaterialId, and
 * reads amounts from lists in that same order.
 */
#include "sailing/materials.h"

namespace game {

// Kinds are not consecutive ids: kind 3 is material 3, but kind 4 is material 11.
std::optional<int> CannonballMaterial(int kind) {
  for (int m = 0; m < kMaterials; ++m) {
    const MaterialEntry& e = kMaterialTable[static_cast<size_t>(m)];
    if (e.use == MaterialUse::Cannonball && e.kind == kind) return m;
  }
  return std::nullopt;
}

std::optional<int> MaterialAt(int set, int entry) {
  for (int m = 0; m < kMaterials; ++m) {
    const MaterialEntry& e = kMaterialTable[static_cast<size_t>(m)];
    if (e.set == set && e.entry == entry) return m;
  }
  return std::nullopt;
}

// The result is a view into the caller's list, so it must not be used after that string changes or
// goes away.
std::optional<std::string_view> AmountOf(const std::vector<std::string>& amounts, int materialId) {
  if (materialId < 0 || static_cast<size_t>(materialId) >= amounts.size()) return std::nullopt;
  return amounts[static_cast<size_t>(materialId)];
}

}  // namespace game
