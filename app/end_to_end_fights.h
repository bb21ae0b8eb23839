#pragma once
// Fights at sea from the terminal, wherever the NPCs were placed: `sea`
// tells where the nearest wanted one is, the ship sails into reach by the
// grid coordinate entry and clicks on the sea, clicks the NPC and attacks,
// and looks again when it wandered off, was sunk by another or the click
// missed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/end_to_end_fixture.h"
#include "texts/extra_data.h"

namespace app {

// One NPC of a `sea` answer, with the grid square the coordinate entry
// takes.
struct SeenAtSea {
  std::string name;
  int health = 0;
  float x = 0, y = 0, away = 0;
  std::string column, row;
};

// A `sea` answer: where the ship is and what it saw, nearest first.
struct FoundAtSea {
  float x = 0, y = 0;
  std::vector<SeenAtSea> seen;
};

// From "found from X, Y: NAME C/M at X, Y (07 / BW), D away; ..."; nothing
// from any other line.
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
    char column[8] = {}, row[8] = {};
    if (space == std::string::npos || std::sscanf(entry.c_str() + space + 1, "%d/%d", &npc.health, &most) != 2 ||
        std::sscanf(entry.c_str() + at + 4, "%f, %f (%7s / %7[^)]), %f away", &npc.x, &npc.y, column, row, &npc.away) !=
            5) {
      continue;
    }
    npc.name = entry.substr(0, space);
    npc.column = column;
    npc.row = row;
    ship.seen.push_back(npc);
  }
  return ship;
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

// An NPC picked by a click: its name as the sea showed it, and its health
// as the target panel does.
struct Picked {
  std::string name;
  int health = 0, most = 0;
};

// Sails beside the nearest NPC whose name `wanted` accepts and picks it by a
// click where it is drawn; nothing when that does not come within the
// rounds. One far off is reached through the grid coordinate entry, which
// takes the ship to its square; from there the ship steps to a spot beside
// the NPC, level with it, by clicks on the sea, so that the NPC shows near
// the middle of the screen, clear of the controls along its edges. The NPC
// may wander meanwhile, or be sunk by another: it is looked for anew each
// round. Zoomed out, the camera shows 100 units above and below the ship.
inline std::optional<Picked> ReachAndPick(ChildProcess& client, const std::function<bool(const std::string&)>& wanted) {
  // Farther than this, the grid entry sails; beside the NPC well in reach
  // (the cannon reaches 100); close enough to that spot; the longest step
  // across, up and down that the zoomed-out screen shows clear of its
  // controls (the mobile buttons lie low).
  constexpr float kFar = 150, kBeside = 50, kThere = 15, kAcross = 80, kUp = 50, kDown = 30;
  client.WriteLine("slide KameraUzaklik 0");
  // Which side of the NPC the ship makes for: -1 west, 1 east, 0 not yet chosen.
  float side = 0;
  bool coordinates = false, grid = true;
  for (int round = 0; round < 60; ++round) {
    client.WriteLine("sea");
    const auto answer = client.WaitForLine("found ", kWait);
    if (!answer) return std::nullopt;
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
    if (target->away > kFar && grid) {
      if (!coordinates && !(coordinates = EndToEndSailing::CoordinatesOn(client))) return std::nullopt;
      const auto to = EndToEndSailing::GoToSquare(client, target->column, target->row, 3s);
      // Maps the entry does not know (the bonus rooms) are crossed by steps.
      grid = to && std::hypot(to->x - target->x, to->y - target->y) < kFar;
      if (grid) Arrives(client, kWait);
      continue;
    }
    if (side == 0) side = ship.x < target->x ? -1.0f : 1.0f;
    const float dx = target->x + side * kBeside - ship.x, dy = target->y - ship.y;
    if (std::abs(dx) > kThere || std::abs(dy) > kThere) {
      const float scale = std::min({1.0f, kAcross / std::max(std::abs(dx), 1.0f),
                                    (dy > 0 ? kUp : kDown) / std::max(std::abs(dy), 1.0f)});
      const auto got = EndToEndSailing::StepOnTheSea(client, ship.x, ship.y, dx * scale, dy * scale, 3s);
      if (got && got->starts_with("destination: ")) Arrives(client, 10s);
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
    Picked picked{target->name};
    if (chosen && std::sscanf(chosen->c_str(), "target health: %d/%d", &picked.health, &picked.most) == 2) return picked;
  }
  return std::nullopt;
}

// Fights the nearest NPC whose name `wanted` accepts until `done` (which
// may look at the screen) says it has sunk; false when that does not come
// within the rounds.
inline bool SinkNearest(ChildProcess& client, const std::function<bool(const std::string&)>& wanted,
                        const std::function<bool()>& done) {
  for (int round = 0; round < 10; ++round) {
    if (done()) return true;
    if (!ReachAndPick(client, wanted)) continue;
    client.WriteLine("key Q");
    // A shot every 6 s; the stand-in's bots of map 1 sink at the first.
    for (int second = 0; second < 8; ++second) {
      if (done()) return true;
      client.WriteLine("wait 1");
    }
  }
  return done();
}

// A system ship: one of the standard NPC names.
inline bool StandardShip(const std::string& name) {
  namespace data = game::extra_data;
  for (int i = 0; i < data::kShapes[data::kStandardNpcNames].lines; ++i) {
    if (data::Cell(data::kStandardNpcNames, i, 0) == name) return true;
  }
  return false;
}

// One NPC by its name.
inline std::function<bool(const std::string&)> Named(const std::string& name) {
  return [name](const std::string& seen) { return seen == name; };
}

}  // namespace app
