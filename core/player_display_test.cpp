#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/renderers.h"
#include "engine/ui_graphics.h"
#include "testing/game/game_fixture.h"

namespace game {
namespace {

engine::Label& Plate(const Player& ship) {
  return *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi")->gameObject().GetComponent<engine::Label>();
}
engine::Label& IdLine(const Player& ship) {
  return *ship.transform().Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuid")->gameObject().GetComponent<engine::Label>();
}
engine::GameObject& Child(const Player& ship, std::string_view path) { return ship.transform().Find(path)->gameObject(); }
engine::SpriteRenderer& Renderer(const Player& ship, std::string_view path) {
  return *Child(ship, path).GetComponent<engine::SpriteRenderer>();
}

class PlayerDisplayTest : public testing::Test {
 protected:
  Player& Local(testkit::GameFixture::Prepare prepare = {}) {
    EXPECT_TRUE(game_.ConnectWithShip(std::move(prepare)));
    return *game_.gm().MyShip;
  }
  testkit::GameFixture game_;
};

TEST_F(PlayerDisplayTest, LocalShipBecomesMyShipWithItsPlateRingAndSprites) {
  Player& ship = Local([](Player& p) {
    p.oyuncuadi = "Kaptan";
    p.oyuncununid = 7;
    p.rutbe = "-1";
    p.savasrutbe = "-1";
    p.hangiGemi = 3;
    p.MaksCan = 1000;
    p.Can = 1000;
  });
  EXPECT_EQ(ship.name(), "Kaptan");
  EXPECT_EQ(Plate(ship).text, "Kaptan");
  EXPECT_TRUE(Child(ship, "default/myshipunder").activeSelf());
  EXPECT_EQ(Renderer(ship, "default/myshipunder").color, engine::Color(0, 1, 1, 1));
  EXPECT_EQ(Renderer(ship, "Gemi").sprite.name(), "gemi3_3");
  EXPECT_EQ(game_.gm().mobilOyuncuGemiResmi->sprite.name(), "gemi3");
  EXPECT_EQ(ship.oyuncuLagEngelleme.front(), -1.0f);
  EXPECT_EQ(ship.oyuncuLagEngelleme.back(), -1.0f);
}

}  // namespace
}  // namespace game
