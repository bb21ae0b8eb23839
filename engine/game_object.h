#pragma once
// An object of the scene: a name, a tag, an active flag, a transform and an
// ordered list of components. Objects are made and owned by their Scene.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent up to the root.
  bool activeInHierarchy() const;
  // Deactivating stops the frame steps and routines of the whole subtree; the
  // objects stay, can still be found and their methods still be called.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return scene_; }

  // Constructs T from args and attaches it. On an active object outside a
  // scene load its creation step runs at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first component of type T or derived from it; null if none. A
  // component being destroyed is still found until its Refs read null.
  template <class T>
  T* GetComponent() const {
    return FirstComponent<T>(components_);
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) found.push_back(t);
    }
    return found;
  }
  std::size_t componentCount() const { return components_.size(); }
  Component* componentAt(std::size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

 private:
  friend class Scene;
  friend class Component;
  // Only Scene::CreateObject makes objects.
  GameObject(Scene& scene, std::string name);
  Component* Attach(std::unique_ptr<Component> component);

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroying_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
};

// Screens hold objects the scene may lack or have destroyed; those are passed over.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace engine
