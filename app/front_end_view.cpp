#include "app/front_end_view.h"

#include <cmath>
#include <utility>

#include "app/scene_lookup.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/transform.h"

namespace app {
namespace {

// The text of a named object while it is on the screen.
std::optional<std::string> ShownText(const engine::Scene& scene, std::string_view name) {
  engine::GameObject* object = FindNamed(scene, name);
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  return TextOf(*object);
}

Watch TextWatch(std::string label, std::string objectName) {
  return {std::move(label), [name = std::move(objectName)](const engine::Scene& s) { return ShownText(s, name); }};
}

// Several texts shown side by side, such as the two halves of a coordinate.
Watch TextsWatch(std::string label, std::vector<std::string> objectNames, std::string separator) {
  return {std::move(label), [names = std::move(objectNames), separator](const engine::Scene& s) {
            std::optional<std::string> joined;
            for (const std::string& name : names) {
              auto text = ShownText(s, name);
              if (!text) continue;
              joined = joined ? *joined + separator + *text : *text;
            }
            return joined;
          }};
}

struct CanvasName {
  std::string_view object;
  std::string_view shown;
};
constexpr CanvasName kCanvases[] = {{"logincanvas", "login"}, {"oyunicicanvas", "game"}};

std::optional<std::string> Screen(const engine::Scene& scene) {
  std::string up;
  for (const CanvasName& c : kCanvases) {
    engine::GameObject* canvas = FindNamed(scene, c.object);
    if (!canvas || !canvas->activeInHierarchy()) continue;
    up += up.empty() ? "" : ", ";
    up += c.shown;
  }
  return up.empty() ? "none" : up;
}

std::string Point(engine::Vector3 p) {
  return std::to_string(engine::Mathf::RoundToInt(p.x)) + ", " + std::to_string(engine::Mathf::RoundToInt(p.y));
}

const game::Player* LocalPlayer(const engine::Scene& scene) {
  engine::GameObject* ship = LocalShip(scene);
  return ship ? ship->GetComponent<game::Player>() : nullptr;
}

std::optional<std::string> ShipPosition(const engine::Scene& scene) {
  const game::Player* player = LocalPlayer(scene);
  if (!player) return std::nullopt;
  return Point(player->transform().position());
}

std::optional<std::string> Destination(const engine::Scene& scene) {
  const game::Player* player = LocalPlayer(scene);
  if (!player) return std::nullopt;
  return Point(player->gidileceksonkonum.get());
}

}  // namespace

std::vector<Watch> ClientWatches() {
  std::vector<Watch> watches{
      {"screen", Screen},
      TextWatch("login status", "kullanicilogintext"),
      TextWatch("notice", "menuSatinAlmaBilidirmText"),
      TextWatch("logbook popup", "SonOlaylarText"),
      TextsWatch("coordinates", {"kordinatHarfInputText", "kordinatSayiInputText"}, " "),
      TextsWatch("target", {"Saldirdigimizkisiad", "Saldirdigimizkisican"}, " "),
      TextsWatch("fps", {"Fpstext", "msText"}, " "),
      {"destination", Destination},
      {"ship", ShipPosition, true},
  };
  for (int i = 0; i < 40; ++i) {
    watches.push_back(TextWatch("logbook " + std::to_string(i + 1), "seyirdefter" + std::to_string(i)));
  }
  return watches;
}

std::string PlainLine(std::string_view text) {
  static constexpr std::string_view kTags[] = {"b", "i", "u", "s", "color", "size", "sprite", "material", "quad"};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      out += " | ";
      continue;
    }
    if (text[i] == '\r') continue;
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.starts_with('/')) tag.remove_prefix(1);
        tag = tag.substr(0, tag.find('='));
        bool known = false;
        for (std::string_view k : kTags) known = known || tag == k;
        if (known) {
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

View::View(std::vector<Watch> watches) : watches_(std::move(watches)), seen_(watches_.size()) {}

std::vector<std::string> View::Changes(const engine::Scene& scene) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < watches_.size(); ++i) {
    std::optional<std::string> value = watches_[i].read(scene);
    if (value) value = PlainLine(*value);
    Seen& seen = seen_[i];
    const bool steady = value == seen.last;
    seen.last = value;
    if ((watches_[i].settled && !steady) || value == seen.shown) continue;
    seen.shown = value;
    lines.push_back(watches_[i].label + ": " + (value ? *value : "-"));
  }
  return lines;
}

std::vector<std::string> View::All(const engine::Scene& scene) const {
  std::vector<std::string> lines;
  for (const Watch& watch : watches_) {
    if (auto value = watch.read(scene)) lines.push_back(watch.label + ": " + PlainLine(*value));
  }
  return lines;
}

}  // namespace app
