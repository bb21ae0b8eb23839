/*
 * Turns the presses, text and pointer moves fed between frames into state that stays fixed for a
 * whole frame. InputFeeder queues key changes and NextFrame replays them onto the held, down and
 * up bits of each key slot, while screen size skips the queue.
 */
#include "engine/input.h"

#include <string>
#include <utility>

#include "engine/log.h"

namespace engine {

namespace {

bool InRange(KeyCode key, int slots) {
  const auto k = static_cast<int32_t>(key);
  return k >= 0 && k < slots;
}

}  // namespace

KeyCode Input::MouseKey(int button) {
  if (button < 0 || button > 6) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button);
}

bool Input::Has(KeyCode key, uint8_t flag) const {
  if (key == KeyCode::None || !InRange(key, kKeySlots)) return false;
  return (keys_[static_cast<size_t>(key)] & flag) != 0;
}

void Input::NextFrame() {
  for (uint8_t& k : keys_) k &= kHeld;
  for (const Change& c : pendingKeys_) {
    uint8_t& k = keys_[static_cast<size_t>(c.key)];
    // The held check makes a repeat press or a stray release do nothing. A press then a release in
    // one batch takes k from 0 to 3 to 6: down and up, not held.
    if (c.pressed && !(k & kHeld)) k = static_cast<uint8_t>(k | kHeld | kDown);
    if (!c.pressed && (k & kHeld)) k = static_cast<uint8_t>((k & ~kHeld) | kUp);
  }
  pendingKeys_.clear();
  mouse_ = pendingMouse_;
  scroll_ = std::exchange(pendingScroll_, Vector2{});
  typed_ = std::move(pendingTyped_);
  // A moved-from string has unspecified content, so it must be emptied before new text is
  // appended.
  pendingTyped_.clear();
}

void InputFeeder::Feed(KeyCode key, bool pressed) {
  if (key == KeyCode::None || !InRange(key, Input::kKeySlots)) {
    Log::Warning("Input: key code " + std::to_string(static_cast<int32_t>(key)) + " ignored");
    return;
  }
  input_.pendingKeys_.push_back({key, pressed});
}

void InputFeeder::PressKey(KeyCode key) {
  Feed(key, true);
  if (key == KeyCode::Backspace) Type("\b");
  if (key == KeyCode::Return || key == KeyCode::KeypadEnter) Type("\n");
}

void InputFeeder::ReleaseKey(KeyCode key) { Feed(key, false); }

void InputFeeder::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warning("Input: screen size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
    return;
  }
  input_.screenWidth_ = width;
  input_.screenHeight_ = height;
}

}  // namespace engine
