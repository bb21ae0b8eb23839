#pragma once
// The ship and progression part of the scene: the inventory screen with its
// sections, stats panel and transfer dialog, the active-items panel, the
// experience bars, the equipment and material pictures, the floating icon
// of hotbar drags; and the parts every ship template carries for them.
#include <string_view>

#include "engine/ui_graphics.h"
#include "engine/ui_selectable.h"
#include "scene/builder.h"
#include "scene/screen_parts.h"

namespace game {

class GameManager;

inline constexpr int kActiveItemRows = 10;
inline constexpr int kMaterialPictures = 17;

// A text that a click goes through.
inline engine::Text& Label(SceneBuilder& b, std::string_view path, engine::GameObject& parent, engine::Vector2 at,
                           engine::Vector2 size = {300, 30}) {
  auto& text = b.Placed(b.Ui<engine::Text>(path, parent), at, size);
  text.raycastTarget = false;
  return text;
}

// The ship template's inventory, level-bonus and active-items parts.
void AddShipFeatureParts(SceneBuilder& b, engine::GameObject& ship);
// After the core scene, whose controller and game canvas it fills.
void BuildShipScene(SceneBuilder& b);
// The shipyard window and its HUD button, and the ship-level and appearance
// tabs of the inventory panel.
void BuildShipyardScreens(SceneBuilder& b, engine::GameObject& canvas, engine::GameObject& inventory, GameManager& gm);

}  // namespace game
