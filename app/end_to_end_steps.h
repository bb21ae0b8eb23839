#pragma once
// The steps of the end-to-end tests, each done through the front end's
// generic commands as a player would: waits that tolerate a loaded machine
// (every wait has a deadline, a command is typed again until it is taken),
// looks, and the moves several features' tests share on the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/test_process.h"

namespace app {

using namespace std::chrono_literals;

constexpr auto kWait = 20s;
constexpr auto kSafeQuit = 25s;

// A text typed as one word of a command, blanks and all.
inline std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

struct EndToEndSteps {
  // The first line from now on that holds every one of `parts`.
  static bool WaitForLineWith(ChildProcess& client, const std::vector<std::string>& parts) {
    return client.WaitForLine([&](const std::string& line) { return HoldsAll(line, parts); }, kWait).has_value();
  }
  static bool HoldsAll(const std::string& line, const std::vector<std::string>& parts) {
    return std::ranges::all_of(parts, [&](const std::string& part) { return line.find(part) != std::string::npos; });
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

  // Types the name and the password into the login form and presses the
  // sign-in button until the game screen shows; the button rests for a
  // moment after each press.
  static bool SignIn(ChildProcess& client, const std::string& name, const std::string& password) {
    client.WriteLine("type KullaniciAdiText " + name);
    client.WriteLine("type SifreText " + password);
    return Repeat(client, "press GirisYapButon", "screen: game", "cannot be pressed now");
  }

  // Leaves the game at once; the program ends well.
  static bool Quit(ChildProcess& client) {
    client.WriteLine("quit");
    return client.WaitForExit(kWait) == 0;
  }

  // Opens the market until its header shows the gold, then closes it.
  static bool ShowsGold(ChildProcess& client, const std::string& amount) {
    client.WriteLine("press MarketButon");
    const bool shown = Repeat(client, "look MarketAltin", "text MarketAltin: " + amount, "text MarketAltin: ");
    client.WriteLine("press Market/Kapat");
    return shown;
  }

  // Buys `amount` of the market's first material (flame cannonballs) by a
  // typed quantity, once its question has come; the market is open.
  static bool BuyFirstMaterial(ChildProcess& client, int amount) {
    client.WriteLine("type Malzeme0/Miktar " + std::to_string(amount));
    client.WriteLine("press Malzeme0/SatinAl");
    client.WriteLine("look MalzemeSatinAlma/Soru");
    const std::string question = "Soru: Would you like to buy? [Flame Cannonball][" + std::to_string(amount) + "]";
    if (!client.WaitForLine([&](const std::string& line) { return line.ends_with(question); }, kWait)) return false;
    client.WriteLine("press MalzemeSatinAlma/Evet");
    return true;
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
  // The same, for a line that holds every part.
  static bool LookForParts(ChildProcess& client, const std::string& object, const std::vector<std::string>& parts) {
    return LookUntil(client, object, [&](const std::string& l) { return HoldsAll(l, parts); });
  }
  template <class Wanted>
  static bool LookUntil(ChildProcess& client, const std::string& object, const Wanted& wanted) {
    // The title's look ends the round whether the inventory is open or not,
    // in whichever language.
    auto end = [](const std::string& l) {
      return l.starts_with("text DepoBaslik: ") || l.ends_with("'DepoBaslik' is not on the screen");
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

  // What a command printed, from the end of what came before it to the end
  // of the look at the inventory's title typed after it; nothing when that
  // never came.
  static std::optional<std::vector<std::string>> PrintedBy(ChildProcess& client, const std::string& command) {
    auto end = [](const std::string& l) {
      return l.starts_with("text DepoBaslik: ") || l.ends_with("'DepoBaslik' is not on the screen");
    };
    client.WriteLine("look DepoBaslik");
    if (!client.WaitForLine(end, kWait)) return std::nullopt;
    client.WriteLine(command);
    client.WriteLine("look DepoBaslik");
    std::vector<std::string> printed;
    for (;;) {
      const auto line = client.WaitForLine([](const std::string&) { return true; }, kWait);
      if (!line) return std::nullopt;
      if (end(*line)) return printed;
      printed.push_back(*line);
    }
  }
  // Looks at an object again until a line holding `part` shows in what it
  // prints (look names an object by the shortest path that finds it, which
  // depends on what else is shown); each look is followed by one of the
  // fleet button, which is always shown and ends it.
  static bool LookForPart(ChildProcess& client, const std::string& object, const std::string& part) {
    const std::string end = "button FiloButon";
    for (int round = 0; round < 200; ++round) {
      client.WriteLine("look " + object);
      client.WriteLine("look FiloButon");
      const auto got = client.WaitForLine(
          [&](const std::string& l) { return l == end || l.find(part) != std::string::npos; }, kWait);
      if (!got) return false;
      if (*got != end) return true;
    }
    return false;
  }

  // The leader founds a fleet, which the stand-in numbers from 1, and the
  // fleet window shows it.
  static bool FoundFleet(ChildProcess& leader, const std::string& name, const std::string& tag, int id) {
    leader.WriteLine("press FiloButon");
    if (!LookForPart(leader, "YeniFiloAdi", "field YeniFiloAdi")) return false;
    leader.WriteLine("type YeniFiloAdi " + Quoted(name));
    leader.WriteLine("type YeniFiloTagi " + tag);
    leader.WriteLine("press Kur");
    return LookForPart(leader, "FiloAdi", "FiloAdi: " + name + " [" + std::to_string(id) + "]");
  }

  // The sailor finds the fleet by its id and applies; its leader accepts
  // the first request, the sailor's.
  static bool JoinFleet(ChildProcess& sailor, const std::string& sailorName, int id, ChildProcess& leader,
                        const std::string& leaderName) {
    sailor.WriteLine("press FiloButon");
    if (!LookForPart(sailor, "AraId", "field AraId")) return false;
    sailor.WriteLine("type AraId " + std::to_string(id));
    sailor.WriteLine("press AraButon");
    if (!LookForPart(sailor, "Bulunan/Lider", "Lider: " + leaderName)) return false;
    sailor.WriteLine("press Basvur");
    if (!LookForPart(sailor, "AraBildirim", "AraBildirim: Request sent")) return false;
    leader.WriteLine("press IstekButon");
    if (!LookForPart(leader, "Istek0/Ad", "Ad: " + sailorName)) return false;
    leader.WriteLine("press Istek0/Kabul");
    return true;
  }

  // A line typed into the open chat window and sent.
  static void Say(ChildProcess& client, const std::string& line) {
    client.WriteLine("type SohbetGiris " + Quoted(line));
    client.WriteLine("press SohbetGonder");
  }
};

}  // namespace app
