/*
 * Limits damage in two lookups: the target's tag gives a controller class name, and the component
 * of that class gives the remaining health. Players are read straight from their Player component,
 * the other kinds through the ControllerHealth interface. When either lookup finds nothing, the
 * damage passes through unchanged.
 */
#include "sailing/damage_cap.h"

#include <array>

#include "core/player.h"
#include "engine/game_object.h"

namespace game {
namespace {

struct KindController {
  std::string_view tag;
  std::string_view controller;
};

// The first matching row wins, so a tag belongs here once, and the array size has to grow with a
// new row.
constexpr std::array<KindController, 21> kHealthControllers = {{
    {"npcgemi", "BotKontrol"},
    {"admiralgemi", "AdmiralController"},
    {"anahtarnpcgemi", "AnahtarParcaBotKontrol"},
    {"dragonnpc", "DragonKontrol"},
    {"dragonadmiral", "DragonAdmiralController"},
    {"monster", "YaratikKontrol"},
    {"oyuncunick", "Player"},
    {"filoadasi", "FiloKuleSaldiri"},
    {"eventnpcgemi", "EventBotKontrol"},
    {"xmaseventnpcgemi", "XmasEventNpcKontrol"},
    {"bonusnpcgemi", "BonusMapNpc"},
    {"raidnpcgemi", "RaidMapBotKontrol"},
    {"eventyaratik", "EtkinlikYaratikKontrol"},
    {"eventadmiralgemi", "EventAdmiralKontrol"},
    {"xmaseventadmiralgemi", "XmasEventAdmiralKontrol"},
    {"ozeleventadmiral", "OzelEventAdmiralKontrol"},
    {"xmasozeleventadmiral", "XmasOzelEventAdmiralKontrol"},
    {"raidadmiralgemi", "RaidAdmiralKontrol"},
    {"baronadmiral", "BaronKontrol"},
    {"pasta", "PastaControl"},
    {"skulladmiralgemi", "SkullAdmiralKontrol"},
}};

const ControllerHealth* HealthOf(const engine::GameObject& target, std::string_view controller) {
  for (const net::NetworkBehaviour* networked : target.GetComponents<net::NetworkBehaviour>()) {
    // A matching class name is not enough: the component must also implement ControllerHealth,
    // which the dynamic_cast checks across to the sibling base. Otherwise the search goes on.
    if (networked->WireClass() != controller) continue;
    if (const auto* health = dynamic_cast<const ControllerHealth*>(networked)) return health;
  }
  return nullptr;
}

}  // namespace

std::string_view HealthControllerOf(std::string_view tag) {
  for (const KindController& kind : kHealthControllers) {
    if (kind.tag == tag) return kind.controller;
  }
  return {};
}

int32_t CapAtRemainingHealth(const engine::GameObject* target, int32_t hasar) {
  if (!target) return hasar;
  const std::string_view controller = HealthControllerOf(target->tag());
  if (controller.empty()) return hasar;
  // Starting from the damage itself means a controller that is not found leaves it uncut; with
  // health 300 found, 500 becomes 300.
  int32_t can = hasar;
  if (controller == "Player") {
    if (const auto* player = target->GetComponent<Player>()) can = player->Can.get();
  } else if (const ControllerHealth* health = HealthOf(*target, controller)) {
    can = health->CurrentCan();
  }
  return can < hasar ? can : hasar;
}

}  // namespace game
