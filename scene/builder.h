#pragma once
// The small API that scene content is written with: objects at child paths,
// made on demand, with their tags, activity and components.
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_rect_transform.h"

namespace game {

class SceneBuilder {
 public:
  explicit SceneBuilder(engine::Scene& scene) : scene_(scene) {}

  engine::Scene& scene() const { return scene_; }

  // The object at `path` ("a/b/c") below `parent`, or from the scene root;
  // every object missing along the path is made, active, at local zero.
  engine::GameObject& At(std::string_view path, engine::GameObject* parent = nullptr);
  engine::GameObject& At(std::string_view path, engine::GameObject& parent) { return At(path, &parent); }

  // The object at `path` with a new component T.
  template <class T, class... Args>
  T& Add(engine::GameObject& object, Args&&... args) {
    return *object.AddComponent<T>(std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  T& Add(std::string_view path, engine::GameObject* parent, Args&&... args) {
    return Add<T>(At(path, parent), std::forward<Args>(args)...);
  }

  // A UI element: the object at `path` with its rectangle and a new T (or,
  // for T = RectTransform, just the rectangle).
  template <class T>
  T& Ui(std::string_view path, engine::GameObject& parent) {
    engine::GameObject& object = At(path, parent);
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    if constexpr (std::is_same_v<T, engine::RectTransform>) {
      return *rect;
    } else {
      return Add<T>(object);
    }
  }

  // Puts a UI element's rectangle at an anchored position with a size.
  template <class T>
  T& Placed(T& element, engine::Vector2 at, engine::Vector2 size) {
    if (auto* rect = element.gameObject().template GetComponent<engine::RectTransform>()) {
      rect->SetSizeDelta(size);
      rect->SetAnchoredPosition(at);
    }
    return element;
  }

  engine::GameObject& Tagged(engine::GameObject& object, std::string_view tag);
  engine::GameObject& Inactive(engine::GameObject& object);

 private:
  engine::GameObject* RootNamed(std::string_view name) const;

  engine::Scene& scene_;
};

}  // namespace game
