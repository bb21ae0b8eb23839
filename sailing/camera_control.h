#pragma once
// The main camera's controller: it follows a target, or stays where the
// player pans it.
#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Transform;
}

namespace game {

class GameManager;

class KameraKontrol : public engine::Component {
 public:
  // One pan step of the on-screen joystick.
  void JoystickHareket(float GelenX, float GelenY);

  // Null: the camera is free.
  engine::Ref<engine::Transform> targetFollow;
};

// The centre button: following the ship or a free camera.
void KamereOrtala(GameManager& gm);

}  // namespace game
