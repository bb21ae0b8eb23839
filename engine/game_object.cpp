/*
 * Builds an object with its transform as first component, attaches further ones and tells the
 * scene when activation changes.
 */
#include "engine/game_object.h"

#include "engine/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Under an inactive parent only the flag changes, since the object was and stays inactive in the
  // hierarchy.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  if (was != activeInHierarchy()) scene_.RefreshActivation(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  // Owner and list entry come before Register, which may run the creation step, where the
  // component may already use its object.
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_.Register(*raw);
  return raw;
}

}  // namespace engine
