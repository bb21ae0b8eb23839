#include "sailing/map_change.h"

#include "pathfinding/player_route.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

// The route routine lays a new leg every half second; if it ran on after a
// map change, the ship would set off again from where it stopped.
TEST_F(SailingTest, AMapChangeStopsTheShipAndItsPlanning) {
  Player& ship = Connect({1245, 1245, 0});
  game_.OnServer(ship)->gidileceksonkonum.Set(gm().tilemap->GetCellCenterWorld(CellOf({2245, 1245, 0})));
  game_.RunFor(0.3);
  ASSERT_TRUE(ship.isMoving);
  ASSERT_FALSE(ship.path.empty());

  HaritaDegistirLocal(ship);
  const engine::Vector3 stoppedAt = ship.transform().position();
  EXPECT_FALSE(ship.isMoving);
  EXPECT_FALSE(ship.GetComponent<PlayerRoute>()->currentPathfinding);
  game_.RunFor(2.0);
  EXPECT_TRUE(ship.path.empty());
  EXPECT_TRUE(ship.waypointList.empty());
  EXPECT_FALSE(ship.isMoving);
  EXPECT_EQ(ship.transform().position(), stoppedAt);
}

}  // namespace
}  // namespace game
