#pragma once
// The small API that scene content is written with: objects at child paths,
// made on demand, with their tags, activity and components.
#include <string_view>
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

  // A UI element: the object at `path` with its rectangle and a new T.
  template <class T>
  T& Ui(std::string_view path, engine::GameObject& parent) {
    engine::GameObject& object = At(path, parent);
    if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
    return Add<T>(object);
  }

  engine::GameObject& Tagged(engine::GameObject& object, std::string_view tag);
  engine::GameObject& Inactive(engine::GameObject& object);

 private:
  engine::GameObject* RootNamed(std::string_view name) const;

  engine::Scene& scene_;
};

}  // namespace game
