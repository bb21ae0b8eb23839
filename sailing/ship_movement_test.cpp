/*
 * Sails ships frame by frame and checks where the fixed steps leave them. Some tests write a route
 * straight into a ship with Follow, which leaves out the click, the server and the planning; two
 * others have the destination set on the server and wait for the client to plan and sail. The
 * remaining one changes health and name and reads the burning flag. SailingTest provides the
 * connected local ship, and its server answer only records a click's cell unless sail is set.
 */
#include "sailing/ship_movement.h"

#include <cmath>

#include "engine/ui_input_field.h"
#include "sailing/map_coordinates.h"
#include "sailing/grid_coordinates.h"
#include "sailing/repair.h"
#include "sailing/sailing_test_world.h"

namespace game {
namespace {

constexpr engine::Vector3 kShipAt{1245, 1245, 0};

class ShipMovementTest : public SailingTest {
 protected:
  // Sends the ship toward `waypoints` in order, as a planned route does.
  void Follow(Player& ship, std::vector<engine::Vector3> waypoints) {
    // There must be at least one waypoint: the first becomes the current target and the rest the
    // queue. isMoving has to be set too, or the steps do nothing.
    ship.gidilecekkonum = waypoints.front();
    ship.path.assign(waypoints.begin() + 1, waypoints.end());
    if (!ship.path.empty()) ship.siradakigidilecekkonum = ship.path.front();
    ship.isMoving = true;
  }
  std::string Fields() {
    return gm().kordinatSayiInputText->text() + " / " + gm().kordinatHarfInputText->text();
  }
};

// At 120 units a second a step covers one unit, so the distance sailed in
// a frame counts its steps.
TEST_F(ShipMovementTest, AFrameRunsWholeStepsAndCarriesTheRest) {
  struct Case {
    double frame;
    int steps;
    float carried;
  };
  // In steps of 1/120 s, 0.02 s is 2.4 steps, 0.005 s is 0.6 and 0.03 s is 3.6; the whole part is
  // sailed and the fraction carried.
  const Case cases[] = {{0.02, 2, 0.02f - 2 * ShipMovement::kFixedStep},
                        {0.005, 0, 0.005f},
                        {0.03, 3, 0.03f - 3 * ShipMovement::kFixedStep}};
  Player& ship = Connect(kShipAt, 1, 120);
  auto& movement = *ship.GetComponent<ShipMovement>();
  for (const Case& c : cases) {
    const engine::Vector3 from = ship.transform().position();
    // 500 units is far beyond three steps, so no arrival cuts the distance short.
    Follow(ship, {from + engine::Vector3{500, 0, 0}});
    // Drops what earlier frames left over, which could add a step to this case.
    movement.accumulator = 0;
    game_.RunFrames(1, c.frame);
    EXPECT_NEAR(ship.transform().position().x - from.x, c.steps, 1e-3) << c.frame << " s";
    EXPECT_NEAR(movement.accumulator, c.carried, 1e-6) << c.frame << " s";
  }
}

TEST_F(ShipMovementTest, AtSpeedZeroOnlyAWaypointWithinATenthIsReached) {
  struct Case {
    float away;
    bool arrives;
  };
  // With no speed the ship stays put, so the outcome rests on the distance alone: 0.05 is under
  // kArrivalDistance and the ship is snapped onto the target, while 0.5 is not and leaves it
  // moving.
  const Case cases[] = {{0.05f, true}, {0.5f, false}};
  Player& ship = Connect(kShipAt, 1, 0);
  for (const Case& c : cases) {
    const engine::Vector3 target = ship.transform().position() + engine::Vector3{c.away, 0, 0};
    Follow(ship, {target});
    game_.RunFor(0.5);
    EXPECT_EQ(ship.isMoving, !c.arrives) << c.away;
    EXPECT_EQ(ship.transform().position() == target, c.arrives) << c.away;
  }
}

TEST_F(ShipMovementTest, TheLastWaypointLeavesTheShipExactlyOnItAtRest) {
  Player& ship = Connect(kShipAt, 1, 100);
  // Legs of 17.5, 17.5 and 25 units, 60 in all, take about 0.6 s at speed 100, well within the 120
  // frames allowed below.
  const std::vector<engine::Vector3> route = {{1262.5f, 1245, 0}, {1262.5f, 1262.5f, 0}, {1287.5f, 1262.5f, 0}};
  Follow(ship, route);
  ship.ChangeSpriteByDirection(route[0] - ship.transform().position());
  std::vector<engine::Vector3> reached;
  for (int frame = 0; frame < 120 && ship.isMoving; ++frame) {
    const engine::Vector3 heading = ship.gidilecekkonum;
    game_.RunFrames(1);
    // A changed target means that the old one was reached. The last waypoint remains the target
    // when the ship stops, so it is not recorded here, and the check below leaves it out.
    if (!(ship.gidilecekkonum == heading)) reached.push_back(heading);
    if (!ship.path.empty()) {
      EXPECT_EQ(ship.siradakigidilecekkonum, ship.path.front());
    }
  }
  EXPECT_FALSE(ship.isMoving);
  EXPECT_EQ(reached, std::vector<engine::Vector3>(route.begin(), route.end() - 1));
  EXPECT_EQ(ship.transform().position(), route.back());
  EXPECT_NEAR(ship.sonaktiflikzamani, game_.scene().time().time(), 0.1);
  EXPECT_EQ(Fields(), "26 / AY") << "the fields follow the ship's waypoints";
}

TEST_F(ShipMovementTest, ARepairingShipAsksAgainAtEveryWaypointUnlessPremium) {
  struct Case {
    const char* what;
    bool repairing;
    int premium;
    int requests;
  };
  // Three waypoints give three requests, the last arrival included; premium, or no repair under
  // way, brings them to zero.
  const Case cases[] = {{"repairing", true, 0, 3}, {"premium", true, 1, 0}, {"not repairing", false, 0, 0}};
  int asked = 0;
  game_.server().Answer<&ShipRepair::GemiyiTamireSok>([&](net::NetworkConnection&, ShipRepair&) { ++asked; });
  Player& ship = Connect(kShipAt, 1, 100);
  for (const Case& c : cases) {
    asked = 0;
    ship.TamirBasladi = c.repairing;
    ship.oyuncupremium = c.premium;
    const engine::Vector3 at = ship.transform().position();
    Follow(ship, {at + engine::Vector3{10, 0, 0}, at + engine::Vector3{10, 10, 0}, at + engine::Vector3{20, 10, 0}});
    // Thirty units at speed 100 take about 0.3 s, so one second finishes the route.
    game_.RunFor(1);
    EXPECT_FALSE(ship.isMoving) << c.what;
    EXPECT_EQ(asked, c.requests) << c.what;
  }
}

// The whole loop: a click, the server's destination, the route every
// client plans, and the fixed steps that sail it, on the own ship and on the
// same ship as another client would see it.
TEST_F(ShipMovementTest, AClickedDestinationIsSailedToTheCellCentre) {
  // Makes the server's answer set the destination; without it the click would be recorded and the
  // ship would stay.
  sail = true;
  Player& ship = Connect(kShipAt, 1, 200);
  const engine::Vector3 goal = gm().tilemap->GetCellCenterWorld(CellOf({1500, 1380, 0}));
  ClickAt({1500, 1380, 0});
  ASSERT_TRUE(game_.RunUntil([&] { return ship.isMoving; }, 30));
  engine::Vector3 last = ship.transform().position();
  float longest = 0;
  ASSERT_TRUE(game_.RunUntil(
      [&] {
        // Keeps the longest move of a single frame, to catch a jump anywhere along the route.
        longest = std::max(longest, engine::Vector3::Distance(last, ship.transform().position()));
        last = ship.transform().position();
        // The exact comparison can hold because the final arrival sets the position to the
        // waypoint itself.
        return !ship.isMoving && ship.path.empty() && ship.transform().position() == goal;
      },
      600));
  // Two steps a frame of 1/60 s, and the landing on the last point.
  EXPECT_LE(longest, 200 * 2 * ShipMovement::kFixedStep + ShipMovement::kArrivalDistance);
  EXPECT_EQ(Fields(), KonumCıktıAl(goal.x, goal.y));
  Player* onServer = game_.OnServer(ship);
  ASSERT_NE(onServer, nullptr);
  EXPECT_EQ(onServer->gidileceksonkonum.get(), goal);
}

TEST_F(ShipMovementTest, AnotherPlayersShipFollowsItsRouteWithoutTouchingTheFields) {
  Connect(kShipAt, 1, 100);
  auto* coordinates = gm().GetComponent<MapCoordinates>();
  // Gives the fields a known text first; the other ship's arrivals must leave it alone, because
  // ShipMovement reports arrivals for the local ship only.
  coordinates->KonumunuYazdir(0, 0);
  const std::string before = Fields();
  Player* other = game_.SpawnOtherShip({1300, 1300, 0}, [](Player& p) {
    p.oyuncuadi.Set("Diger");
    p.hiz.Set(150);
  });
  ASSERT_NE(other, nullptr);
  const engine::Vector3 goal = gm().tilemap->GetCellCenterWorld(CellOf({1450, 1200, 0}));
  // Set on the server's copy, so that the client's ship receives the destination by
  // synchronisation and sails a route planned from it.
  game_.OnServer(*other)->gidileceksonkonum.Set(goal);
  ASSERT_TRUE(game_.RunUntil([&] { return !other->isMoving && other->transform().position() == goal; }, 600));
  EXPECT_EQ(Fields(), before);
}

// Other players' ships burn and sink by their health; a ship still named as
// the template's copy, or with no name, does not burn.
TEST_F(ShipMovementTest, OtherShipsBurnBelowAThirdOfTheirHealth) {
  struct Case {
    const char* what;
    int can;
    std::string name;
    bool burningBefore;
    bool burningAfter;
  };
  const Case cases[] = {
      {"at 30 % exactly", 300, "Diger", false, true},
      {"above 30 %", 301, "Diger", false, false},
      {"healed above 30 %", 301, "Diger", true, false},
      {"the template's copy", 100, "Oyuncu(Clone)", false, false},
      {"no name", 100, "", false, false},
      {"sunk, with the sinking running", 0, "Diger", false, true},
  };
  Connect(kShipAt);
  Player* other = game_.SpawnOtherShip({1300, 1300, 0}, [](Player& p) { p.MaksCan.Set(1000); });
  ASSERT_NE(other, nullptr);
  auto& display = *other->GetComponent<ShipRepair>();
  for (const Case& c : cases) {
    other->gameObject().SetName(c.name);
    other->Can.Set(c.can);
    // Preset for each case, so an unchanged value shows that FollowHealth left the flag alone and
    // a changed one that it acted.
    display.gemiyaniyor = c.burningBefore;
    // With zero health and this flag unset, FollowHealth would start the sinking and return before
    // the burning check; once set, the check still runs, so a sunk ship is marked as burning too.
    display.gemibatiyoronline = c.can <= 0;
    game_.RunFrames(1);
    EXPECT_EQ(display.gemiyaniyor, c.burningAfter) << c.what;
  }
}

}  // namespace
}  // namespace game
