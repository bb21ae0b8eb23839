#pragma once
// Which gameplay key acts in a frame: the first, in a fixed order of
// priority, of the bound keys that went down.
#include <array>
#include <functional>

#include "engine/key_codes.h"

namespace game {

enum class KeyAction { None, Attack, StopAttack, Recentre, ChangeMap, Repair, Pan, Hotbar };

struct BoundKeys {
  engine::KeyCode attack, stopAttack, recentre, changeMap, repair;
  std::array<engine::KeyCode, 4> pan;  // W, S, A, D as bound
  std::array<engine::KeyCode, 10> hotbar;  // by hotbar key 0 to 9
};

struct KeyChoice {
  KeyAction action = KeyAction::None;
  int hotbarKey = -1;  // for KeyAction::Hotbar
  friend bool operator==(const KeyChoice&, const KeyChoice&) = default;
};

KeyChoice FirstKeyAction(const BoundKeys& keys, const std::function<bool(engine::KeyCode)>& wentDown);

// Re-centring and panning only move the view; every other action counts
// towards the key-action limit.
constexpr bool CountsAsKeyAction(KeyAction action) {
  return action != KeyAction::None && action != KeyAction::Recentre && action != KeyAction::Pan;
}

}  // namespace game
