/*
 * Turns the floating damage texts in the scene into printed lines, one for each text object, by
 * remembering in seen_ the texts already reported and naming the ship closest to each new one.
 */
#include "app/combat_lines.h"

#include <algorithm>

#include "app/front_end_view.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "sailing/damage_texts.h"

namespace app {
namespace {

// A text stands where the ship it tells of stood when it appeared.
constexpr float kNear = 5;

// Returns an empty name when no ship is within kNear. The limit shrinks with each hit, so of ships
// 4 and 2 away the one at 2 wins, and at equal distance the later one does.
std::string ShipAt(const engine::Scene& scene, engine::Vector3 at) {
  std::string name;
  float nearest = kNear;
  for (const game::Player* ship : scene.FindObjectsOfType<game::Player>()) {
    const float d = engine::Vector3::Distance(ship->transform().position(), at);
    if (d <= nearest) {
      nearest = d;
      name = ship->oyuncuadi.get();
    }
  }
  return name;
}

}  // namespace

std::vector<std::string> DamageTextLines::operator()(const engine::Scene& scene) {
  // References to destroyed texts test false; dropping them first keeps the list from growing with
  // every text ever shown.
  std::erase_if(seen_, [](const auto& text) { return !text; });
  std::vector<std::string> lines;
  for (game::DamageTextSayilarLocal* text : scene.FindObjectsOfType<game::DamageTextSayilarLocal>()) {
    if (std::any_of(seen_.begin(), seen_.end(), [&](const auto& s) { return s.get() == text; })) continue;
    seen_.emplace_back(text);
    const std::string ship = ShipAt(scene, text->transform().position());
    lines.push_back("damage text: " + PlainLine(text->hasartext) + (ship.empty() ? "" : " on " + ship));
  }
  return lines;
}

}  // namespace app
