/*
 * Moves the game camera once per frame and then holds it inside the map's limits. LateUpdate
 * either eases towards the target or pans by keys, and ApplyLimits always runs last, so it has the
 * final word on the position. The view size, interface height and extra room at the top are cached
 * by RecordView and renewed when the height or the orthographic size changes. Outside callers can
 * place the camera directly, which applies the limits at once, or push it by joystick, which
 * leaves them to the next LateUpdate.
 */
#include "sailing/camera_control.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_manager.h"
#include "economy/chat_controller.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/ui_rect_transform.h"
#include "sailing/map_view.h"

namespace game {
namespace {

struct CurvePoint {
  float height, value;
};

// Heights must stay in ascending order, since CalculateValue takes the first and last entries as
// the outer bounds and divides by the gap between neighbours.
constexpr std::array<CurvePoint, 8> kExtraHeightCurve = {
    {{80, 14.75f}, {160, 13.75f}, {320, 12}, {640, 9.75f}, {1280, 6.75f}, {2560, 4.25f}, {4740, 3}, {18565, 0}}};

// With no chat controller the answer is false, so the movement keys still work.
bool ChatHasFocus(const GameManager& gm) {
  const ChatController* chat = ChatOf(gm);
  return chat && chat->isInputActive;
}

// +1 for the first key held, -1 for the second, else 0.
int Direction(const engine::Input& input, engine::KeyCode plus, engine::KeyCode plusArrow, engine::KeyCode minus,
              engine::KeyCode minusArrow) {
  if (input.GetKey(plus) || input.GetKey(plusArrow)) return 1;
  if (input.GetKey(minus) || input.GetKey(minusArrow)) return -1;
  return 0;
}

}  // namespace

// Finds the segment that holds x and interpolates along it. For x = 120 the segment runs from 80
// to 160, t is 0.5, and the value is 14.75 + 0.5 * (13.75 - 14.75) = 14.25.
float KameraKontrol::CalculateValue(float x) {
  if (x <= kExtraHeightCurve.front().height) return kExtraHeightCurve.front().value;
  if (x >= kExtraHeightCurve.back().height) return kExtraHeightCurve.back().value;
  for (size_t i = 0; i + 1 < kExtraHeightCurve.size(); ++i) {
    const CurvePoint a = kExtraHeightCurve[i], b = kExtraHeightCurve[i + 1];
    if (a.height <= x && x <= b.height) {
      const float t = engine::Mathf::Clamp01((x - a.height) / (b.height - a.height));
      return std::max(a.value + t * (b.value - a.value), 0.0f);
    }
  }
  // Ordered heights cover every number between the bounds, so this is reached only for a NaN,
  // which fails each comparison above.
  return 0;
}

void KameraKontrol::Start() {
  m_Transform = &transform();
  _maincamera = GetComponent<engine::Camera>();
  RecordView();
}

// Without a rectangle the last recorded height is returned, so ApplyLimits sees no change in
// height.
float KameraKontrol::UiHeight() const { return uiRect ? uiRect->rect().height : lastHeightCam; }

void KameraKontrol::RecordView() {
  lastHeightCam = UiHeight();
  if (_maincamera) {
    lastOrthographicSize = _maincamera->orthographicSize;
    lastCamWidth = lastOrthographicSize * _maincamera->aspect();
  }
  // The curve gives a percentage of the orthographic size: a height of 80 and a size of 100 give
  // 14.75 * 100 / 100 = 14.75 units. It uses the height and size stored just above, so it must
  // come last.
  eklenecekEkstraHeight = CalculateValue(lastHeightCam) * lastOrthographicSize / 100;
}

void KameraKontrol::LateUpdate() {
  if (FollowingTarget()) {
    FollowStep();
  } else {
    KeyPanStep();
  }
  ApplyLimits();
}

void KameraKontrol::FollowStep() {
  const engine::Vector3 target = targetFollow->position();
  const engine::Vector3 at = transform().position();
  // The z starts from the camera's own and not the target's, so with no z offset the camera keeps
  // its distance from the scene.
  const engine::Vector3 goal{target.x + targetOffset.x, target.y + targetOffset.y, at.z + targetOffset.z};
  // Clamped so that a long frame cannot overshoot: at a speed of 3, a frame of a third of a second
  // or more lands exactly on the goal.
  const float t = engine::Mathf::Clamp01(time().deltaTime() * followingSpeed);
  transform().SetPosition(engine::Vector3::Lerp(at, goal, t));
}

void KameraKontrol::KeyPanStep() {
  const GameManager* gm = GameManager::gm.get();
  if (!gm || ChatHasFocus(*gm)) return;
  const engine::Input& input = scene().input();
  using engine::KeyCode;
  const KeyCode keys[] = {gm->hareketWkeykodu, gm->hareketSkeykodu, gm->hareketAkeykodu, gm->hareketDkeykodu,
                          KeyCode::UpArrow,    KeyCode::DownArrow,  KeyCode::LeftArrow,  KeyCode::RightArrow};
  // Returns before the direction fields are written, so they keep the values of the last pan while
  // no key is held.
  if (std::none_of(std::begin(keys), std::end(keys), [&](KeyCode k) { return input.GetKey(k); })) return;
  canEklediHareketY = Direction(input, gm->hareketWkeykodu, KeyCode::UpArrow, gm->hareketSkeykodu, KeyCode::DownArrow);
  canEklediHareketX =
      Direction(input, gm->hareketDkeykodu, KeyCode::RightArrow, gm->hareketAkeykodu, KeyCode::LeftArrow);
  const float step = keyboardMovementSpeed * time().deltaTime();
  desiredMove = {step * static_cast<float>(canEklediHareketX), step * static_cast<float>(canEklediHareketY), 0};
  transform().SetPosition(transform().position() + desiredMove);
}

void KameraKontrol::ApplyLimits() {
  if (!_maincamera) return;
  if (UiHeight() != lastHeightCam || _maincamera->orthographicSize != lastOrthographicSize) RecordView();
  // Computed again on every call, because the aspect can change with the window while the height
  // and the size stay the same.
  lastCamWidth = lastOrthographicSize * _maincamera->aspect();
  engine::Vector3 p = transform().position();
  // The lower bound is tested first, so a view wider than the area sits at
  // its left or bottom edge.
  if (p.x < limitAltX + lastCamWidth) {
    p.x = limitAltX + lastCamWidth;
  } else if (p.x > limitX - lastCamWidth) {
    p.x = limitX - lastCamWidth;
  }
  if (p.y < limitAltY + lastOrthographicSize) {
    p.y = limitAltY + lastOrthographicSize;
  } else if (p.y > limitY - lastOrthographicSize + eklenecekEkstraHeight) {
    // The view may rise past the top edge by the extra height. With a top limit of 2570, a size of
    // 100 and 14.75 extra, the centre stops at 2484.75.
    p.y = limitY - lastOrthographicSize + eklenecekEkstraHeight;
  }
  transform().SetPosition(p);
}

// Applies the limits straight away, so a caller reading the position right after gets the final
// one.
void KameraKontrol::DisardanHareketEttir(engine::Vector3 gidilecekYer) {
  transform().SetPosition(gidilecekYer);
  ApplyLimits();
}

void KameraKontrol::JoystickHareket(float GelenX, float GelenY) {
  const float step = keyboardMovementSpeed * time().deltaTime();
  const engine::Vector3 screenMove{step * GelenX, step * GelenY, 0};
  // Turns the push by the camera's roll, so that right on the stick stays right on the screen; at
  // a roll of 90 degrees it moves the camera up in world space.
  const engine::Vector3 worldMove = engine::Quaternion::Euler(0, 0, transform().eulerZ()) * screenMove;
  transform().SetPosition(transform().position() + worldMove);
}

void KamereOrtala(GameManager& gm) {
  if (auto* view = gm.GetComponent<MapView>()) view->KamereOrtala();
}

KameraKontrol* CameraControlOf(const GameManager& gm) {
  return gm.maincamera ? gm.maincamera->GetComponent<KameraKontrol>() : nullptr;
}

}  // namespace game
