#pragma once
// The end-to-end tests' steps at sea: where the ship and the camera are,
// sailing by clicks on the sea, a portal, finding a bot that roams, and a
// fight between two players, each through the front end's generic commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/end_to_end_steps.h"
#include "app/test_process.h"
#include "sailing/grid_coordinates.h"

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

// The front end's word that a click landed on a screen control, not on the
// world.
inline bool FallsOnAControl(const std::string& line) {
  return line.starts_with("click at ") && line.find(" falls on '") != std::string::npos;
}

// Waits for the ship to stop after a new destination, and for the camera
// to come to rest on it, so that the next click meets the screen as it
// will stay; false when no destination was set.
inline bool Arrives(ChildProcess& client, std::chrono::seconds voyage) {
  const auto there =
      client.WaitForLine([](const std::string& l) { return l.starts_with("ship: ") && l != "ship: sailing"; }, voyage);
  if (there) client.WaitForLine("camera: " + there->substr(std::string("ship: ").size()), 5s);
  return there.has_value();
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

  // One click on the sea `dx`, `dy` from `from`, where the ship stands; a
  // click that falls on a control (an open window, say) is tried at half the
  // length, three times at most. The line that answered: the new
  // destination or a target the click picked; nothing when no click
  // reached the sea.
  static std::optional<std::string> StepOnTheSea(ChildProcess& client, float fromX, float fromY, float dx, float dy,
                                                 std::chrono::seconds wait = kWait) {
    float scale = 1;
    for (int tries = 0; tries < 4; ++tries, scale /= 2) {
      const Point click{static_cast<int>(fromX + dx * scale), static_cast<int>(fromY + dy * scale)};
      const std::string course = "destination: " + Text({CellCentre(click.x), CellCentre(click.y)});
      client.WriteLine("click-world " + std::to_string(click.x) + " " + std::to_string(click.y));
      const auto got = client.WaitForLine(
          [&](const std::string& l) {
            return l == course || (l.starts_with("target: ") && l != "target: -") || FallsOnAControl(l);
          },
          wait);
      if (!got || !FallsOnAControl(*got)) return got;
    }
    return std::nullopt;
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
      const auto answer = StepOnTheSea(client, at.x, at.y, std::clamp(to.x - at.x, -120, 120) + aside,
                                       std::clamp(to.y - at.y, -30, 40));
      if (!answer) {
        ADD_FAILURE() << "no click from " << Text(at) << " towards " << Text(to) << " reached the sea";
        return false;
      }
      if (answer->starts_with("target: ")) {
        aside = aside == 0 ? 25 : -aside;
        continue;
      }
      aside = 0;
      const auto cell = PointAfter(*answer, "destination");
      if (!cell || !client.WaitForLine("ship: " + Text(*cell), kWait)) return false;
      at = *cell;
    }
    return at.x == to.x && at.y == to.y;
  }

  // North from `from` on map 3 to the zone in the middle of its top edge,
  // which leads to map 7, zoomed out all the way; the zone is 150 across
  // around (13250, 2395), and the ship's box touches it from y 2310 on. The
  // ship arrives beside map 7's zone that leads back. From farther off, the
  // grid coordinate entry takes the ship to the zone's square first, rather
  // than many short steps.
  static bool ThroughTheTopPortalOfMap3(ChildProcess& client, Point from) {
    constexpr Point kZone{13262, 2338};
    client.WriteLine("slide KameraUzaklik 0");
    if (std::hypot(from.x - kZone.x, from.y - kZone.y) > 300) {
      const std::string square = game::KonumCıktıAl(kZone.x, kZone.y);
      const std::size_t slash = square.find(" / ");
      if (!CoordinatesOn(client)) return false;
      if (!GoToSquare(client, square.substr(0, slash), square.substr(slash + 3)) || !Arrives(client, kWait)) {
        return false;
      }
      const auto there = ShipAt(client);
      if (!there) return false;
      from = *there;
    }
    if (!SailTo(client, from, kZone)) return false;
    // The server refuses a ship hit in the last seconds as in battle; the
    // button is pressed again once the refusal's popup has gone.
    for (int tries = 0; tries < 100; ++tries) {
      client.WriteLine("press HaritaDegisButon");
      const auto answer = client.WaitForLine(
          [](const std::string& l) {
            return l == "ship: 13400, 6105" || l.find("not on the screen") != std::string::npos ||
                   l.find("during battle") != std::string::npos;
          },
          kWait);
      if (!answer) return false;
      if (*answer == "ship: 13400, 6105") return true;
      if (answer->find("during battle") != std::string::npos && !client.WaitForLine("logbook popup: -", kWait)) {
        return false;
      }
    }
    return false;
  }

  // What the front end's find tells of the nearest one at sea whose name
  // begins with `name`: where it is and how far from the ship.
  struct AtSea {
    int x = 0, y = 0, away = 0;
    std::string column, row;
  };
  static std::optional<AtSea> Find(ChildProcess& client, const std::string& name) {
    client.WriteLine("find \"" + name + "\"");
    // The title's look ends the round, after every line the find printed.
    client.WriteLine("look DepoBaslik");
    std::optional<AtSea> nearest;
    for (;;) {
      const auto line = client.WaitForLine(
          [](const std::string& l) {
            return l.starts_with("found ") || l == "text DepoBaslik: Depot" || l.ends_with("'DepoBaslik' is not on the screen");
          },
          kWait);
      if (!line || !line->starts_with("found ")) return nearest;
      AtSea at;
      char column[8] = {}, row[8] = {};
      const std::size_t tail = line->rfind(" at ");
      if (!nearest && tail != std::string::npos &&
          std::sscanf(line->c_str() + tail, " at %d, %d (%7s / %7[^)]), %d", &at.x, &at.y, column, row, &at.away) == 5) {
        at.column = column;
        at.row = row;
        nearest = at;
      }
    }
  }

  // Switches the grid coordinate entry on in the options, unless it is on.
  static bool CoordinatesOn(ChildProcess& client) {
    client.WriteLine("press AnaMenuButon");
    client.WriteLine("press AyarlarButon");
    std::string state;
    LookUntil(client, "Ayarlar/Koordinat", [&](const std::string& l) {
      if (l.ends_with("Koordinat: off") || l.ends_with("Koordinat: on")) state = l;
      return !state.empty();
    });
    if (state.ends_with("off")) client.WriteLine("toggle Ayarlar/Koordinat");
    const bool on = !state.empty() && LookForEnding(client, "Ayarlar/Koordinat", "Koordinat: on");
    client.WriteLine("press AnaMenu/KapatButon");
    return on;
  }

  // Sets the ship's course to a grid square by the coordinate entry; the
  // course the server gave, or nothing when none came.
  static std::optional<Point> GoToSquare(ChildProcess& client, const std::string& column, const std::string& row,
                                         std::chrono::seconds wait = kWait) {
    client.WriteLine("type Koordinat/Sayi " + column);
    client.WriteLine("type Koordinat/Harf " + row);
    client.WriteLine("press Koordinat/Git");
    const auto course = client.WaitForLine([](const std::string& l) { return l.starts_with("destination: "); }, wait);
    return course ? PointAfter(*course, "destination") : std::nullopt;
  }

  // Sails by the grid coordinate entry until the nearest one whose name
  // begins with `name` lies within `near` units (at least 70: what lies in
  // a square can be 68 from the point the entry sails to); where it is then.
  // While the ship sails, the entry shows the ship's own square over what
  // was typed, so a square is typed only with the ship at rest, and what
  // was named is looked for again once the ship is there.
  static std::optional<AtSea> SailNear(ChildProcess& client, const std::string& name, int near) {
    if (!CoordinatesOn(client)) return std::nullopt;
    for (int round = 0; round < 30; ++round) {
      const std::optional<AtSea> at = Find(client, name);
      if (at && at->away <= near) return at;
      if (!at) {
        client.WriteLine("wait 1");
        continue;
      }
      if (GoToSquare(client, at->column, at->row)) Arrives(client, kWait);
    }
    return std::nullopt;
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
