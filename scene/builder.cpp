/*
 * Walks slash-separated paths through the scene, reusing the objects it finds and creating the
 * rest, and offers small setters that return their object so calls can be nested.
 */
#include "scene/builder.h"

#include <string>

namespace game {

engine::GameObject* SceneBuilder::RootNamed(std::string_view name) const {
  for (engine::GameObject* root : scene_.RootObjects()) {
    if (root->name() == name) return root;
  }
  return nullptr;
}

engine::GameObject& SceneBuilder::At(std::string_view path, engine::GameObject* parent) {
  engine::GameObject* at = parent;
  // For "a/b" the first pass takes "a" and leaves "b"; the second leaves an empty path, which ends
  // the loop.
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    engine::Transform* found = at ? at->transform().Find(part) : nullptr;
    engine::GameObject* next = at ? (found ? &found->gameObject() : nullptr) : RootNamed(part);
    at = next ? next : scene_.CreateObject(std::string(part), at ? &at->transform() : nullptr);
  }
  // Without a parent and with an empty path there is nothing to look up, so such a call creates a
  // new root object.
  return at ? *at : *scene_.CreateObject("");
}

engine::GameObject& SceneBuilder::Tagged(engine::GameObject& object, std::string_view tag) {
  object.SetTag(std::string(tag));
  return object;
}

engine::GameObject& SceneBuilder::Inactive(engine::GameObject& object) {
  object.SetActive(false);
  return object;
}

}  // namespace game
