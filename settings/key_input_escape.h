#pragma once
// What the Escape key closes: the open interface panel, else the main-menu
// panels, and any tooltips left on screen.
#include <cstddef>
#include <vector>

#include "engine/ref.h"

namespace engine {
class GameObject;
class Scene;
}

namespace game {

using PanelList = std::vector<engine::Ref<engine::GameObject>>;

// The panel at i is in the scene and shown; an index past the list reads as hidden.
bool PanelShown(const PanelList& panels, size_t i);

// True when the first interface panel and the first main-menu panel are both
// shown: then the caller closes both groups at once and nothing here moves.
// Otherwise hides interface panels from the first up to the first one that
// was shown and shows the first again; with none shown it hides every
// main-menu panel. Panels missing from the scene are passed over.
bool WalkPanelsOnEscape(const PanelList& arayuzKapanacakObjeler, const PanelList& anaMenuKapanacakObjeler);

// Hides the children of "Tooltip Container", last to first.
void HideTooltips(engine::Scene& scene);

}  // namespace game
