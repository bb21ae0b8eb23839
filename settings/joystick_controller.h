#pragma once
// The on-screen joystick: pressing it frees the camera from the ship, and
// while it is held the camera pans in the handle's direction.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"
#include "engine/ui_handlers.h"

namespace engine {
class RectTransform;
}

namespace game {

class KameraKontrol;

class JoystickController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
 public:
  void Start() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  float Horizontal() const { return inputVector.x; }
  float Vertical() const { return inputVector.y; }

  // Its own rectangle and its first child's.
  engine::Ref<engine::RectTransform> joystickBackground;
  engine::Ref<engine::RectTransform> joystickHandle;
  // Length at most 1.
  engine::Vector2 inputVector;
  engine::Vector2 position;
  bool kameraHareketEtsinmi = false;
  engine::Ref<KameraKontrol> kamera;
  float joystickhizi = 1;
};

}  // namespace game
