#include "ship/equipment_item.h"

namespace game {

void EquipmentItem::Start() {}

}  // namespace game
