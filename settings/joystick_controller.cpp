/*
 * Turns pointer events on the joystick into a direction and a camera movement. A press reads the
 * speed, frees the camera and sets the first direction, drags update inputVector, and Update
 * passes it to the camera every frame until the release clears it. The camera thus keeps moving
 * while the pointer is held still.
 */
#include "settings/joystick_controller.h"

#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "settings/key_input.h"
#include "settings/options.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "sailing/camera_control.h"

namespace game {
namespace {

// The stored joystick speed that moves the camera at its own pace.
constexpr float kSpeedOne = 25;

}  // namespace

void JoystickController::Start() {
  kameraHareketEtsinmi = false;
  if (GameManager* gm = GameManager::gm.get()) kamera = CameraControlOf(*gm);
  joystickBackground = GetComponent<engine::RectTransform>();
  // Without a child the handle stays null; the direction still works, since the handle is checked
  // before each use.
  if (transform().childCount() > 0) {
    joystickHandle = transform().GetChild(0)->GetComponent<engine::RectTransform>();
  }
}

void JoystickController::Update() {
  if (kameraHareketEtsinmi && kamera) {
    kamera->JoystickHareket(joystickhizi * inputVector.x, joystickhizi * inputVector.y);
  }
}

void JoystickController::OnPointerDown(engine::PointerEventData& data) {
  // Read at every press, so a changed option applies from the next one: a stored 50 gives 50 / 25
  // = 2.
  joystickhizi = static_cast<float>(ReadOption(ClientPrefs(), option::joystick)) / kSpeedOne;
  if (GameManager* gm = GameManager::gm.get()) DetachCameraForPanning(*gm);
  // Sets a direction from the press point itself, before any drag arrives.
  OnDrag(data);
  kameraHareketEtsinmi = true;
}

void JoystickController::OnDrag(engine::PointerEventData& data) {
  if (!joystickBackground) return;
  auto local = joystickBackground->ScreenPointToLocalPoint(data.position, data.pressEventCamera());
  if (!local) return;
  position = *local;
  const engine::Vector2 size = joystickBackground->rect().size();
  if (size.x <= 0 || size.y <= 0) return;
  // Scales the offset so that the rim is 1: in a rectangle 200 wide, 50 gives 0.5. Longer vectors
  // are cut to length 1, which also limits the handle.
  engine::Vector2 direction{position.x / size.x * 2, position.y / size.y * 2};
  if (direction.Magnitude() > 1) direction = direction.Normalized();
  inputVector = direction;
  if (joystickHandle) joystickHandle->SetAnchoredPosition({size.x / 2 * inputVector.x, size.y / 2 * inputVector.y});
}

void JoystickController::OnPointerUp(engine::PointerEventData&) {
  inputVector = {};
  if (joystickHandle) joystickHandle->SetAnchoredPosition({});
  kameraHareketEtsinmi = false;
}

}  // namespace game
