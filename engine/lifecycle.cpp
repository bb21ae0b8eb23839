#include <algorithm>
#include <vector>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {
void Scene::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Scene::Register(Component& c) {
  c.sceneSlot_ = components_.size();
  components_.push_back(&c);
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) triggers_->Add(*box);
  if (creationDepth_ > 0) {
    pendingWake_.push_back(Ref<Component>(&c));
  } else if (c.gameObject().activeInHierarchy()) {
    Wake(c);
  }
}

void Scene::EndCreation() {
  if (creationDepth_ == 0) {
    Log::Error("EndCreation without BeginCreation");
    return;
  }
  if (--creationDepth_ > 0) return;
  std::vector<Ref<Component>> pending;
  pending.swap(pendingWake_);
  for (const auto& ref : pending) {
    if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy()) Wake(*c);
  }
}

void Scene::Wake(Component& c) {
  if (!c.awoken_ && !c.destroying_) {
    c.awoken_ = true;
    c.Awake();
  }
  Refresh(c);
  if (!c.live_) routines_.StopAll(c);
}

// Brings the enabled state a component has been told about in line with its
// flags: OnEnable when it becomes live, OnDisable (and its routines stop)
// when it stops being live.
void Scene::Refresh(Component& c) {
  const bool want = c.awoken_ && c.enabled_ && !c.destroying_ && c.gameObject().activeInHierarchy();
  if (want == c.live_) return;
  c.live_ = want;
  if (want) {
    c.OnEnable();
  } else {
    routines_.StopAll(c);
    c.OnDisable();
  }
}

void Scene::RefreshActivation(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Ref<Component>> snapshot;
  for (GameObject* o : subtree) {
    for (const auto& c : o->components_) {
      if (c.get() != o->transform_) snapshot.emplace_back(c.get());
    }
  }
  for (const auto& ref : snapshot) {
    Component* c = ref.get();
    if (!c) continue;
    if (c->awoken_) {
      Refresh(*c);
    } else if (creationDepth_ == 0 && c->gameObject().activeInHierarchy()) {
      Wake(*c);
    }
  }
}

// Components made by a start step start in the same frame, in a round of
// their own. A component removed meanwhile stays allocated until the frame
// ends, and is no longer live.
void Scene::RunStarts() {
  std::vector<Component*> due;
  for (;;) {
    due.clear();
    for (Component* c : components_) {
      if (c && c->live_ && !c->started_) due.push_back(c);
    }
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(),
                     [](const Component* a, const Component* b) { return a->StartOrder() < b->StartOrder(); });
    for (Component* c : due) {
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

// Components added during the pass wait for the next frame.
void Scene::RunPass(void (Component::*step)()) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) (c->*step)();
  }
}

template <class F>
void Scene::ForEachLiveComponent(F&& f) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (Component* c = components_[i]; c && c->live_) f(*c);
  }
}

void Scene::ApplicationPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::ApplicationQuit() {
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::Step(double unscaledDt) {
  time_.BeginFrame(unscaledDt);
  RunStarts();
  ProcessInput();
  while (time_.EnterNextFixedStep()) {
    RunPass(&Component::FixedUpdate);
    time_.LeaveFixedStep();
  }
  triggers_->Update();
  RunPass(&Component::Update);
  routines_.Resume(time_);
  invokes_.Run(time_);
  RunPass(&Component::LateUpdate);
  ProcessDestroys();
  ReleaseDead();
}

}  // namespace engine
