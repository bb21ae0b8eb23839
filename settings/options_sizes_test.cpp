/*
 * Runs the size options against real scene objects. A registered ship template carries the two
 * sizing components, and the tests store values, create the ship, step the world and read the
 * resulting transforms. The minimap has no such component, so its function is called directly.
 */
#include "settings/options_sizes.h"

#include <gtest/gtest.h>

#include "core/client_prefs.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui_rect_transform.h"
#include "testing/world.h"

namespace game {
namespace {

class SizeComponentsTest : public ::testing::Test {
 protected:
  // The child names form the paths the tests look up, "default" and
  // "OyuncuCanvas/OyuncuAdBilgileri". The plate needs its RectTransform, or it would be scaled but
  // not placed.
  SizeComponentsTest() {
    world.scene().templates().Register("Gemi", [](engine::Scene& s) {
      engine::GameObject* root = s.CreateObject("Gemi");
      engine::GameObject* sprite = s.CreateObject("default", &root->transform());
      sprite->AddComponent<GemininBoyutunuAyarla>();
      engine::GameObject* canvas = s.CreateObject("OyuncuCanvas", &root->transform());
      engine::GameObject* plate = s.CreateObject("OyuncuAdBilgileri", &canvas->transform());
      plate->AddComponent<engine::RectTransform>();
      plate->AddComponent<OyuncuAdiBoyutunuAyarla>();
      return root;
    });
  }

  engine::GameObject* MakeShip() {
    engine::GameObject* ship = world.scene().Instantiate("Gemi", engine::Vector3{});
    // The sizes are applied in Start, which needs this frame to run.
    world.Step();
    return ship;
  }

  engine::SettingsStore store = engine::SettingsStore::InMemory();
  // Built from store, so it must be declared after it; the world comes last and is destroyed
  // first.
  ScopedClientPrefs prefs{store};
  testkit::World world;
};

TEST_F(SizeComponentsTest, AShipMadeLaterTakesTheStoredSizesOnce) {
  store.SetInt("gemiboyutlari", 150);
  store.SetInt("oyuncuadboyut", 35);
  engine::GameObject* ship = MakeShip();
  engine::Transform* sprite = ship->transform().Find("default");
  engine::Transform* plate = ship->transform().Find("OyuncuCanvas/OyuncuAdBilgileri");
  // The stored 150 is clamped to 100, which gives 1 + 0.3 = 1.3.
  EXPECT_FLOAT_EQ(sprite->localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(sprite->localScale().z, 1.3f);
  EXPECT_EQ(store.GetInt("gemiboyutlari"), 100) << "the damaged value is repaired";
  // For 35 the scale is 0.5 + 1.5 * 0.35 = 1.025 and the height is -8 + 23 * 0.35 = 0.05.
  EXPECT_FLOAT_EQ(plate->localScale().x, 1.025f);
  EXPECT_FLOAT_EQ(plate->localScale().z, 1.0f);
  EXPECT_NEAR(plate->GetComponent<engine::RectTransform>()->anchoredPosition().y, 0.05f, 1e-5f);

  EXPECT_EQ(sprite->GetComponent<GemininBoyutunuAyarla>(), nullptr);
  EXPECT_EQ(plate->GetComponent<OyuncuAdiBoyutunuAyarla>(), nullptr);

  // A second run of Start would now bring the scale down to 1.0.
  store.SetInt("gemiboyutlari", 0);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(sprite->localScale().x, 1.3f) << "the sizes apply once, at start";
}

TEST_F(SizeComponentsTest, WithNothingStoredTheDefaultsApply) {
  engine::GameObject* ship = MakeShip();
  // On the linear ship scale 1.15 belongs to a stored 50.
  EXPECT_FLOAT_EQ(ship->transform().Find("default")->localScale().x, 1.15f);
  EXPECT_FLOAT_EQ(ship->transform().Find("OyuncuCanvas/OyuncuAdBilgileri")->localScale().y, 1.025f);
}

TEST_F(SizeComponentsTest, MiniMapObjectsScaleAndMoveIn) {
  engine::GameObject* map = world.scene().CreateObject("miniMap");
  auto* rect = map->AddComponent<engine::RectTransform>();
  // The two ends of the slider: 0 gives half size moved in by 90 on both axes, 100 gives full size
  // with no offset.
  store.SetInt("minimapboyut", 0);
  ApplyMiniMapSize(*map);
  EXPECT_FLOAT_EQ(map->transform().localScale().x, 0.5f);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{90, 90}));
  store.SetInt("minimapboyut", 100);
  ApplyMiniMapSize(*map);
  EXPECT_FLOAT_EQ(map->transform().localScale().y, 1.0f);
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace game
