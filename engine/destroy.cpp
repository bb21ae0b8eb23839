/*
 * Takes objects and components out of a scene in stages. Destroy only queues a target with a due
 * time; ProcessDestroys hands what is due to DestroyObjectNow or DestroyImmediate, which run the
 * callbacks and mark the target destroyed; ReleaseDead frees the memory afterwards. Until then
 * components_ may hold null slots and objects_ may hold dead objects, so code looping over either
 * has to expect them.
 */
#include <algorithm>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

void Scene::Destroy(Object* target, float delay) {
  if (!target || !target->IsAlive()) return;
  if (dynamic_cast<Transform*>(target)) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object");
    return;
  }
  // Due times are game time, and a negative delay counts as zero: at 2.0 s, a delay of 0.5 is due
  // at 2.5 and one of -1 at 2.0.
  doomed_.push_back({Ref<Object>(target), time_.timeAsDouble() + std::max(delay, 0.0f)});
}

void Scene::ProcessDestroys() {
  const double now = time_.timeAsDouble();
  // An OnDestroy may queue further targets that are due at once, so passes repeat until one finds
  // nothing. Due entries leave doomed_ before any callback runs, because a callback may append to
  // it.
  for (;;) {
    std::vector<Ref<Object>> due;
    std::erase_if(doomed_, [&](const Doomed& d) {
      if (d.due > now + kTimeSlack) return false;
      due.push_back(d.target);
      return true;
    });
    if (due.empty()) return;
    for (const auto& ref : due) {
      Object* o = ref.get();
      if (auto* object = dynamic_cast<GameObject*>(o)) {
        DestroyObjectNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(o)) {
        DestroyImmediate(component);
      }
    }
  }
}

// OnDestroy once, for a component whose creation step ran.
void Scene::Finish(Component& c) {
  c.destroying_ = true;
  Refresh(c);
  routines_.StopAll(c);
  invokes_.CancelAll(c);
  // The flag is set before the call, so a DestroyImmediate on the same component from inside
  // OnDestroy returns early.
  if (c.awoken_ && !c.finished_) {
    c.finished_ = true;
    c.OnDestroy();
  }
}

void Scene::DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive() || component->finished_) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object");
    return;
  }
  Finish(*component);
  auto& list = component->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (it != list.end()) {
    // Ownership is parked rather than dropped, since the component may be destroying itself from
    // one of its own methods.
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
  }
  RemoveFromScene(*component);
}

void Scene::RemoveFromScene(Component& c) {
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) triggers_->Leave(*box);
  if (c.sceneSlot_ < components_.size() && components_[c.sceneSlot_] == &c) {
    // Clearing the slot instead of erasing it keeps the sceneSlot_ of the other components valid
    // until ReleaseDead renumbers them.
    components_[c.sceneSlot_] = nullptr;
    slotsDirty_ = true;
  }
  c.MarkDestroyed();
}

// Parents get OnDestroy before their children, so that a parent may still
// detach a child it wants to keep; a child detached that way survives.
void Scene::DestroyTopDown(GameObject& object) {
  // Goes by index and rereads the size, because an OnDestroy may add a component and so invalidate
  // iterators.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c != object.transform_) Finish(*c);
  }
  // A copy, as callbacks may change the child list during the walk; the parent check below passes
  // over children that have been detached meanwhile.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    if (child->parent() == &object.transform()) DestroyTopDown(child->gameObject());
  }
}

void Scene::DestroyObjectNow(GameObject& root) {
  if (root.destroying_ || !root.IsAlive()) return;
  std::vector<GameObject*> before;
  CollectSubtree(root, before);
  for (GameObject* o : before) {
    o->destroying_ = true;
    for (const auto& c : o->components_) c->destroying_ = true;
  }
  for (GameObject* o : before) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) Refresh(*o->components_[i]);
  }
  DestroyTopDown(root);
  root.transform().DetachFromParent();

  std::vector<GameObject*> after;
  CollectSubtree(root, after);
  // Objects that left the tree during the callbacks are revived. If a ship detaches its camera,
  // before holds both and after only the ship, so the camera's flags are cleared; a component that
  // already had its OnDestroy stays marked.
  for (GameObject* o : before) {
    if (std::find(after.begin(), after.end(), o) != after.end()) continue;
    o->destroying_ = false;
    for (const auto& c : o->components_) c->destroying_ = c->finished_;
    RefreshActivation(*o);
  }
  for (GameObject* o : after) {
    // Objects moved under the dying tree during OnDestroy go with it.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (o->components_[i].get() != o->transform_) Finish(*o->components_[i]);
    }
  }
  for (GameObject* o : after) {
    for (const auto& c : o->components_) RemoveFromScene(*c);
    o->MarkDestroyed();
  }
  slotsDirty_ = true;
}

void Scene::DestroyAllNow() {
  // Objects created or detached in OnDestroy can become new roots, hence the repeated rounds; the
  // limit ends the loop if callbacks keep making more.
  for (int round = 0; round < 16; ++round) {
    const std::vector<GameObject*> roots = RootObjects();
    if (roots.empty()) return;
    for (GameObject* root : roots) DestroyObjectNow(*root);
  }
}

void Scene::ReleaseDead() {
  if (slotsDirty_) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->sceneSlot_ = i;
    // Moving an owner out leaves a null entry, which the erase after the loop removes.
    for (auto& o : objects_) {
      if (!o->IsAlive()) deadObjects_.push_back(std::move(o));
    }
    std::erase(objects_, nullptr);
    slotsDirty_ = false;
  }
  deadObjects_.clear();
  deadComponents_.clear();
}

}  // namespace engine
