#pragma once
// The speed-stone effect: once started it rides on the ship it was made for.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class GameObject;
}

namespace game {

class HizEfektiScript : public engine::Component {
 public:
  // Set by whoever makes the effect, before its start step.
  engine::Ref<engine::GameObject> AnaGemi;

  void Start() override;
};

}  // namespace game
