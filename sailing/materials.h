#pragma once
// The seventeen consumables by MaterialId (0 to 16): each one's hotbar
// action (MaterialId + 1, 0 being an empty slot), its place in the four
// materials menus and the texts of its menu entry.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kMaterials = 17;
inline constexpr int kMaterialMenuSets = 4;

// What an action does.
enum class MaterialUse { Cannonball, Gunpowder, Shield, Heal, SpeedStone, Rocket, HelpCall, RangeItem, Unstoppable, ElmosFire };

struct MaterialEntry {
  MaterialUse use;
  // The cannonball kind a Cannonball selects, else -1.
  int kind;
  // Materials menu set and the entry's fixed position in it.
  int set;
  int entry;
  int nameTextId;
  // The second line: a TextId, followed by " " + `damage` when that is set;
  // -1 for none.
  int secondTextId;
  std::string_view damage;
};

// Set 0: cannonballs, 1: activatable, 2: consumables, 3: bag.
inline constexpr std::array<MaterialEntry, kMaterials> kMaterialTable = {{
    {MaterialUse::Cannonball, 0, 0, 0, 95, 96, "10"},
    {MaterialUse::Cannonball, 1, 0, 1, 98, 96, "5"},
    {MaterialUse::Cannonball, 2, 0, 2, 99, 96, "50"},
    {MaterialUse::Cannonball, 3, 0, 3, 100, 96, "60"},
    {MaterialUse::Gunpowder, -1, 1, 0, 102, 104, ""},
    {MaterialUse::Shield, -1, 1, 1, 103, 105, ""},
    {MaterialUse::Heal, -1, 2, 0, 106, 109, ""},
    {MaterialUse::SpeedStone, -1, 2, 1, 107, 110, ""},
    {MaterialUse::Rocket, -1, 2, 2, 108, 96, "5.000"},
    {MaterialUse::HelpCall, -1, 3, 0, 115, -1, ""},
    {MaterialUse::RangeItem, -1, 3, 1, 113, -1, ""},
    {MaterialUse::Cannonball, 4, 0, 4, 512, 96, "70"},
    {MaterialUse::Cannonball, 5, 0, 5, 546, 96, "60"},
    {MaterialUse::Cannonball, 6, 0, 6, 566, 96, "65"},
    {MaterialUse::Unstoppable, -1, 2, 3, 567, 568, ""},
    {MaterialUse::ElmosFire, -1, 2, 4, 569, -1, ""},
    {MaterialUse::Cannonball, 7, 0, 7, 661, 96, "60"},
}};

inline constexpr std::array<int, kMaterialMenuSets> kMenuSetTitles = {92, 93, 94, 126};
// Entries per menu set.
inline constexpr std::array<int, kMaterialMenuSets> kMenuSetEntries = {8, 2, 5, 2};
inline constexpr int kQuantityText = 97;

// The MaterialId of cannonball kind 0 to 7, or nothing.
std::optional<int> CannonballMaterial(int kind);
// The MaterialId at a set's entry, or nothing.
std::optional<int> MaterialAt(int set, int entry);
// The amount of a MaterialId from an amounts list, or nothing when the list
// is too short.
std::optional<std::string_view> AmountOf(const std::vector<std::string>& amounts, int materialId);

}  // namespace game
