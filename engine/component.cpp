/*
 * Forwards a component's questions to the object it sits on and to that object's scene, which also
 * runs its routines. The calls go through owner_, which starts out null, so none may be made
 * before the component is attached, such as from a constructor.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
const Time& Component::time() const { return owner_->scene().time(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }
const std::vector<std::unique_ptr<Component>>& Component::siblings() const { return owner_->components_; }

Coroutine Component::StartCoroutine(Routine routine) {
  // Allowed from Awake too, before the component is live.
  if (!awoken_ || !enabled_ || destroying_ || !gameObject().activeInHierarchy()) {
    Log::Warning("Routine not started: " + name() + " is inactive or disabled");
    // The refused routine is dropped without its first step, and the caller gets an empty handle.
    return {};
  }
  return scene().routines_.Start(*this, std::move(routine), time());
}

void Component::StopCoroutine(Coroutine routine) { scene().routines_.Stop(*this, routine); }
void Component::StopAllCoroutines() { scene().routines_.StopAll(*this); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before Refresh, which is handed only the component and has to find the new value there.
  enabled_ = enabled;
  scene().Refresh(*this);
}

}  // namespace engine
