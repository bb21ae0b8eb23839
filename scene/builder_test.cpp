/*
 * Builds a small ship hierarchy through the builder inside a loaded world, then checks its shape
 * from the scene side.
 */
#include "scene/builder.h"

#include <gtest/gtest.h>

#include "testing/world.h"

namespace game {
namespace {

TEST(SceneBuilder, MakesMissingObjectsAlongAPathAndReusesTheOthers) {
  testkit::World world;
  // Declared outside the load callback so the addresses can be compared with the finished scene.
  engine::GameObject* plate = nullptr;
  engine::GameObject* ring = nullptr;
  world.Load([&](engine::Scene& scene) {
    SceneBuilder b(scene);
    engine::GameObject& ship = b.At("Ship");
    plate = &b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", ship);
    EXPECT_EQ(&b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi", ship), plate);
    b.At("OyuncuCanvas/OyuncuAdBilgileri/oyuncuid", ship);
    ring = &b.Inactive(b.Tagged(b.At("Ship/default/myshipunder"), "ring"));
  });
  engine::Scene& scene = world.scene();
  // "Ship" is reached both directly and as the start of a longer path, yet there must be one root.
  EXPECT_EQ(scene.RootObjects().size(), 1u);
  engine::Transform& ship = scene.RootObjects()[0]->transform();
  EXPECT_EQ(ship.Find("OyuncuCanvas/OyuncuAdBilgileri/oyuncuadi"), &plate->transform());
  // The repeated request for oyuncuadi adds no child, so it and oyuncuid make two.
  EXPECT_EQ(ship.Find("OyuncuCanvas/OyuncuAdBilgileri")->childCount(), 2u);
  EXPECT_EQ(ship.Find("default/myshipunder"), &ring->transform());
  EXPECT_EQ(ring->tag(), "ring");
  EXPECT_FALSE(ring->activeSelf());
}

}  // namespace
}  // namespace game
