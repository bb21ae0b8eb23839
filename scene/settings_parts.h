#pragma once
// Pieces of the settings feature's scene: controls made with their labels,
// the sea renderers, and the key bindings with the key pad.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/builder.h"

namespace engine {
class Dropdown;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class GameManager;
class OptionsScreen;

// A graphic that only shows: the pointer goes through it to the game.
template <class T>
T& Decor(T& graphic) {
  graphic.raycastTarget = false;
  return graphic;
}

// A whole-number slider from 0 to 100 with the text that shows its value.
engine::Slider& MakeSlider(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                           engine::Ref<engine::Text>& valueText);
engine::Toggle& MakeToggle(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                           std::function<void(engine::Toggle&)> changed);
engine::Dropdown& MakeDropdown(SceneBuilder& b, std::string_view path, engine::GameObject& parent,
                               const std::vector<std::string>& options);

void BuildSea(SceneBuilder& b, OptionsScreen& options);
void BuildKeyBindings(SceneBuilder& b, GameManager& gm, engine::GameObject& settings, engine::GameObject& game);

}  // namespace game
