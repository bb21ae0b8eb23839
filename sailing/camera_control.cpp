#include "sailing/camera_control.h"

namespace game {

void KameraKontrol::JoystickHareket(float, float) {}

void KamereOrtala(GameManager&) {}

}  // namespace game
