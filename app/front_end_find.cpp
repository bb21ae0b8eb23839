// Where the ships and creatures of the sea are, by the names their labels
// show: what a player reads off the screen and the minimap, for NPCs that
// may be anywhere on the map.
#include <algorithm>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/maths.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_graphics.h"
#include "npc/npc_controller.h"

namespace app {
namespace {

struct Seen {
  float away;
  std::string line;
};

std::string Rounded(float value) { return std::to_string(engine::Mathf::RoundToInt(value)); }

}  // namespace

bool FrontEnd::Find(const std::string& text) {
  const game::GameManager* gm = game::GameManager::gm.get();
  const game::Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship) return Explain("there is no ship to look out from");
  const engine::Vector3 from = ship->transform().position();
  std::vector<Seen> seen;
  for (const game::NpcController* npc : scene_.FindObjectsOfType<game::NpcController>()) {
    if (!npc->gameObject().activeInHierarchy()) continue;
    const engine::Transform* label = npc->transform().Find(game::kNpcNameLabel);
    const auto* shown = label ? label->gameObject().GetComponent<engine::Label>() : nullptr;
    const std::string name = shown && !shown->text.empty() ? shown->text : npc->gameObject().name();
    if (name.find(text) == std::string::npos) continue;
    const engine::Vector3 at = npc->transform().position();
    const float away = engine::Vector3::Distance(at, from);
    seen.push_back({away, name + " " + std::to_string(npc->Can.get()) + "/" + std::to_string(npc->maxCan.get()) + " at " +
                              Rounded(at.x) + ", " + Rounded(at.y) + ", " + Rounded(away) + " away"});
  }
  if (seen.empty()) {
    Print("found nothing named like '" + text + "'");
    return true;
  }
  // One line, so that what was found at one moment reads as one answer.
  std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.away < b.away; });
  std::string line = "found from " + Rounded(from.x) + ", " + Rounded(from.y) + ": ";
  for (std::size_t i = 0; i < seen.size(); ++i) line.append(i == 0 ? "" : "; ").append(seen[i].line);
  Print(line);
  return true;
}

}  // namespace app
