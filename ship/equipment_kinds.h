#pragma once
// The twelve kinds of ship equipment: eight cannons, two sails, two masts.
// An EquipmentItemId (0 to 11) names a kind on the wire and on the screen.
#include <array>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace game {

enum class EquipmentSection { Cannons, Sails, Masts };

struct EquipmentKind {
  int id;
  EquipmentSection section;
  // Position in the section's reply array and its picture array.
  int position;
  int nameTextId;
  // 1 to 5 for the upgraded gold cannons, whose name says so.
  int grade;
};

// In reply-array order within each section.
inline constexpr std::array<EquipmentKind, 12> kEquipmentKinds = {{
    {0, EquipmentSection::Cannons, 0, 158, 0},
    {1, EquipmentSection::Cannons, 1, 159, 0},
    {6, EquipmentSection::Cannons, 2, 521, 0},
    {7, EquipmentSection::Cannons, 3, 521, 1},
    {8, EquipmentSection::Cannons, 4, 521, 2},
    {9, EquipmentSection::Cannons, 5, 521, 3},
    {10, EquipmentSection::Cannons, 6, 521, 4},
    {11, EquipmentSection::Cannons, 7, 521, 5},
    {2, EquipmentSection::Sails, 0, 168, 0},
    {3, EquipmentSection::Sails, 1, 169, 0},
    {4, EquipmentSection::Masts, 0, 173, 0},
    {5, EquipmentSection::Masts, 1, 174, 0},
}};

inline constexpr std::size_t kCannonKinds = 8;
inline constexpr std::size_t kSailKinds = 2;
inline constexpr std::size_t kMastKinds = 2;

std::optional<EquipmentKind> KindOf(int esyaID);
// The kind's name in the current language.
std::string KindName(const engine::Scene& scene, const EquipmentKind& kind);

}  // namespace game
