/*
 * Checks the priority order of FirstKeyAction, and that an action follows its key when the binding
 * changes. Lambdas answer for the keyboard, so the tests need neither a scene nor an input device.
 */
#include "settings/key_input_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

using engine::KeyCode;

// The values follow the field order of BoundKeys: Q attacks, E stops the attack, Space re-centres,
// V changes the map and R repairs.
const BoundKeys kDefaults{
    KeyCode::Q,
    KeyCode::E,
    KeyCode::Space,
    KeyCode::V,
    KeyCode::R,
    {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D},
    {KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5,
     KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9},
};

TEST(KeyPriority, FirstBoundKeyInOrderActs) {
  struct Case {
    const char* what;
    std::vector<KeyCode> down;
    KeyChoice expected;
  };
  // Rows with several keys list the winner last, so a choice made by the order of the list would
  // fail. An expected {} is the default choice, None with hotbar key -1.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"attack beats everything", {KeyCode::Alpha1, KeyCode::R, KeyCode::E, KeyCode::Q}, {KeyAction::Attack}},
      {"stop beats re-centre", {KeyCode::Space, KeyCode::E}, {KeyAction::StopAttack}},
      {"re-centre beats map change", {KeyCode::V, KeyCode::Space}, {KeyAction::Recentre}},
      {"map change beats repair", {KeyCode::R, KeyCode::V}, {KeyAction::ChangeMap}},
      {"repair beats panning", {KeyCode::W, KeyCode::R}, {KeyAction::Repair}},
      {"an arrow pans", {KeyCode::LeftArrow}, {KeyAction::Pan}},
      {"panning beats the hotbar", {KeyCode::Alpha0, KeyCode::D}, {KeyAction::Pan}},
      {"hotbar key 0 before key 1", {KeyCode::Alpha1, KeyCode::Alpha0}, {KeyAction::Hotbar, 0}},
      {"hotbar key 9", {KeyCode::Alpha9}, {KeyAction::Hotbar, 9}},
      {"an unbound key does nothing", {KeyCode::T}, {}},
  };
  for (const auto& c : cases) {
    auto wentDown = [&](KeyCode k) { return std::find(c.down.begin(), c.down.end(), k) != c.down.end(); };
    EXPECT_EQ(FirstKeyAction(kDefaults, wentDown), c.expected) << c.what;
  }
}

TEST(KeyPriority, RebindingMovesTheAction) {
  BoundKeys keys = kDefaults;
  keys.hotbar[3] = KeyCode::Keypad3;
  keys.attack = KeyCode::T;
  // The inner lambda copies k, because it is used after the outer call has returned.
  auto only = [](KeyCode k) { return [k](KeyCode x) { return x == k; }; };
  EXPECT_EQ(FirstKeyAction(keys, only(KeyCode::Keypad3)), (KeyChoice{KeyAction::Hotbar, 3}));
  // Alpha3 and Q are the old keys of the two rebound actions, and neither may act any more.
  EXPECT_EQ(FirstKeyAction(keys, only(KeyCode::Alpha3)), KeyChoice{});
  EXPECT_EQ(FirstKeyAction(keys, only(KeyCode::T)), KeyChoice{KeyAction::Attack});
  EXPECT_EQ(FirstKeyAction(keys, only(KeyCode::Q)), KeyChoice{});
}

}  // namespace
}  // namespace game
