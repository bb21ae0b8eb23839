#pragma once
// The end-to-end tests' steps at sea: where the ship and the camera are,
// sailing by clicks on the sea, a portal, finding a bot that roams, and a
// fight between two players, each through the front end's generic commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/end_to_end_steps.h"
#include "app/test_process.h"

namespace app {

// A world point as the front end prints it, "13500, 1500".
struct Point {
  int x = 0, y = 0;
};

inline std::string Text(Point p) { return std::to_string(p.x) + ", " + std::to_string(p.y); }

// "ship: 13500, 1500" as a point, when the line has that shape.
inline std::optional<Point> PointAfter(const std::string& line, const std::string& label) {
  Point p;
  if (!line.starts_with(label + ": ") || std::sscanf(line.c_str() + label.size() + 2, "%d, %d", &p.x, &p.y) != 2) {
    return std::nullopt;
  }
  return p;
}

// The stand-in makes the centre of the clicked 25-unit cell the
// destination; the lines show its half rounded to even.
inline int CellCentre(int v) {
  const int below = static_cast<int>(std::floor(v / 25.0)) * 25 + 12;
  return below % 2 == 0 ? below : below + 1;
}

struct EndToEndSailing : EndToEndSteps {
  // Whether the camera has come to rest at `where` ("x, y"), as printed so
  // far or from now on: a click made while it still glides towards the ship
  // after the sign-in may land elsewhere.
  static bool CameraAt(ChildProcess& client, const std::string& where) {
    const std::string line = "camera: " + where;
    for (const std::string& printed : client.lines()) {
      if (printed == line) return true;
    }
    return client.WaitForLine(line, kWait).has_value();
  }

  // Where the ship stands once it has stopped.
  static std::optional<Point> ShipAt(ChildProcess& client) {
    for (int look = 0; look < 100; ++look) {
      const auto shown = PrintedBy(client, "show");
      if (!shown) return std::nullopt;
      for (const std::string& line : *shown) {
        if (auto at = PointAfter(line, "ship")) return at;
      }
      client.WriteLine("wait 0.2");
    }
    return std::nullopt;
  }

  // The camera glides after the ship; a click is placed from where the
  // camera looks, so each step waits for it to settle on the ship.
  static bool CameraOn(ChildProcess& client, Point ship) {
    for (int look = 0; look < 50; ++look) {
      client.WriteLine("show");
      const auto line = client.WaitForLine([](const std::string& l) { return l.starts_with("camera: "); }, kWait);
      if (!line) return false;
      const auto camera = PointAfter(*line, "camera");
      if (camera && std::abs(camera->x - ship.x) <= 2 && std::abs(camera->y - ship.y) <= 2) return true;
      client.WriteLine("wait 0.2");
    }
    return false;
  }

  // A click on the sea 50 east of `from`, where the ship stands, and the
  // ship's arrival there: two ships on one point cannot be told apart by a
  // click.
  static bool SailAside(ChildProcess& client, Point from) {
    const Point cell{CellCentre(from.x + 50), CellCentre(from.y)};
    return Repeat(client, "click-world " + std::to_string(from.x + 50) + " " + std::to_string(from.y),
                  "destination: " + Text(cell), "off the screen") &&
           client.WaitForLine("ship: " + Text(cell), kWait).has_value();
  }

  // Sails by clicks on the sea, a short step at a time. The steps keep the
  // clicks in the middle of the zoomed-out view: the top bar, the hotbar
  // below, the joystick in one corner and the minimap in the other would
  // take them. A click that finds a roaming NPC under it picks it as the
  // target instead; the step is then tried a cell aside.
  static bool SailTo(ChildProcess& client, Point from, Point to) {
    Point at = from;
    int aside = 0;
    for (int step = 0; step < 60 && (at.x != to.x || at.y != to.y); ++step) {
      if (!CameraOn(client, at)) return false;
      const Point click{at.x + std::clamp(to.x - at.x, -120, 120) + aside, at.y + std::clamp(to.y - at.y, -30, 40)};
      const Point cell{CellCentre(click.x), CellCentre(click.y)};
      client.WriteLine("click-world " + std::to_string(click.x) + " " + std::to_string(click.y));
      const auto answer = client.WaitForLine(
          [&](const std::string& l) {
            return l == "destination: " + Text(cell) || l.find("falls on") != std::string::npos ||
                   (l.starts_with("target: ") && l != "target: -");
          },
          kWait);
      if (!answer || answer->find("falls on") != std::string::npos) {
        ADD_FAILURE() << "the click at " << Text(click) << " did not reach the sea: " << answer.value_or("nothing");
        return false;
      }
      if (answer->starts_with("target: ")) {
        aside = aside == 0 ? 25 : -aside;
        continue;
      }
      aside = 0;
      if (!client.WaitForLine("ship: " + Text(cell), kWait)) return false;
      at = cell;
    }
    return at.x == to.x && at.y == to.y;
  }

  // The screen point in a line that says a click there is off the screen,
  // and the screen's size.
  struct OffScreen {
    double x = 0, y = 0, width = 0, height = 0;
  };
  static std::optional<OffScreen> OffScreenIn(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      OffScreen o;
      const char* shape = "? (%lf, %lf) is off the screen of %lf x %lf";
      if (std::sscanf(line.c_str(), shape, &o.x, &o.y, &o.width, &o.height) == 4) return o;
    }
    return std::nullopt;
  }

  struct Target {
    std::string name;
    int health = 0;
  };
  // The target panel's name ("target: Crimson Shade 1.000/1.000") and the
  // target's whole health ("target health: 1000/1000") in what `show`
  // printed.
  static std::optional<Target> TargetIn(const std::optional<std::vector<std::string>>& shown) {
    if (!shown) return std::nullopt;
    Target target;
    for (const std::string& line : *shown) {
      int now = 0, whole = 0;
      if (line.starts_with("target: ") && line != "target: -") target.name = line.substr(8, line.rfind(' ') - 8);
      if (std::sscanf(line.c_str(), "target health: %d/%d", &now, &whole) == 2) target.health = whole;
    }
    if (target.name.empty() || target.health <= 0) return std::nullopt;
    return target;
  }

  // Finds the first standard bot the client shows, wherever it roams, and
  // sails up to it until a click where it is drawn picks it. Zoomed in, the
  // view (80 high, 142 wide) is small enough that a bot still on it is in
  // cannon reach (100) of the ship in its middle; a bot farther off makes
  // the click fall off the screen at a point the front end names, and a
  // click a known distance away gives the scale that turns that point into
  // a place on the sea. The bot wanders on until it is hit, so it is
  // looked for anew after each leg of the voyage. The bot picked, with its
  // name and whole health.
  static std::optional<Target> PickANearBot(ChildProcess& client) {
    const std::string bot = "BotGemi(Clone)/OyuncuCanvas";
    constexpr double kLeg = 600;
    for (int leg = 0; leg < 20; ++leg) {
      const auto ship = ShipAt(client);
      if (!ship || !CameraOn(client, *ship)) return std::nullopt;
      client.WriteLine("slide KameraUzaklik 0.6");
      const auto clicked = PrintedBy(client, "drag " + bot + " " + bot);
      if (!clicked) return std::nullopt;
      const auto off = OffScreenIn(*clicked);
      const bool shown = std::ranges::none_of(*clicked, [](const std::string& l) {
        return l.starts_with("? ") &&
               (l.ends_with("is not on the screen") || l.find("nothing is named") != std::string::npos);
      });
      if (!shown) {
        // None is in sight yet, or the one found has just sunk.
        client.WriteLine("wait 1");
        continue;
      }
      if (!off) {
        if (auto target = TargetIn(PrintedBy(client, "show"))) return target;
        // The click fell on something drawn over the bot.
        client.WriteLine("wait 1");
        continue;
      }
      constexpr int kFar = 1000;
      const auto far =
          PrintedBy(client, "click-world " + std::to_string(ship->x + kFar) + " " + std::to_string(ship->y));
      const auto farOff = far ? OffScreenIn(*far) : std::nullopt;
      if (!farOff) return std::nullopt;
      const double perUnit = (farOff->x - farOff->width / 2) / kFar;
      const double dx = (off->x - off->width / 2) / perUnit;
      const double dy = (off->y - off->height / 2) / perUnit;
      // Short of the bot by a cell, so as not to click on it on the way,
      // and no more than a leg at a time, as the bot may have moved on.
      const double length = std::hypot(dx, dy);
      const double part = length > 25 ? std::min(length - 25, kLeg) / length : 0;
      const Point to{CellCentre(ship->x + static_cast<int>(dx * part)),
                     CellCentre(ship->y + static_cast<int>(dy * part))};
      client.WriteLine("slide KameraUzaklik 0");
      if (to.x == ship->x && to.y == ship->y) {
        client.WriteLine("wait 1");
      } else if (!SailTo(client, *ship, to)) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // North from `from` on map 3 to the zone in the middle of its top edge,
  // which leads to map 7, zoomed out all the way; the zone is 150 across
  // around (13250, 2395), and the ship's box touches it from y 2310 on. The
  // ship arrives beside map 7's zone that leads back.
  static bool ThroughTheTopPortalOfMap3(ChildProcess& client, Point from) {
    client.WriteLine("slide KameraUzaklik 0");
    return SailTo(client, from, {13262, 2338}) &&
           Repeat(client, "press HaritaDegisButon", "ship: 13400, 6105", "not on the screen");
  }

  // The mate, at the start point of map 3 beside the captain, moves off
  // and sinks it with two shots (2000 health); the captain revives, takes
  // one more hit and repairs 2 % of 2000 once the hit is 5 s old. A press
  // that comes too soon is ended by the server at its first tick, so it is
  // pressed again.
  static void SinkReviveAndRepair(ChildProcess& captain, ChildProcess& mate) {
    ASSERT_TRUE(SailAside(mate, {13500, 1500}));
    ASSERT_TRUE(Repeat(mate, "click-world 13500 1500", "target health: 2000/2000", "off the screen"));
    mate.WriteLine("key Q");
    ASSERT_TRUE(captain.WaitForLine("health: 0/2000", kWait));
    ASSERT_TRUE(captain.WaitForLine("death screen: 9", kWait));
    ASSERT_TRUE(captain.WaitForLine("death screen: 8", kWait));
    captain.WriteLine("press GeriDogButon");
    ASSERT_TRUE(captain.WaitForLine("health: 2000/2000", kWait));
    ASSERT_TRUE(captain.WaitForLine("death screen: -", kWait));
    ASSERT_TRUE(Repeat(mate, "click-world 13500 1500", "target health: 2000/2000", "off the screen"));
    ASSERT_TRUE(captain.WaitForLine("health: 1000/2000", kWait));
    mate.WriteLine("key E");
    bool healed = false;
    for (int press = 0; press < 3 && !healed; ++press) {
      captain.WriteLine("press TamirButon");
      healed = captain.WaitForLine("health: 1040/2000", 6s).has_value();
    }
    ASSERT_TRUE(healed);
  }
};

}  // namespace app
