#pragma once
// Box colliders: an axis-aligned box around the object (rotation is not
// applied). Trigger contact is a 2D overlap on x and y between two colliders
// of which at least one is a trigger.
#include <vector>

#include "engine/component.h"
#include "engine/maths.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 size{1, 1, 1};
  // Centre of the box relative to the object, in its local units.
  Vector3 offset;
  bool isTrigger = false;

  // World-space corners, scaled by the object's scale.
  Vector3 WorldMin() const;
  Vector3 WorldMax() const;
  bool OverlapsXY(const BoxCollider& other) const;
};

// Tracks which pairs touch and reports when a pair starts or stops touching.
// A collider that is disabled, deactivated or destroyed leaves its contacts
// (the other side gets OnTriggerExit), and its contacts are reported again
// once it is back.
class TriggerContacts {
 public:
  void Add(BoxCollider& collider) { colliders_.emplace_back(&collider); }
  // Called while a destroyed collider's memory is still valid.
  void Leave(BoxCollider& collider);
  void Update();

 private:
  struct Contact {
    Ref<BoxCollider> a, b;
  };
  std::vector<Contact> Touching();
  static void TellBoth(const Contact& c, void (Component::*event)(BoxCollider&));
  static void Tell(BoxCollider& to, BoxCollider& other, void (Component::*event)(BoxCollider&));

  std::vector<Ref<BoxCollider>> colliders_;
  std::vector<Contact> touching_;
};

}  // namespace engine
