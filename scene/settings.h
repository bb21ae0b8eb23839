#pragma once
// The settings feature's part of the scene, on the controller built by the
// core's part: the settings screen with its sliders, toggles and drop-downs,
// the key bindings and the key pad, the anti-macro panel, the admin panel
// and the moderation buttons.
#include <string_view>

#include "scene/builder.h"

namespace game {

inline constexpr std::string_view kSnowTemplate = "SnowHard";
inline constexpr int kKeyPadButtons = 50;

void RegisterSettingsTemplates(engine::Scene& scene);
// Runs after BuildCoreScene: the controller and the game canvas exist.
void BuildSettingsScene(SceneBuilder& b);

}  // namespace game
