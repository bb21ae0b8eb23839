#pragma once
// Fights at sea from the terminal, wherever the NPCs were placed: `sea`
// tells where the nearest wanted one is, the ship sails into reach by
// clicks on the sea, clicks the NPC and attacks, and looks again when it
// wandered off, was sunk by another or the click missed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/end_to_end_fixture.h"

namespace app {

// One NPC of a `sea` answer.
struct SeenAtSea {
  std::string name;
  int health = 0;
  float x = 0, y = 0, away = 0;
};

// A `sea` answer: where the ship is and what it saw, nearest first.
struct FoundAtSea {
  float x = 0, y = 0;
  std::vector<SeenAtSea> seen;
};

// From "found from X, Y: NAME C/M at X, Y, D away; ..."; nothing from any
// other line.
inline std::optional<FoundAtSea> ReadFound(const std::string& line) {
  FoundAtSea ship;
  const std::string head = "found from ";
  const std::size_t colon = line.find(": ");
  if (!line.starts_with(head) || colon == std::string::npos ||
      std::sscanf(line.c_str() + head.size(), "%f, %f", &ship.x, &ship.y) != 2) {
    return std::nullopt;
  }
  for (std::size_t from = colon + 2; from < line.size();) {
    std::size_t end = line.find("; ", from);
    if (end == std::string::npos) end = line.size();
    const std::string entry = line.substr(from, end - from);
    from = end + 2;
    const std::size_t at = entry.rfind(" at ");
    const std::size_t space = at == std::string::npos ? std::string::npos : entry.rfind(' ', at - 1);
    SeenAtSea npc;
    int most = 0;
    if (space == std::string::npos || std::sscanf(entry.c_str() + space + 1, "%d/%d", &npc.health, &most) != 2 ||
        std::sscanf(entry.c_str() + at + 4, "%f, %f, %f away", &npc.x, &npc.y, &npc.away) != 3) {
      continue;
    }
    npc.name = entry.substr(0, space);
    ship.seen.push_back(npc);
  }
  return ship;
}

// The front end's word that a click landed on a screen control, not on the
// world.
inline bool FallsOnAControl(const std::string& line) {
  return line.starts_with("click at ") && line.find(" falls on '") != std::string::npos;
}

// Whether one look at the object shows the line now.
inline bool ShowsNow(ChildProcess& client, const std::string& object, const std::string& line) {
  auto end = [](const std::string& l) {
    return l == "text DepoBaslik: Depot" || l.ends_with("'DepoBaslik' is not on the screen");
  };
  client.WriteLine("look " + object);
  client.WriteLine("look DepoBaslik");
  const auto got = client.WaitForLine([&](const std::string& l) { return l == line || end(l); }, kWait);
  return got && *got == line;
}

// Fights the nearest NPC whose name `wanted` accepts until `done` (which
// may look at the screen) says it has sunk; false when that does not come
// within the rounds. The ship sails to a spot beside the NPC, level with
// it, so that the NPC shows near the middle of the screen, clear of the
// controls along its edges. Zoom out first: the camera then shows 100
// units above and below the ship.
inline bool SinkNearest(ChildProcess& client, const std::function<bool(const std::string&)>& wanted,
                        const std::function<bool()>& done) {
  // Beside the NPC well in reach (the cannon reaches 100); close enough to
  // that spot; the longest step across, up and down that the zoomed-out
  // screen shows clear of its controls (the mobile buttons lie low).
  constexpr float kBeside = 50, kThere = 15, kAcross = 80, kUp = 50, kDown = 30;
  // Which side of the NPC the ship makes for: -1 west, 1 east, 0 not yet chosen.
  float side = 0;
  for (int round = 0; round < 30; ++round) {
    if (done()) return true;
    client.WriteLine("sea");
    const auto answer = client.WaitForLine("found ", kWait);
    if (!answer) return false;
    const auto found = ReadFound(*answer);
    std::optional<SeenAtSea> target;
    if (found) {
      for (const SeenAtSea& npc : found->seen) {
        if (npc.health > 0 && wanted(npc.name)) {
          target = npc;
          break;
        }
      }
    }
    if (!target) {
      client.WriteLine("wait 1");
      continue;
    }
    const FoundAtSea& ship = *found;
    if (side == 0) side = ship.x < target->x ? -1.0f : 1.0f;
    const float dx = target->x + side * kBeside - ship.x, dy = target->y - ship.y;
    if (std::abs(dx) > kThere || std::abs(dy) > kThere) {
      // A step that falls on a control is tried shorter.
      float scale = std::min({1.0f, kAcross / std::max(std::abs(dx), 1.0f), (dy > 0 ? kUp : kDown) / std::max(std::abs(dy), 1.0f)});
      for (int tries = 0; tries < 4; ++tries, scale /= 2) {
        client.WriteLine("click-world " + std::to_string(static_cast<int>(ship.x + dx * scale)) + " " +
                         std::to_string(static_cast<int>(ship.y + dy * scale)));
        const auto got = client.WaitForLine(
            [](const std::string& l) { return l.starts_with("destination: ") || FallsOnAControl(l); }, 3s);
        if (got && FallsOnAControl(*got)) continue;
        // Once there, the camera comes to rest on the ship, so that the
        // next click meets the screen as it will stay.
        const auto there = got ? client.WaitForLine(
                                     [](const std::string& l) { return l.starts_with("ship: ") && l != "ship: sailing"; }, 10s)
                               : std::nullopt;
        if (there) client.WaitForLine("camera: " + there->substr(std::string("ship: ").size()), 5s);
        break;
      }
      continue;
    }
    client.WriteLine("click-world " + std::to_string(static_cast<int>(target->x)) + " " +
                     std::to_string(static_cast<int>(target->y)));
    const auto chosen = client.WaitForLine(
        [](const std::string& l) { return l.starts_with("target health: ") || FallsOnAControl(l); }, 3s);
    if (chosen && FallsOnAControl(*chosen)) {
      // A control covers the NPC there: seen from its other side, it shows
      // elsewhere on the screen.
      side = -side;
      continue;
    }
    client.WriteLine("key Q");
    // A shot every 6 s; the stand-in's bots of map 1 sink at the first.
    for (int second = 0; second < 8; ++second) {
      if (done()) return true;
      client.WriteLine("wait 1");
    }
  }
  return done();
}

}  // namespace app
