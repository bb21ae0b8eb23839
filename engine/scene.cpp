/*
 * Keeps the scene's objects in creation order and answers look-ups by walking that list from the
 * front, so the oldest match wins. Name and tag searches skip dead and inactive objects. Loading
 * clears the old content before it builds the new inside a creation bracket.
 */
#include "engine/scene.h"

#include "engine/collider.h"
#include "engine/log.h"

namespace engine {

Scene::Scene(const Clock& clock)
    : time_(clock), triggers_(std::make_unique<TriggerContacts>()) {}

Scene::~Scene() {
  // Done in the body, while the time, routines and other members that teardown may use still
  // exist.
  DestroyAllNow();
  ReleaseDead();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject* object = objects_.back().get();
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

void Scene::Load(const std::function<void(Scene&)>& build) {
  DestroyAllNow();
  BeginCreation();
  build(*this);
  EndCreation();
}

namespace {

bool Usable(const GameObject& o) { return o.IsAlive() && o.activeInHierarchy(); }

}  // namespace

GameObject* Scene::Find(std::string_view name) const {
  const bool fromRoot = name.starts_with('/');
  if (fromRoot) name.remove_prefix(1);
  // For "/a/b/c" the root object "a" is matched first and "b/c" is then looked up below it. Only a
  // leading slash demands a root; "b/c" may start at any depth.
  const std::size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->name() != first || !Usable(*o) || (fromRoot && o->transform().parent())) continue;
    if (slash == std::string_view::npos) return o.get();
    // A miss below one match moves on to the next object of the same name.
    if (Transform* t = o->transform().Find(name.substr(slash + 1)); t && Usable(t->gameObject())) {
      return &t->gameObject();
    }
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->CompareTag(tag) && Usable(*o)) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_) {
    if (o->CompareTag(tag) && Usable(*o)) found.push_back(o.get());
  }
  return found;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    // Inactive roots are included, unlike in the look-ups above.
    if (o->IsAlive() && !o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

void Destroy(GameObject* object, float delay) {
  if (object) object->scene().Destroy(object, delay);
}

void Destroy(Component* component, float delay) {
  if (component) component->scene().Destroy(component, delay);
}

}  // namespace engine
