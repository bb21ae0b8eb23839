/*
 * Finds touching collider pairs by testing each live pair, and turns changes between two updates
 * into events. Update compares the pairs touching now with those of its last call and tells exits
 * before enters; Leave ends one collider's contacts at once, without waiting for that comparison.
 * Both work on touching_ and reach the objects' components through Tell.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {

Vector3 BoxCollider::WorldMin() const {
  const Vector3 s = transform().lossyScale();
  const Vector3 centre = transform().TransformPoint(offset);
  // The absolute value keeps the minimum below the maximum when a scale is negative.
  return {centre.x - std::abs(size.x * s.x) / 2, centre.y - std::abs(size.y * s.y) / 2,
          centre.z - std::abs(size.z * s.z) / 2};
}

Vector3 BoxCollider::WorldMax() const {
  const Vector3 s = transform().lossyScale();
  const Vector3 centre = transform().TransformPoint(offset);
  return {centre.x + std::abs(size.x * s.x) / 2, centre.y + std::abs(size.y * s.y) / 2,
          centre.z + std::abs(size.z * s.z) / 2};
}

bool BoxCollider::OverlapsXY(const BoxCollider& other) const {
  const Vector3 a0 = WorldMin(), a1 = WorldMax(), b0 = other.WorldMin(), b1 = other.WorldMax();
  // Edges count: boxes 10 wide centred at x = 0 and x = 10 meet at 5 and overlap.
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
}

// Every component of the object hears it, enabled or not, as long as the
// object is active and neither side is being destroyed.
void TriggerContacts::Tell(BoxCollider& to, BoxCollider& other, void (Component::*event)(BoxCollider&)) {
  GameObject& object = to.gameObject();
  if (!object.activeInHierarchy()) return;
  // A list of Refs taken beforehand, because a handler may add or remove components; one destroyed
  // meanwhile reads null and is passed over.
  std::vector<Ref<Component>> listeners;
  for (std::size_t i = 0; i < object.componentCount(); ++i) listeners.emplace_back(object.componentAt(i));
  for (const auto& ref : listeners) {
    Component* c = ref.get();
    if (c && c->awoken_ && !c->destroying_ && other.IsAlive()) (c->*event)(other);
  }
}

std::vector<TriggerContacts::Contact> TriggerContacts::Touching() {
  std::erase_if(colliders_, [](const Ref<BoxCollider>& c) { return !c; });
  std::vector<BoxCollider*> live;
  for (const auto& ref : colliders_) {
    // A disabled or inactive collider drops out here, so Update sees its pairs as ended.
    if (ref->isActiveAndEnabled()) live.push_back(ref.get());
  }
  std::vector<Contact> now;
  // Pairs follow the order of colliders_, so the same pair comes out the same way round at each
  // call. Update compares a with a and b with b, and relies on this.
  for (std::size_t i = 0; i < live.size(); ++i) {
    for (std::size_t j = i + 1; j < live.size(); ++j) {
      if ((live[i]->isTrigger || live[j]->isTrigger) && live[i]->OverlapsXY(*live[j])) {
        now.push_back({live[i], live[j]});
      }
    }
  }
  return now;
}

// Each side is checked again before it is told: a handler may remove a
// collider at once.
void TriggerContacts::TellBoth(const Contact& c, void (Component::*event)(BoxCollider&)) {
  if (c.a && c.b) Tell(*c.a, *c.b, event);
  if (c.a && c.b) Tell(*c.b, *c.a, event);
}

void TriggerContacts::Update() {
  const std::vector<Contact> now = Touching();
  const std::vector<Contact> before = std::move(touching_);
  // Stored before any handler runs, so that a Leave made from a handler edits the new list, while
  // the loops below walk local copies it cannot disturb.
  touching_ = now;
  auto in = [](const std::vector<Contact>& list, const Contact& x) {
    return std::any_of(list.begin(), list.end(), [&](const Contact& c) { return c.a == x.a && c.b == x.b; });
  };
  for (const Contact& old : before) {
    if (!in(now, old)) TellBoth(old, &Component::OnTriggerExit);
  }
  for (const Contact& fresh : now) {
    if (!in(before, fresh)) TellBoth(fresh, &Component::OnTriggerEnter);
  }
}

void TriggerContacts::Leave(BoxCollider& collider) {
  std::vector<Contact> gone;
  std::erase_if(touching_, [&](const Contact& c) {
    if (c.a.get() != &collider && c.b.get() != &collider) return false;
    gone.push_back(c);
    return true;
  });
  // Told only after the erase, so a handler that changes touching_ cannot upset the walk. The
  // collider must still read as alive here, or Tell would skip every listener.
  for (const Contact& c : gone) {
    BoxCollider* other = c.a.get() == &collider ? c.b.get() : c.a.get();
    if (other) Tell(*other, collider, &Component::OnTriggerExit);
  }
}

}  // namespace engine
