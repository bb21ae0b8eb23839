/*
 * Keeps pending calls as entries of owner, method name, due time and frame, and makes the ones
 * that have come due. Component::Invoke checks the name against the component's own table and
 * schedules an entry with the scene's Invokes; Run later takes the entry out and passes the name
 * back through CallInvokable. Scheduling, cancelling and running share one table, which a called
 * method may change while Run is still looping.
 */
#include "engine/invoke.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

void Invokes::Schedule(Component& owner, std::string name, double due, int frame) {
  entries_.push_back({Ref<Component>(&owner), std::move(name), due, frame, nextOrder_++});
}

void Invokes::Cancel(const Component& owner, std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner && e.name == name; });
}

void Invokes::CancelAll(const Component& owner) {
  std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
}

bool Invokes::Pending(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == &owner && e.name == name; });
}

bool Invokes::PendingAny(const Component& owner) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == &owner; });
}

// The due calls stay in the table until their turn, so that one cancelled by
// an earlier call of the same frame does not run.
void Invokes::Run(const Time& time) {
  const double now = time.timeAsDouble() + kTimeSlack;
  std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const Entry& e : entries_) {
    // The frame check holds back a call made in the current frame even when its delay is 0 and its
    // due time has already come.
    if (e.frame < time.frameCount() && e.due <= now) due.emplace_back(e.due, e.order);
  }
  // Pairs compare by due time, then by order, so calls due at the same time run in the order they
  // were scheduled.
  std::sort(due.begin(), due.end());
  for (const auto& next : due) {
    // Looked up again by order number, because an earlier call may have added or erased entries
    // and left saved positions stale.
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.order == next.second; });
    if (it == entries_.end()) continue;
    // Moved out and erased before the call, so the method can schedule itself again without
    // leaving a stale iterator here, and IsInvoking no longer counts this call.
    const Entry call = std::move(*it);
    entries_.erase(it);
    if (Component* c = call.owner.get()) c->CallInvokable(call.name);
  }
}

// Component side: the table and the calls that go through the scene.

void Component::RegisterInvokable(std::string name, std::function<void()> method) {
  for (auto& [n, m] : invokables_) {
    if (n == name) {
      m = std::move(method);
      return;
    }
  }
  invokables_.emplace_back(std::move(name), std::move(method));
}

void Component::CallInvokable(std::string_view name) {
  for (auto& [n, m] : invokables_) {
    if (n == name && m) {
      m();
      return;
    }
  }
}

void Component::Invoke(std::string_view name, float delay) {
  const bool known = std::any_of(invokables_.begin(), invokables_.end(), [&](const auto& p) { return p.first == name; });
  if (!known) {
    Log::Error("Invoke: no method named " + std::string(name) + " on " + this->name());
    return;
  }
  const Time& t = time();
  // A negative delay counts as 0.
  scene().invokes_.Schedule(*this, std::string(name), t.timeAsDouble() + std::max(delay, 0.0f), t.frameCount());
}

void Component::CancelInvoke(std::string_view name) { scene().invokes_.Cancel(*this, name); }
void Component::CancelInvoke() { scene().invokes_.CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return scene().invokes_.Pending(*this, name); }
bool Component::IsInvoking() const { return scene().invokes_.PendingAny(*this); }

}  // namespace engine
