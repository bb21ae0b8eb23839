#pragma once
// What the chat's tests start from: the real scene with the local ship
// signed in on its fleet and map, and look-ups in the chat's own words.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/localisation.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/ui_selectable.h"
#include "social/chat_controller.h"
#include "social/chat_screen.h"
#include "testing/game/game_fixture.h"

namespace game::testing {

inline constexpr int32_t kOwnId = 77;
inline constexpr int32_t kOwnFleet = 5;
inline constexpr uint8_t kOwnMap = 3;

class ChatFixture : public ::testing::Test {
 protected:
  ChatFixture() {
    EXPECT_TRUE(game.ConnectWithShip([](Player& p) {
      p.oyuncununid = kOwnId;
      p.oyuncununklanid = kOwnFleet;
      p.harita = kOwnMap;
    }));
    game.RunFrames(2);
  }

  GameManager& gm() { return game.gm(); }
  ChatController& chat() { return *ChatOf(gm()); }
  ChatScreen& screen() { return *ChatScreen::Of(gm()); }
  std::string Text(int id) { return gm().DilSistemiObje->ReadString(id); }
  // A button of the game canvas, as a press on it runs.
  void Press(const std::string& name) {
    engine::GameObject* object = game.scene().Find("OyunIciCanvas/" + name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->onClick.Invoke();
    game.RunFrames(3);
  }

  testkit::GameFixture game;
};

}  // namespace game::testing
