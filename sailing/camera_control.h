#pragma once
// The game camera's controller: after every frame it follows its target, or
// with no target lets the player pan with the movement keys; either way the
// camera then stays inside the current map's frame. The joystick and the
// minimap move it too.
#include "engine/component.h"
#include "engine/maths.h"
#include "engine/ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class GameManager;

class KameraKontrol : public engine::Component {
 public:
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<engine::Camera> _maincamera;

  // World units per second, for keys and joystick.
  float keyboardMovementSpeed = 500;
  // Follow smoothing, per second.
  float followingSpeed = 3;

  // The allowed area: right, left, top and bottom edges.
  float limitX = 50;
  float limitAltX = -50;
  float limitY = 50;
  float limitAltY = -50;

  // The followed object; none means a free camera.
  engine::Ref<engine::Transform> targetFollow;
  engine::Vector3 targetOffset;
  // The rectangle whose height sets the extra room above the top edge.
  engine::Ref<engine::RectTransform> uiRect;

  float lastHeightCam = 0;
  float lastOrthographicSize = 0;
  float lastCamWidth = 0;
  float eklenecekEkstraHeight = 0;
  engine::Vector3 desiredMove;
  int canEklediHareketX = 0;
  int canEklediHareketY = 0;

  bool FollowingTarget() const { return static_cast<bool>(targetFollow); }
  void SetTarget(engine::Transform* target) { targetFollow = target; }
  void ResetTarget() { targetFollow.reset(); }

  // Puts the camera at a point, inside the limits.
  void DisardanHareketEttir(engine::Vector3 gidilecekYer);
  // One joystick pan step, along the screen's axes.
  void JoystickHareket(float GelenX, float GelenY);
  // The extra-height curve: 14.75 at a height of 80 or less, falling to 0 at
  // 18565, linear between its points.
  static float CalculateValue(float x);

  void Start() override;
  void LateUpdate() override;

 private:
  void FollowStep();
  void KeyPanStep();
  void ApplyLimits();
  void RecordView();
  float UiHeight() const;
};

// The centre button and the lock-on-ship key: following the ship or a free
// camera.
void KamereOrtala(GameManager& gm);

// The controller on GameManager's main camera; none while the scene lacks either.
KameraKontrol* CameraControlOf(const GameManager& gm);

}  // namespace game
