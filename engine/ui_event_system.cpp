/*
 * Finds which UI elements lie under a screen point, and keeps the one selected element. Graphics
 * and canvases are held as Refs in registration order, and destroyed ones are dropped when a ray
 * test starts. RaycastAll filters the graphics, gives each hit a DrawKey and sorts by it, so the
 * front result is the element drawn on top. SetSelectedGameObject tells the old element's
 * handlers, then the new one's, with selecting_ barring a nested change.
 */
#include "engine/ui_event_system.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dispatch.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"

namespace engine {

namespace {

// Where a hit stands in the drawing order; a greater key is drawn above.
struct DrawKey {
  bool overlay = false;
  int sortingOrder = 0;
  std::size_t canvasRank = 0;
  // Sibling indices from the root canvas down to the element.
  std::vector<std::size_t> path;

  friend bool operator<(const DrawKey& a, const DrawKey& b) {
    // Compared field by field, and paths index by index: a parent's path is a prefix of its
    // child's, so {0} < {0, 2} < {1} puts a child over its parent and a later sibling over both.
    return std::tie(a.overlay, a.sortingOrder, a.canvasRank, a.path) <
           std::tie(b.overlay, b.sortingOrder, b.canvasRank, b.path);
  }
};

bool CanvasesEnabled(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
      if (!c->enabled()) return false;
    }
  }
  return true;
}

// A group that lets rays pass hides everything below it from the ray test.
bool GroupsBlockRaycasts(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (g->enabled() && !g->blocksRaycasts) return false;
    }
  }
  return true;
}

std::vector<std::size_t> PathFrom(const Transform& root, const Transform& element) {
  std::vector<std::size_t> path;
  // Indices are gathered from the element upwards, hence the reverse below; the root itself gives
  // an empty path.
  for (const Transform* t = &element; t && t != &root; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

void EventSystem::Register(Graphic& graphic) { graphics_.emplace_back(&graphic); }
void EventSystem::Register(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void EventSystem::FitCanvases() {
  // Destroyed canvases go first, since the loop dereferences each entry.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  for (const auto& c : canvases_) c->FitScreen();
}

std::vector<UIRaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  FitCanvases();
  std::erase_if(graphics_, [](const Ref<Graphic>& g) { return !g; });
  struct Hit {
    DrawKey key;
    UIRaycastResult result;
  };
  std::vector<Hit> hits;
  for (const auto& ref : graphics_) {
    Graphic& g = *ref;
    if (!g.raycastTarget || !g.isActiveAndEnabled()) continue;
    GameObject& object = g.gameObject();
    Canvas* canvas = CanvasOf(object);
    if (!canvas || !CanvasesEnabled(object) || !GroupsBlockRaycasts(object)) continue;
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    RectTransform* rect = g.rectTransform();
    if (!raycaster || !raycaster->isActiveAndEnabled() || !rect) continue;
    Camera* camera = canvas->eventCamera();
    if (!rect->ContainsScreenPoint(screenPoint, camera)) continue;
    Canvas& root = canvas->rootCanvas();
    // The root's place in canvases_, so among roots with equal sorting order the one registered
    // later counts as above.
    const auto rank = static_cast<std::size_t>(
        std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&root)) - canvases_.begin());
    // A null camera marks an overlay canvas. The sorting order is the root's, also for a graphic
    // on a nested canvas.
    DrawKey key{camera == nullptr, root.sortingOrder, rank, PathFrom(root.transform(), object.transform())};
    hits.push_back({std::move(key), {&object, &g, camera}});
  }
  // The swapped arguments put the greatest key first; equal keys, such as two graphics on one
  // object, keep their registration order.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return b.key < a.key; });
  std::vector<UIRaycastResult> results;
  results.reserve(hits.size());
  for (Hit& h : hits) results.push_back(std::move(h.result));
  return results;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selecting_) {
    Log::Error("EventSystem: selection changed while a selection was being handled");
    return;
  }
  if (selected_.get() == selected) return;
  selecting_ = true;
  // Handlers of the old element still see it as the selected one.
  ui_dispatch::Execute<IDeselectHandler>(selected_.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
  selected_ = selected;
  ui_dispatch::Execute<ISelectHandler>(selected_.get(), [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

}  // namespace engine
