/*
 * Hides the interface and main-menu panels by their order in the lists, and the tooltips through
 * their container.
 */
#include "settings/key_input_escape.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace game {
namespace {

void SetShown(const PanelList& panels, size_t i, bool shown) {
  if (i < panels.size() && panels[i]) panels[i]->SetActive(shown);
}

}  // namespace

bool PanelShown(const PanelList& panels, size_t i) {
  return i < panels.size() && panels[i] && panels[i]->activeInHierarchy();
}

bool WalkPanelsOnEscape(const PanelList& arayuz, const PanelList& anaMenu) {
  if (PanelShown(anaMenu, 0) && PanelShown(arayuz, 0)) return true;
  for (size_t i = 0; i < arayuz.size(); ++i) {
    // This is read before the panel is hidden, since afterwards it would be false for every panel.
    // With flags 0011, panel 2 is hidden and panel 0 shown, giving 1001; panel 3 is not reached.
    bool wasShown = PanelShown(arayuz, i);
    SetShown(arayuz, i, false);
    if (wasShown) {
      SetShown(arayuz, 0, true);
      return false;
    }
  }
  for (size_t i = 0; i < anaMenu.size(); ++i) SetShown(anaMenu, i, false);
  return false;
}

void HideTooltips(engine::Scene& scene) {
  engine::GameObject* container = scene.Find("Tooltip Container");
  if (!container) return;
  // A hidden child's own steps may move the children; work from a copy.
  std::vector<engine::Ref<engine::GameObject>> children;
  for (engine::Transform* child : container->transform().children()) children.emplace_back(&child->gameObject());
  // The test comes before the decrement, so the unsigned index ends at 0 and an empty list is
  // skipped.
  for (size_t i = children.size(); i-- > 0;) {
    if (children[i]) children[i]->SetActive(false);
  }
}

}  // namespace game
