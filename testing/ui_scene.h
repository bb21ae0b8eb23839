#pragma once
// Small UI trees for tests: a screen of 800 x 600 and a root overlay canvas
// that takes part in the UI ray test, with elements placed by anchored
// position and size.
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect_transform.h"
#include "testing/world.h"

namespace testkit {

class UiScene {
 public:
  UiScene() {
    feed.SetScreenSize(800, 600);
    canvas = MakeCanvas("Canvas");
  }

  engine::Canvas* MakeCanvas(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject* o = world.scene().CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::GraphicRaycaster>();
    return o->AddComponent<engine::Canvas>();
  }

  engine::RectTransform* Element(const std::string& name, engine::Component* parent, engine::Vector2 at,
                                 engine::Vector2 size) {
    engine::GameObject* o = world.scene().CreateObject(name, &parent->transform());
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
  }

  // Adds a T (an image, a button ...) on a new element centred at `at` in
  // its parent.
  template <class T>
  T* Make(const std::string& name, engine::Component* parent, engine::Vector2 at,
          engine::Vector2 size = {100, 100}) {
    return Element(name, parent, at, size)->gameObject().AddComponent<T>();
  }

  // Names of the elements under a screen point, topmost first.
  std::vector<std::string> NamesAt(engine::Vector2 screen) {
    std::vector<std::string> names;
    for (const auto& hit : world.scene().eventSystem().RaycastAll(screen)) names.push_back(hit.gameObject->name());
    return names;
  }

  World world;
  engine::InputFeeder feed{world.scene().input()};
  engine::Canvas* canvas = nullptr;
};

}  // namespace testkit
