// A ship sunk by another player revives, repairs and sails through a portal
// to the next map, the client and the stand-in as processes on loopback.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/end_to_end_fixture.h"

namespace app {
namespace {

struct Point {
  int x = 0, y = 0;
};

// "ship: 13500, 1500" as a point, when the line has that shape.
std::optional<Point> PointAfter(const std::string& line, const std::string& label) {
  Point p;
  if (!line.starts_with(label + ": ") || std::sscanf(line.c_str() + label.size() + 2, "%d, %d", &p.x, &p.y) != 2) {
    return std::nullopt;
  }
  return p;
}

std::string Text(Point p) { return std::to_string(p.x) + ", " + std::to_string(p.y); }

// The stand-in makes the centre of the clicked 25-unit cell the
// destination; the lines show its half rounded to even.
int CellCentre(int v) {
  const int below = static_cast<int>(std::floor(v / 25.0)) * 25 + 12;
  return below % 2 == 0 ? below : below + 1;
}

class PortalEndToEndTest : public EndToEndTest {
 protected:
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
};

TEST_F(PortalEndToEndTest, ASunkShipRevivesRepairsAndSailsThroughAPortalToTheNextMap) {
  AddAccount("captain", "sea salt");
  AddAccount("mate", "sea dog");
  standin.emplace(std::vector<std::string>{NAVAL_STANDIN_PATH, "--client-config", config, "--accounts", accounts,
                                          "--udp-port", "0", "--tcp-port", "0", "--map", "3", "--health", "2000",
                                          "--speed", "150"});
  ASSERT_TRUE(standin->started());
  const auto listening = standin->WaitForLine("standin-server: listening on", kWait);
  ASSERT_TRUE(listening);
  const std::string port = std::to_string(UdpPort(*listening));
  const auto captain = Join(port, "captain", "sea salt");
  const ShowOnFailure showCaptain{*captain};
  const auto mate = Join(port, "mate", "sea dog");
  const ShowOnFailure showMate{*mate};
  ASSERT_FALSE(HasFailure());

  SinkReviveAndRepair(*captain, *mate);
  ASSERT_FALSE(HasFailure());

  // North to the zone in the middle of the top edge, which leads to map 7.
  // Sailing ends the repair. The zone is 150 across around (13250, 2395);
  // the ship's box touches it from y 2310 on, and the hit is long past the
  // server's 10 s battle window by the time it arrives.
  captain->WriteLine("slide KameraUzaklik 0");
  ASSERT_TRUE(SailTo(*captain, {13500, 1500}, {13262, 2338}));
  ASSERT_TRUE(Repeat(*captain, "press HaritaDegisButon", "ship: 13400, 6105", "not on the screen"));
  // Beside map 7's zone that leads back, under the new map's label.
  EXPECT_TRUE(LookFor(*captain, "HaritaAdi", "text HaritaAdi: (4 / 1)"));
  EXPECT_TRUE(CameraOn(*captain, {13400, 6105})) << "the camera came along";

  for (ChildProcess* client : {captain.get(), mate.get()}) {
    client->WriteLine("quit");
    EXPECT_EQ(client->WaitForExit(kWait), 0);
  }
  StopServer();
}

}  // namespace
}  // namespace app
