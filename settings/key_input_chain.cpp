/*
 * Picks the one action for a frame by asking wentDown about the bound keys in turn and stopping at
 * the first yes.
 */
#include "settings/key_input_chain.h"

namespace game {

KeyChoice FirstKeyAction(const BoundKeys& keys, const std::function<bool(engine::KeyCode)>& wentDown) {
  using engine::KeyCode;
  // The order of the rows is the priority, so attack wins over repair when both keys go down.
  const std::pair<KeyCode, KeyAction> single[] = {
      {keys.attack, KeyAction::Attack},    {keys.stopAttack, KeyAction::StopAttack},
      {keys.recentre, KeyAction::Recentre}, {keys.changeMap, KeyAction::ChangeMap},
      {keys.repair, KeyAction::Repair},
  };
  for (const auto& [key, action] : single) {
    if (wentDown(key)) return {action};
  }
  const KeyCode arrows[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};
  for (KeyCode key : keys.pan) {
    if (wentDown(key)) return {KeyAction::Pan};
  }
  // The arrows pan however the four pan keys are bound.
  for (KeyCode key : arrows) {
    if (wentDown(key)) return {KeyAction::Pan};
  }
  for (int k = 0; k < static_cast<int>(keys.hotbar.size()); ++k) {
    if (wentDown(keys.hotbar[static_cast<size_t>(k)])) return {KeyAction::Hotbar, k};
  }
  return {};
}

}  // namespace game
