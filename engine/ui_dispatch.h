#pragma once
// Sending one UI event to the handlers of an object, for the event system.
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine::ui_dispatch {

template <class H>
bool Takes(const Component* c) {
  return c && c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<const H*>(c);
}

// Calls `send` on every enabled component of `object` that implements H.
// The list is taken first, and each handler is checked again before its
// call, since a handler may remove another. True when one was called.
template <class H, class F>
bool Execute(GameObject* object, F&& send) {
  if (!object) return false;
  std::vector<Ref<Component>> handlers;
  for (std::size_t i = 0; i < object->componentCount(); ++i) {
    Component* c = object->componentAt(i);
    if (Takes<H>(c)) handlers.emplace_back(c);
  }
  bool sent = false;
  for (const auto& ref : handlers) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    send(*dynamic_cast<H*>(c));
    sent = true;
  }
  return sent;
}

// The object itself or its nearest parent with an enabled H handler.
template <class H>
GameObject* HandlerOf(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
      if (Takes<H>(o.componentAt(i))) return &o;
    }
  }
  return nullptr;
}

// Sends to HandlerOf(object); returns the object that took the event.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& send) {
  GameObject* target = HandlerOf<H>(object);
  Execute<H>(target, send);
  return target;
}

}  // namespace engine::ui_dispatch
