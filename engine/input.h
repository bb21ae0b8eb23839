#pragma once
// Keyboard and mouse as the game reads them, one frame at a time. Nothing is
// read from a device: tests and the front end feed presses, releases, typed
// text and the pointer through an InputFeeder, and what was fed between two
// frames becomes visible when the next frame begins.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/key_codes.h"
#include "engine/maths.h"

namespace engine {

class Input {
 public:
  // Held now; went down this frame; went up this frame. A key pressed and
  // released between two frames is down and up in the same frame, not held.
  bool GetKey(KeyCode key) const { return Has(key, kHeld); }
  bool GetKeyDown(KeyCode key) const { return Has(key, kDown); }
  bool GetKeyUp(KeyCode key) const { return Has(key, kUp); }

  // Buttons 0 (left) to 6, the same as keys Mouse0 to Mouse6; any other
  // button reads as not pressed.
  bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }

  // Pixels from the bottom-left corner of the screen; z is 0.
  Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
  // The wheel's turn this frame; y above 0 is away from the user.
  Vector2 mouseScrollDelta() const { return scroll_; }
  // Characters typed this frame, as UTF-8; a backspace is "\b" and Return
  // or keypad Enter is "\n".
  const std::string& inputString() const { return typed_; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

 private:
  friend class InputFeeder;
  friend class Scene;

  static constexpr int kKeySlots = 512;
  static constexpr uint8_t kHeld = 1, kDown = 2, kUp = 4;

  static KeyCode MouseKey(int button);
  bool Has(KeyCode key, uint8_t flag) const;
  // The frame boundary: this frame's downs and ups are forgotten and what
  // was fed since the last boundary is applied in the order it was fed.
  void NextFrame();

  struct Change {
    KeyCode key;
    bool pressed;
  };
  std::array<uint8_t, kKeySlots> keys_{};
  std::vector<Change> pendingKeys_;
  Vector2 mouse_;
  Vector2 pendingMouse_;
  Vector2 scroll_;
  Vector2 pendingScroll_;
  std::string typed_;
  std::string pendingTyped_;
  int screenWidth_ = 1920;
  int screenHeight_ = 1080;
};

// What the front end and tests use to drive Input.
class InputFeeder {
 public:
  explicit InputFeeder(Input& input) : input_(input) {}

  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void PressMouseButton(int button) { PressKey(Input::MouseKey(button)); }
  void ReleaseMouseButton(int button) { ReleaseKey(Input::MouseKey(button)); }
  void MoveMouse(Vector2 screenPoint) { input_.pendingMouse_ = screenPoint; }
  void Scroll(Vector2 delta) { input_.pendingScroll_ = input_.pendingScroll_ + delta; }
  void Type(std::string_view text) { input_.pendingTyped_ += text; }
  // Takes effect at once: the screen is a fact of the device, not an event.
  void SetScreenSize(int width, int height);

 private:
  void Feed(KeyCode key, bool pressed);
  Input& input_;
};

}  // namespace engine
