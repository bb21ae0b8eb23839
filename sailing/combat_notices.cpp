#include "sailing/combat_notices.h"

namespace game {

void BizeSaldildigindaAcilanPanel(GameManager&, int32_t, int32_t, const std::string&, const std::string&, int32_t,
                                  engine::Ref<engine::GameObject>) {}

}  // namespace game
