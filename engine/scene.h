#pragma once
// The scene: owns every game object, runs the life cycle of their components
// frame by frame, and destroys objects at the end of a frame or after a delay
// in game time. One scene is one world; nothing here is global.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/invoke.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/time.h"

namespace engine {

class BoxCollider;
class EventSystem;
class Input;
class TriggerContacts;

class Scene {
 public:
  explicit Scene(const Clock& clock);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Templates& templates() { return templates_; }
  // Keyboard and mouse, and the UI's selection and pointer events; both move
  // on at the start of every frame (scene_input.cpp).
  Input& input() { return *input_; }
  EventSystem& eventSystem() { return *eventSystem_; }

  // A new, active object at the root or under `parent` (local values zero).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Destroys every object now, then builds the new content; the creation
  // steps of all new objects run only after `build` returns, before any start.
  void Load(const std::function<void(Scene&)>& build);
  // Objects made between Begin and End get their creation steps at End.
  // Nests; a scene load and Instantiate use it.
  void BeginCreation() { ++creationDepth_; }
  void EndCreation();

  // Scene-wide look-ups see active objects only, in creation order. A name
  // with '/' is a path from a root object: "a/b/c".
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> RootObjects() const;
  // Every component of type T (or derived) on active objects, in creation
  // order; with includeInactive, on inactive objects too.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (!o->IsAlive() || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->template GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  std::size_t objectCount() const { return objects_.size(); }

  // Runs the template and names its root "<name>(Clone)"; with a position,
  // the root is placed there in world space, else it keeps its local values
  // under `parent`. Null (logged) when the builder makes nothing.
  GameObject* Instantiate(const Template& original, Vector3 position, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
  GameObject* Instantiate(std::string_view templateName, Vector3 position, Transform* parent = nullptr);

  // An object (with its subtree) or a component goes at the end of the frame,
  // or once `delay` seconds of game time have passed. Until then it still runs.
  void Destroy(Object* target, float delay = 0);
  // Removes a component at once: it is disabled, gets OnDestroy and its Refs
  // read null on return.
  void DestroyImmediate(Component* component);

  // One frame: start steps, due fixed steps, trigger contact, frame steps,
  // routines and delayed calls, after-frame steps, then the destroys due.
  void Step(double unscaledDt);
  void ApplicationPause(bool paused);
  void ApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class TriggerContacts;

  // Life cycle (lifecycle.cpp).
  static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
  void Register(Component& c);
  void Wake(Component& c);
  void Refresh(Component& c);
  void RefreshActivation(GameObject& root);
  void RunStarts();
  void RunPass(void (Component::*step)());
  template <class F>
  void ForEachLiveComponent(F&& f);

  // Input and UI events (scene_input.cpp). The deleter lets this header
  // leave both types incomplete.
  struct DeleteInput {
    void operator()(Input* input) const;
    void operator()(EventSystem* events) const;
  };
  static std::unique_ptr<Input, DeleteInput> NewInput();
  static std::unique_ptr<EventSystem, DeleteInput> NewEventSystem();
  void ProcessInput();

  // Destruction (destroy.cpp).
  void ProcessDestroys();
  void DestroyObjectNow(GameObject& root);
  void DestroyTopDown(GameObject& object);
  void Finish(Component& c);
  void DestroyAllNow();
  void ReleaseDead();
  void RemoveFromScene(Component& c);

  Time time_;
  Templates templates_;
  std::unique_ptr<Input, DeleteInput> input_ = NewInput();
  std::unique_ptr<EventSystem, DeleteInput> eventSystem_ = NewEventSystem();
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  int creationDepth_ = 0;
  std::vector<Ref<Component>> pendingWake_;
  struct Doomed {
    Ref<Object> target;
    double due;
  };
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  bool slotsDirty_ = false;
  std::unique_ptr<TriggerContacts> triggers_;
  Routines routines_;
  Invokes invokes_;
};

// Shorthands for the scene an object or component belongs to.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
template <class T>
void Destroy(const Ref<T>& target, float delay = 0) {
  if (T* t = target.get()) Destroy(t, delay);
}

}  // namespace engine
