#pragma once
// The client program and the stand-in server as separate processes on
// loopback, the client driven through its front end as a player would.
// Each feature's end-to-end tests use this fixture from a file of their own.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/test_process.h"

namespace app {

using namespace std::chrono_literals;

constexpr auto kWait = 20s;
constexpr auto kSafeQuit = 25s;

// What the client printed, when the test fails.
struct ShowOnFailure {
  const ChildProcess& client;
  ~ShowOnFailure() {
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : client.lines()) std::cerr << "client: " << line << '\n';
  }
};

class EndToEndTest : public testing::Test {
 protected:
  EndToEndTest() {
    dir = std::filesystem::temp_directory_path() / ("naval-e2e-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    config = (dir / "client.toml").string();
    accounts = (dir / "accounts.toml").string();
    // The ports here are placeholders: both programs are told the free
    // ports the server found.
    std::ofstream(config) << "settings_path = \"settings.db\"\n"
                             "[server.default]\naddress = \"127.0.0.1\"\nport = 1\ntransport = \"udp\"\n"
                             "[server.alternate]\naddress = \"127.0.0.2\"\nport = 2\ntransport = \"tcp\"\n";
  }
  ~EndToEndTest() override { std::filesystem::remove_all(dir); }

  void AddAccount(const std::string& name, const std::string& password) {
    ChildProcess add({NAVAL_STANDIN_PATH, "--accounts", accounts, "--add-account", name});
    ASSERT_TRUE(add.started());
    add.WriteLine(password);
    add.CloseInput();
    ASSERT_EQ(add.WaitForExit(kWait), 0);
  }

  // The UDP port the server listens on, from the line it prints.
  static int UdpPort(const std::string& listening) {
    int port = 0;
    const std::size_t at = listening.find("udp 127.0.0.1:");
    if (at != std::string::npos) std::sscanf(listening.c_str() + at, "udp 127.0.0.1:%d", &port);
    return port;
  }

  // Starts the server on free ports, with any further options; the UDP
  // port it found, or 0.
  int StartServer(const std::vector<std::string>& options = {}) {
    std::vector<std::string> command{NAVAL_STANDIN_PATH, "--client-config", config, "--accounts", accounts,
                                     "--udp-port", "0", "--tcp-port", "0"};
    command.insert(command.end(), options.begin(), options.end());
    standin.emplace(command);
    if (!standin->started()) return 0;
    const auto listening = standin->WaitForLine("standin-server: listening on", kWait);
    return listening ? UdpPort(*listening) : 0;
  }
  std::unique_ptr<ChildProcess> StartClient(int port) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{NAVAL_CLIENT_PATH, "--config", config, "--port", std::to_string(port), "--script"});
  }
  void StopServer() {
    standin->Signal(SIGTERM);
    EXPECT_TRUE(standin->WaitForLine("standin-server: stopped", kWait));
    EXPECT_EQ(standin->WaitForExit(kWait), 0);
  }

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

  // The first line from now on that holds every one of `parts`.
  static bool WaitForLineWith(ChildProcess& client, const std::vector<std::string>& parts) {
    const auto found = client.WaitForLine(
        [&](const std::string& line) {
          for (const std::string& part : parts) {
            if (line.find(part) == std::string::npos) return false;
          }
          return true;
        },
        kWait);
    return found.has_value();
  }

  // Types the command again while the client answers with `notYet`, until
  // it prints `done`; false when neither comes in time, or after a hundred
  // tries.
  static bool Repeat(ChildProcess& client, const std::string& command, const std::string& done,
                     const std::string& notYet) {
    for (int tries = 0; tries < 100; ++tries) {
      client.WriteLine(command);
      const auto answer = client.WaitForLine(
          [&](const std::string& line) { return line == done || line.find(notYet) != std::string::npos; }, kWait);
      if (!answer) return false;
      if (*answer == done) return true;
    }
    return false;
  }

  // A client on its own settings file (by default one named after the
  // account), signed in from the login form.
  std::unique_ptr<ChildProcess> Join(const std::string& port, const std::string& name, const std::string& password,
                                     std::string settings = "") {
    if (settings.empty()) settings = name + ".db";
    auto client = std::make_unique<ChildProcess>(std::vector<std::string>{
        NAVAL_CLIENT_PATH, "--config", config, "--port", port, "--settings", (dir / settings).string(), "--script"});
    EXPECT_TRUE(client->WaitForLine("screen: login", kWait));
    EXPECT_TRUE(client->WaitForLine("ship: ", kWait));
    client->WriteLine("type KullaniciAdiText " + name);
    client->WriteLine("type SifreText " + password);
    EXPECT_TRUE(Repeat(*client, "press GirisYapButon", "screen: game", "cannot be pressed now"));
    return client;
  }

  // Opens the market until its header shows the gold, then closes it.
  static bool ShowsGold(ChildProcess& client, const std::string& amount) {
    client.WriteLine("press MarketButon");
    const bool shown = Repeat(client, "look MarketAltin", "text MarketAltin: " + amount, "text MarketAltin: ");
    client.WriteLine("press Market/Kapat");
    return shown;
  }

  // Looks at an object again until the line shows in what it prints; each
  // look is followed by one of the inventory's title, which ends it.
  static bool LookFor(ChildProcess& client, const std::string& object, const std::string& line) {
    return LookUntil(client, object, [&](const std::string& l) { return l == line; });
  }
  // The same, for a line that ends with `ending`: the name a look prints
  // is as long as it must be to be unique among what is shown.
  static bool LookForEnding(ChildProcess& client, const std::string& object, const std::string& ending) {
    return LookUntil(client, object, [&](const std::string& l) { return l.ends_with(ending); });
  }
  template <class Wanted>
  static bool LookUntil(ChildProcess& client, const std::string& object, const Wanted& wanted) {
    // The title's look ends the round whether the inventory is open or not.
    auto end = [](const std::string& l) {
      return l == "text DepoBaslik: Depot" || l.ends_with("'DepoBaslik' is not on the screen");
    };
    for (int round = 0; round < 200; ++round) {
      client.WriteLine("look " + object);
      client.WriteLine("look DepoBaslik");
      const auto got = client.WaitForLine([&](const std::string& l) { return wanted(l) || end(l); }, kWait);
      if (!got) return false;
      if (!end(*got)) return true;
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

  // Sails by the grid coordinate entry (switched on in the options first)
  // until the nearest one whose name begins with `name` lies within `near`
  // units; where it is then. What it names may sail meanwhile, so the
  // coordinates are typed again now and then.
  static std::optional<AtSea> SailNear(ChildProcess& client, const std::string& name, int near) {
    client.WriteLine("press AnaMenuButon");
    client.WriteLine("press AyarlarButon");
    if (!LookForEnding(client, "Ayarlar/Koordinat", "Koordinat: off")) return std::nullopt;
    client.WriteLine("toggle Ayarlar/Koordinat");
    if (!LookForEnding(client, "Ayarlar/Koordinat", "Koordinat: on")) return std::nullopt;
    client.WriteLine("press AnaMenu/KapatButon");
    for (int round = 0; round < 120; ++round) {
      const std::optional<AtSea> at = Find(client, name);
      if (at && at->away <= near) return at;
      if (at && round % 8 == 0) {
        client.WriteLine("type Koordinat/Sayi " + at->column);
        client.WriteLine("type Koordinat/Harf " + at->row);
        client.WriteLine("press Koordinat/Git");
      }
      client.WriteLine("wait 0.25");
    }
    return std::nullopt;
  }

  // Sails near the nearest one whose name begins with `name` and picks it
  // by a click where it is; the target health line, or nothing.
  static std::optional<std::string> SailToAndPick(ChildProcess& client, const std::string& name) {
    if (!SailNear(client, name, 60)) return std::nullopt;
    for (int tries = 0; tries < 20; ++tries) {
      client.WriteLine("click-on \"" + name + "\"");
      const auto answer = client.WaitForLine(
          [](const std::string& l) { return l.starts_with("target health: ") || l.starts_with("? "); }, kWait);
      if (!answer) return std::nullopt;
      if (answer->starts_with("target health: ")) return answer;
      client.WriteLine("wait 0.25");
    }
    return std::nullopt;
  }

  // The mate, at the start point of map 3 beside the captain, moves off
  // and sinks it with two shots (2000 health); the captain revives, takes
  // one more hit and repairs 2 % of 2000 once the hit is 5 s old. A press
  // that comes too soon is ended by the server at its first tick, so it is
  // pressed again.
  static void SinkReviveAndRepair(ChildProcess& captain, ChildProcess& mate) {
    ASSERT_TRUE(Repeat(mate, "click-world 13550 1500", "destination: 13562, 1512", "off the screen"));
    ASSERT_TRUE(mate.WaitForLine("ship: 13562, 1512", kWait));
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

  std::filesystem::path dir;
  std::string config;
  std::string accounts;
  std::optional<ChildProcess> standin;
};

}  // namespace app
