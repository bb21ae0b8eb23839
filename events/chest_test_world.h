#pragma once
// Test support for the chests and the cursed captain: the real scene against
// the scripted server, which spawns chests from their templates after their
// set-up and hears the requests their replies send.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/game_manager.h"
#include "core/logbook.h"
#include "core/player.h"
#include "core/remote_call_classes.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_graphics.h"
#include "testing/game/game_fixture.h"

namespace game {

class ChestTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterRemoteCalls();
    game_.server().Answer<&SignInRequests::HotbarVerileriniCekSQL>([this](auto&, auto&) { heard.push_back("hotbar"); });
    game_.server().Answer<&SignInRequests::AltinVeElmasimiziGuncelleSQL>(
        [this](auto&, auto&) { heard.push_back("wallet"); });
    ASSERT_TRUE(game_.ConnectWithShip());
    ship = game_.gm().MyShip.get();
  }

  GameManager& gm() { return game_.gm(); }
  Player& OnServer() { return *game_.OnServer(*ship); }

  // The server's chest of class T from `templateName` after `setUp`, and the
  // client's copy once it has arrived (null when it did not).
  template <class T>
  T* Spawn(std::string_view templateName, const std::function<void(T&)>& setUp = {}) {
    T* server = nullptr;
    T* copy = game_.SpawnFromServer<T>(templateName, {1300, 1245, 0}, setUp, &server);
    onServer = server;
    return copy;
  }

  // What the server heard since the last call.
  std::vector<std::string> Heard() {
    game_.RunFrames(4);
    return std::exchange(heard, {});
  }
  std::string LastLine() {
    const auto* logbook = gm().GetComponent<Logbook>();
    return logbook && logbook->SonOlaylarText ? logbook->SonOlaylarText->text : std::string();
  }

  testkit::GameFixture game_;
  Player* ship = nullptr;
  net::NetworkBehaviour* onServer = nullptr;
  std::vector<std::string> heard;
};

}  // namespace game
