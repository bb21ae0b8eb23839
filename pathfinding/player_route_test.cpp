/*
 * Drives PlayerRoute the way a client sees it: a destination is serialised from a server copy and
 * read into the ship, whose change handler plans the route. The tests then inspect the ship's
 * queue, waypoints and sailing points, and advance game time to see later legs arrive or stay
 * away. Cells are 10 units wide, so cell (x, y) has its centre at (10x + 5, 10y + 5).
 */
#include "pathfinding/player_route.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/game_manager.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "net/network_identity.h"
#include "net/network_reader.h"
#include "net/network_writer.h"
#include "pathfinding/test_seas.h"
#include "testing/world.h"

namespace game {
namespace {

using engine::Vector3;
using Cells = std::vector<TileCell>;

// Remembers the directions the ship was turned to.
class TurningPlayer : public Player {
 public:
  std::vector<Vector3> turns;
  void ChangeSpriteByDirection(Vector3 direction) override { turns.push_back(direction); }
};

// Cells of 10 world units; open sea from cell (0, 0) to (99, 20).
engine::Tilemap Sea() { return testing_seas::MakeSea({10, 10, 1}, {}, 0, 99, 0, 20); }

// One client world: the game controller with the world tilemap and one
// player ship. Destinations arrive through the ship's synchronised field,
// written by a server-side copy, as the networking layer applies them.
class ClientWorld {
 public:
  explicit ClientWorld(engine::Tilemap map, bool gameManagerHasTilemap = true)
      : map_(std::make_shared<engine::Tilemap>(std::move(map))) {
    world_.Load([&](engine::Scene& scene) {
      auto* manager = scene.CreateObject("GameManager");
      manager->AddComponent<net::NetworkIdentity>();
      manager->AddComponent<GameManager>()->tilemap = gameManagerHasTilemap ? map_ : nullptr;
      auto* object = scene.CreateObject("ship");
      object->AddComponent<net::NetworkIdentity>();
      ship_ = object->AddComponent<TurningPlayer>();
      route_ = object->AddComponent<PlayerRoute>();
      auto* source = scene.CreateObject("server copy");
      source->AddComponent<net::NetworkIdentity>();
      source_ = source->AddComponent<Player>();
    });
  }

  TurningPlayer& ship() { return *ship_; }
  PlayerRoute& route() { return *route_; }
  const engine::Tilemap& map() const { return *map_; }
  Vector3 Centre(TileCell c) const { return map_->GetCellCenterWorld(c); }

  void PlaceShip(Vector3 position) { ship_->transform().SetPosition(position); }
  // ReadDelta runs the ship's change handler before it returns, so callers can check the first leg
  // at once. Clearing the dirty state keeps this change out of the next delta.
  void Arrive(Vector3 destination) {
    source_->gidileceksonkonum = destination;
    net::NetworkWriter writer;
    source_->WriteDelta(writer);
    source_->ClearDirty();
    net::NetworkReader reader(writer.Data());
    ASSERT_TRUE(ship_->ReadDelta(reader, {}));
  }
  // Game time in frames of 1/60 s.
  void RunFor(double seconds) { world_.RunFor(seconds); }

  std::vector<Vector3> Path() const { return {ship_->path.begin(), ship_->path.end()}; }
  std::vector<Vector3> Centres(const Cells& cells) const {
    std::vector<Vector3> out;
    for (auto c : cells) out.push_back(Centre(c));
    return out;
  }
  static Cells Row(int from, int to) {
    Cells cells;
    for (int x = from; x <= to; ++x) cells.push_back({x, 0});
    return cells;
  }

 private:
  std::shared_ptr<engine::Tilemap> map_;
  testkit::World world_;
  TurningPlayer* ship_ = nullptr;
  PlayerRoute* route_ = nullptr;
  Player* source_ = nullptr;
};

TEST(PlayerRouteTest, LegsArriveEveryHalfSecondBehindTheFirst) {
  ClientWorld w(Sea());
  w.PlaceShip(w.Centre({0, 0}));
  // The target centre is 300 units off, beyond the 100-unit probe threshold, so probes at x = 105,
  // 205 and 305 give cells 10, 20 and 30. The last probe already is the target, so it is not
  // appended again.
  w.Arrive(w.Centre({30, 0}));

  // The first leg is queued inside the change handler; its first point has
  // become the point the ship sails to.
  EXPECT_EQ(w.ship().waypointList, (Cells{{0, 0}, {10, 0}, {20, 0}, {30, 0}}));
  EXPECT_TRUE(w.ship().isMoving);
  EXPECT_EQ(w.ship().gidilecekkonum, w.Centre({1, 0}));
  EXPECT_EQ(w.ship().siradakigidilecekkonum, w.Centre({2, 0}));
  EXPECT_EQ(w.Path(), w.Centres(ClientWorld::Row(2, 10)));
  // Only a leg that finds the queue empty turns the ship, so the count is still one after all
  // three legs.
  EXPECT_EQ(w.ship().turns, (std::vector<Vector3>{w.Centre({1, 0}) - w.Centre({0, 0})}));

  struct Step {
    double after;  // seconds since the previous step
    int lastCell;  // x of the last queued cell
  };
  // The checks fall at 0.45, 0.55, 1.05 and 2.05 s, around the waits that end at about 0.5 and 1.0
  // s; the last one shows that no fourth leg follows.
  const Step steps[] = {{0.45, 10}, {0.1, 20}, {0.5, 30}, {1.0, 30}};
  for (const auto& s : steps) {
    w.RunFor(s.after);
    ASSERT_FALSE(w.ship().path.empty());
    EXPECT_EQ(w.ship().path.back(), w.Centre({s.lastCell, 0})) << "after " << s.after;
  }
  // A leg leaves out its own start cell, so cells 10 and 20 appear once although each ends one leg
  // and starts the next.
  EXPECT_EQ(w.Path(), w.Centres(ClientWorld::Row(2, 30)));
  EXPECT_EQ(w.ship().turns.size(), 1u);
}

TEST(PlayerRouteTest, DestinationsThatPlanNothingStopTheShip) {
  struct Case {
    const char* what;
    Vector3 ship;
    Vector3 destination;
    Cells waypoints;  // as the first step leaves them
  };
  const Cells kEarlier{{7, 7}};
  // y = 505 is row 50, outside the sea's rows 0 to 20; PlanWaypoints refuses a land cell before it
  // clears the list, so the earlier waypoints survive. The other cases get as far as storing the
  // start cell. A distance of exactly 3500 is already out of range, and a target in the ship's own
  // cell succeeds with one waypoint, which makes no leg.
  const Case cases[] = {
      {"destination on land", {5, 5, 0}, {5, 505, 0}, kEarlier},
      {"ship on land", {5, 505, 0}, {55, 5, 0}, kEarlier},
      {"ship on the destination's centre", {55, 5, 0}, {55, 5, 0}, {{5, 0}}},
      {"3500 or more away", {5, 5, 0}, {3505, 5, 0}, {{0, 0}}},
      {"destination in the ship's own cell, off its centre", {51, 2, 0}, {58, 7, 0}, {{5, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Sea up to x = 400 makes cell 350 walkable, so the range test alone refuses the far
    // destination.
    engine::Tilemap map = testing_seas::MakeSea({10, 10, 1}, {}, 0, 400, 0, 20);
    ClientWorld w(std::move(map));
    w.PlaceShip({5, 5, 0});
    w.Arrive(w.Centre({6, 0}));  // a route under way
    ASSERT_TRUE(w.ship().isMoving);
    // A marker that no plan here produces, to show whether the list was cleared.
    w.ship().waypointList = kEarlier;
    const Vector3 sailingTo = w.ship().gidilecekkonum;

    w.PlaceShip(c.ship);
    w.Arrive(c.destination);
    EXPECT_FALSE(w.ship().isMoving);
    EXPECT_TRUE(w.ship().path.empty());
    EXPECT_EQ(w.ship().waypointList, c.waypoints);
    EXPECT_EQ(w.ship().gidilecekkonum, sailingTo);
    // Two leg intervals pass, so a leg still pending in a coroutine would show up.
    w.RunFor(1.0);
    EXPECT_TRUE(w.ship().path.empty());
    EXPECT_FALSE(w.ship().isMoving);
  }
}

TEST(PlayerRouteTest, NewDestinationReplansFromTheShipsCell) {
  struct Case {
    const char* what;
    TileCell newTarget;
    Vector3 sailingTo;  // gidilecekkonum after the change
    Cells queued;
  };
  // Turning back from cell 1 gives a leg of cell 0 alone. It differs from the stored next point,
  // cell 2, so it becomes the current point and the queue ends up empty.
  const Case cases[] = {
      // The ship sails to cell 1 with cell 2 next; a new route whose first
      // point is cell 2 lets it finish its way to cell 1 first.
      {"route goes on through the next point", {5, 0}, {15, 5, 0}, ClientWorld::Row(2, 5)},
      {"route turns back", {0, 0}, {5, 5, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClientWorld w(Sea());
    w.PlaceShip(w.Centre({0, 0}));
    w.Arrive(w.Centre({30, 0}));
    // Shorter than one wait, so two legs of the old route are still due when the new destination
    // arrives.
    w.RunFor(0.2);
    w.PlaceShip(w.Centre({1, 0}));
    w.Arrive(w.Centre(c.newTarget));
    EXPECT_EQ(w.ship().gidilecekkonum, c.sailingTo);
    EXPECT_EQ(w.Path(), w.Centres(c.queued));
    // The old route's later legs never come.
    w.RunFor(2.0);
    EXPECT_EQ(w.Path(), w.Centres(c.queued));
  }
}

TEST(PlayerRouteTest, StopEndsPlanningAndKeepsTheWaypoints) {
  ClientWorld w(Sea());
  w.PlaceShip(w.Centre({0, 0}));
  w.Arrive(w.Centre({30, 0}));
  const Vector3 sailingTo = w.ship().gidilecekkonum, next = w.ship().siradakigidilecekkonum;
  w.route().YolAramayiVeYoluDurdur();
  EXPECT_FALSE(w.ship().isMoving);
  EXPECT_TRUE(w.ship().path.empty());
  EXPECT_EQ(w.ship().gidilecekkonum, sailingTo);
  EXPECT_EQ(w.ship().siradakigidilecekkonum, next);
  EXPECT_EQ(w.ship().waypointList.size(), 4u);
  w.RunFor(2.0);
  EXPECT_TRUE(w.ship().path.empty());
  EXPECT_FALSE(w.ship().isMoving);
}

TEST(PlayerRouteTest, TilemapComesFromTheGameControllerWhenUnset) {
  {
    ClientWorld w(Sea());
    ASSERT_EQ(w.route().tilemap, nullptr);
    EXPECT_FALSE(w.route().IsWalkable({0, 0}));  // no tilemap: all land
    w.PlaceShip(w.Centre({0, 0}));
    w.Arrive(w.Centre({3, 0}));
    // Comparing addresses shows that the route shares the controller's map instead of holding a
    // copy.
    EXPECT_EQ(w.route().tilemap.get(), &w.map());
    EXPECT_TRUE(w.route().IsWalkable({0, 0}));
    EXPECT_TRUE(w.ship().isMoving);
  }
  {
    ClientWorld w(Sea(), false);
    engine::LogCapture log;
    w.Arrive(w.Centre({3, 0}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SyncGemiyiKonumaYolla: no world tilemap; route not planned."));
    EXPECT_FALSE(w.ship().isMoving);
  }
}

TEST(PlayerRouteTest, NonFiniteDestinationIsLoggedAndStopsTheShip) {
  ClientWorld w(Sea());
  w.PlaceShip(w.Centre({0, 0}));
  w.Arrive(w.Centre({30, 0}));
  engine::LogCapture log;
  // One NaN coordinate is enough to refuse the point, and the route already under way is stopped
  // as well.
  w.Arrive({std::numeric_limits<float>::quiet_NaN(), 5, 0});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "SyncGemiyiKonumaYolla: destination is not a finite point; route not planned."));
  EXPECT_FALSE(w.ship().isMoving);
  EXPECT_TRUE(w.ship().path.empty());
  w.RunFor(1.0);
  EXPECT_TRUE(w.ship().path.empty());
}

TEST(PlayerRouteTest, SameRouteOnTwoClientWorlds) {
  auto island = [] {
    engine::Tilemap map = Sea();
    // Column 12 is land from row 0 to 15, so the straight leg along row 6 is blocked and falls
    // back to FindPath, which has to cross that column at row 16 or above.
    for (int y = 0; y <= 15; ++y) map.SetTile({12, y, 0}, false);
    return map;
  };
  ClientWorld first(island()), second(island());
  for (ClientWorld* w : {&first, &second}) {
    w->PlaceShip({3, 7, 0});
    // From cell (0, 0) to cell (28, 6) the probes add cells (10, 6), (20, 6) and (28, 6), so three
    // legs are queued by about 1 s, well within the run.
    w->Arrive({283, 64, 0});
    w->RunFor(3.0);
  }
  ASSERT_FALSE(first.ship().path.empty());
  EXPECT_EQ(first.Path(), second.Path());
  EXPECT_EQ(first.ship().gidilecekkonum, second.ship().gidilecekkonum);
  EXPECT_EQ(first.ship().path.back(), first.Centre({28, 6}));
}

}  // namespace
}  // namespace game
