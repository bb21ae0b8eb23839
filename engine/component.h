#pragma once
// Base of every behaviour on a game object. The scene calls the life-cycle
// steps below; every one does nothing unless a derived class overrides it.
// Networked components and UI components derive from this too.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class BoxCollider;
class GameObject;
class Scene;
class Time;
class Transform;

class Component : public Object {
 public:
  Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  const Time& time() const;
  // The name and tag of the object the component sits on.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // A disabled component keeps its state but gets no frame steps.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and its creation step has run.
  bool isActiveAndEnabled() const { return live_; }

  // Same as gameObject().GetComponent<T>(); defined below so that every
  // caller sees the body, whichever engine headers it includes.
  template <class T>
  T* GetComponent() const;

  // Routines. Starting runs the first step at once; on an inactive object or
  // a disabled component nothing starts (logged). All of a component's
  // routines stop when it is disabled, deactivated or destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();

  // Delayed calls by method name, in game time. The name must be in the
  // component's table; pending calls survive deactivation and end with the
  // component.
  void RegisterInvokable(std::string name, std::function<void()> method);
  template <class C>
  void RegisterInvokable(std::string name, void (C::*method)()) {
    C* self = static_cast<C*>(this);
    RegisterInvokable(std::move(name), [self, method] { (self->*method)(); });
  }
  void Invoke(std::string_view name, float delay);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Creation step: once, when the object is first active (for a scene load
  // or a template, after the whole tree exists).
  virtual void Awake() {}
  // Once, before the component's first frame step.
  virtual void Start() {}
  // Of the components whose start steps run in one frame, lower values start
  // first; equal values start in creation order.
  virtual int StartOrder() const { return 0; }
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
  virtual void OnTriggerExit(BoxCollider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class TriggerContacts;
  friend class Invokes;
  void CallInvokable(std::string_view name);
  // The components of the object this one sits on, this one included.
  const std::vector<std::unique_ptr<Component>>& siblings() const;

  std::vector<std::pair<std::string, std::function<void()>>> invokables_;

  GameObject* owner_ = nullptr;
  std::size_t sceneSlot_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool finished_ = false;
};

// The first live component of type T or derived from it; null if none. A
// component being destroyed is still found until its Refs read null.
template <class T>
T* FirstComponent(const std::vector<std::unique_ptr<Component>>& components) {
  for (const auto& c : components) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return FirstComponent<T>(siblings());
}

}  // namespace engine
