// Where the ships and creatures of the sea are, by the names their labels
// show: what a player reads off the screen and the minimap, for NPCs that
// may be anywhere on the map.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/front_end.h"
#include "app/front_end_view.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/maths.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphics.h"
#include "net/network_identity.h"
#include "npc/npc_controller.h"
#include "sailing/grid_coordinates.h"

namespace app {
namespace {

// The objects of the sea are the networked ones the world holds (ships,
// NPCs, chests), not the screens; each goes by its name plate, else its name.
struct AtSea {
  engine::GameObject* object;
  std::string name;
  float distance;
};

std::string PlateOf(const engine::GameObject& object) {
  const engine::Transform* label = object.transform().Find(game::kNpcNameLabel);
  const auto* text = label ? label->gameObject().GetComponent<engine::Label>() : nullptr;
  return text && !text->text.empty() ? PlainLine(text->text) : object.name();
}

std::vector<AtSea> Matching(const engine::Scene& scene, const std::string& words) {
  const game::GameManager* gm = game::GameManager::gm.get();
  const game::Player* ship = gm ? gm->MyShip.get() : nullptr;
  const engine::Vector3 from = ship ? ship->transform().position() : engine::Vector3{};
  std::vector<AtSea> found;
  for (net::NetworkIdentity* identity : scene.FindObjectsOfType<net::NetworkIdentity>()) {
    engine::GameObject& object = identity->gameObject();
    // Scene objects such as the game-wide controller are not at sea.
    if (identity->sceneId() != 0 || !object.activeInHierarchy() || engine::CanvasOf(object) || &object == (ship ? &ship->gameObject() : nullptr)) {
      continue;
    }
    std::string name = PlateOf(object);
    if (!name.starts_with(words) && !object.name().starts_with(words)) continue;
    found.push_back({&object, std::move(name), engine::Vector3::Distance(object.transform().position(), from)});
  }
  std::ranges::stable_sort(found, {}, &AtSea::distance);
  return found;
}

std::string Whole(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

void FrontEnd::PrintAtSea(const std::string& name) {
  const std::vector<AtSea> found = Matching(scene_, name);
  if (found.empty()) Explain("nothing at sea is called '" + name + "'");
  for (const AtSea& f : found) {
    const engine::Vector3 at = f.object->transform().position();
    Print("found " + f.name + " at " + Whole(at.x) + ", " + Whole(at.y) + " (" + game::KonumCıktıAl(at.x, at.y) +
          "), " + Whole(f.distance) + " from the ship");
  }
}

// Found when the click is made, since what it names may sail meanwhile.
bool FrontEnd::PressOnAtSea(const std::string& name) {
  const std::vector<AtSea> found = Matching(scene_, name);
  if (found.empty()) return Explain("nothing at sea is called '" + name + "'");
  return PressAtWorld(found.front().object->transform().position());
}

namespace {

struct Seen {
  float away;
  std::string line;
};

}  // namespace

bool FrontEnd::Sea(const std::string& text) {
  const game::GameManager* gm = game::GameManager::gm.get();
  const game::Player* ship = gm ? gm->MyShip.get() : nullptr;
  if (!ship) return Explain("there is no ship to look out from");
  const engine::Vector3 from = ship->transform().position();
  std::vector<Seen> seen;
  for (const game::NpcController* npc : scene_.FindObjectsOfType<game::NpcController>()) {
    if (!npc->gameObject().activeInHierarchy()) continue;
    const std::string name = PlateOf(npc->gameObject());
    if (name.find(text) == std::string::npos) continue;
    const engine::Vector3 at = npc->transform().position();
    const float away = engine::Vector3::Distance(at, from);
    seen.push_back({away, name + " " + std::to_string(npc->Can.get()) + "/" + std::to_string(npc->maxCan.get()) + " at " +
                              Whole(at.x) + ", " + Whole(at.y) + " (" + game::KonumCıktıAl(at.x, at.y) + "), " +
                              Whole(away) + " away"});
  }
  if (seen.empty()) {
    Print("found nothing named like '" + text + "'");
    return true;
  }
  // One line, so that what was found at one moment reads as one answer.
  std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.away < b.away; });
  std::string line = "found from " + Whole(from.x) + ", " + Whole(from.y) + ": ";
  for (std::size_t i = 0; i < seen.size(); ++i) line.append(i == 0 ? "" : "; ").append(seen[i].line);
  Print(line);
  return true;
}

}  // namespace app
