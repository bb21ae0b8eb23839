#include "ship/equipment_kinds.h"

#include "core/feature_requests.h"
#include "core/text_replace.h"

namespace game {

std::optional<EquipmentKind> KindOf(int esyaID) {
  for (const EquipmentKind& kind : kEquipmentKinds) {
    if (kind.id == esyaID) return kind;
  }
  return std::nullopt;
}

std::string KindName(const engine::Scene& scene, const EquipmentKind& kind) {
  std::string name = ReadText(scene, kind.nameTextId);
  if (kind.grade <= 0) return name;
  // Appended rather than concatenated, which the Release build's restrict
  // check takes for an overlapping copy.
  std::string grade = "+";
  grade += std::to_string(kind.grade);
  return ReplaceAll(std::move(name), "+0", grade);
}

}  // namespace game
