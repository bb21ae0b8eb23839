#pragma once
// Test support for sailing: the real scene against the scripted server, with
// the local ship placed on a map and the server's answer to the movement
// request recorded (and, when asked, carried out by setting the ship's
// destination to the cell's centre, as the server does).
#include <gtest/gtest.h>

#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "core/remote_call_classes.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "sailing/click_to_move.h"
#include "testing/game/game_fixture.h"

namespace game {

class SailingTest : public testing::Test {
 protected:
  // Where a clicked point shows on screen: clear of the HUD in the middle
  // and of the minimap in the corner.
  static constexpr engine::Vector3 kViewOffset{-40, -20, 0};

  SailingTest() {
    RegisterRemoteCalls();
    game_.server().Answer<&ClickToMove::sunucugemigezdir>(
        [this](net::NetworkConnection&, ClickToMove& body, engine::Vector3Int cell) {
          sent.push_back(cell);
          if (sail) body.GetComponent<Player>()->gidileceksonkonum.Set(gm().tilemap->GetCellCenterWorld(cell));
        });
  }

  // The local ship at `at` on `map`, sailing at `speed` units a second.
  Player& Connect(engine::Vector3 at, int map = 1, float speed = 100) {
    EXPECT_TRUE(game_.ConnectWithShip([&](Player& ship) {
      ship.transform().SetPosition(at);
      ship.harita.Set(static_cast<uint8_t>(map));
      ship.hiz.Set(speed);
      ship.oyuncuadi.Set("Kaptan");
    }));
    game_.RunFrames(1);
    return *gm().MyShip;
  }

  GameManager& gm() { return game_.gm(); }
  engine::Camera& camera() { return *gm().maincamera; }

  // Puts the camera so that `world` shows off the screen's middle.
  void LookAt(engine::Vector3 world) {
    camera().transform().SetParent(nullptr, true);
    camera().transform().SetPosition({world.x + kViewOffset.x, world.y + kViewOffset.y, -10});
  }
  void ClickAt(engine::Vector3 world) {
    LookAt(world);
    game_.Click(game_.ScreenPointOf(world));
  }

  // Runs until the next press, which a click makes two frames long, comes
  // `gap` seconds after the previous one.
  void PressAfter(double gap) {
    const double wait = gap - 2 * testkit::World::kFrame;
    if (wait > 0) game_.RunFor(wait);
  }

  engine::Vector3Int CellOf(engine::Vector3 world) { return gm().tilemap->WorldToCell(world); }
  engine::GameObject* Marker(std::string_view name) { return game_.scene().Find(std::string(name) + "(Clone)"); }

  testkit::GameFixture game_;
  // The cells the client asked to sail to, in order.
  std::vector<engine::Vector3Int> sent;
  bool sail = false;
};

}  // namespace game
