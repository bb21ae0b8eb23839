// The client program and the stand-in server as separate processes on
// loopback, the client driven through its front end as a player would.
#include "app/end_to_end_fights.h"

namespace app {
namespace {

using namespace std::chrono_literals;

TEST_F(EndToEndTest, SignInFromTheLoginFormSailByAClickThenQuit) {
  AddAccount("captain", "sea salt");
  ChildProcess server({NAVAL_STANDIN_PATH, "--client-config", config, "--accounts", accounts, "--udp-port", "0",
                       "--tcp-port", "0"});
  ASSERT_TRUE(server.started());
  const auto listening = server.WaitForLine("standin-server: listening on", kWait);
  ASSERT_TRUE(listening);
  const int port = UdpPort(*listening);
  ASSERT_GT(port, 0) << *listening;

  ChildProcess client({NAVAL_CLIENT_PATH, "--config", config, "--port", std::to_string(port), "--script"});
  ASSERT_TRUE(client.started());
  const ShowOnFailure show{client};
  ASSERT_TRUE(client.WaitForLine("screen: login", kWait));
  ASSERT_TRUE(client.WaitForLine("ship: ", kWait)) << "the server gives the ship before any sign-in";

  client.WriteLine("type KullaniciAdiText captain");
  client.WriteLine("type SifreText wrong");
  client.WriteLine("press GirisYapButon");
  ASSERT_TRUE(client.WaitForLine("login status: You entered an incorrect username or password", kWait));

  client.WriteLine("type SifreText sea salt");
  // The sign-in button rests for half a second after each press.
  ASSERT_TRUE(Repeat(client, "press GirisYapButon", "screen: game", "cannot be pressed now"));

  // The ship starts at (1500, 1500); a click on the sea 50 units east asks
  // for the cell there, whose centre the server makes the destination. The
  // camera glides over to the ship after the sign-in, and the point is on
  // the screen once it is near.
  ASSERT_TRUE(Repeat(client, "click-world 1550 1500", "destination: 1562, 1512", "off the screen"));
  EXPECT_TRUE(client.WaitForLine("ship: 1562, 1512", kWait));

  client.WriteLine("quit");
  EXPECT_EQ(client.WaitForExit(kWait), 0);

  server.Signal(SIGTERM);
  EXPECT_TRUE(server.WaitForLine("standin-server: stopped", kWait));
  EXPECT_EQ(server.WaitForExit(kWait), 0);
  for (const std::string& line : server.lines()) EXPECT_EQ(line.find("sea salt"), std::string::npos) << line;
}

// The options and a drop-down worked through the generic commands, seen
// again after a restart that follows a safe quit; the sign-in each time
// typed before the first frame.
TEST_F(EndToEndTest, OptionsAndADropDownAreRememberedAfterASafeQuitAndARestart) {
  AddAccount("captain", "sea salt");
  const int port = StartServer();
  ASSERT_GT(port, 0);
  const std::string frameRate = "Ayarlar/Fps";
  auto signInAndOpenTheOptions = [&](ChildProcess& client) {
    client.WriteLine("type KullaniciAdiText captain");
    client.WriteLine("type SifreText \"sea salt\"");
    client.WriteLine("press GirisYapButon");
    ASSERT_TRUE(client.WaitForLine("screen: game", kWait));
    client.WriteLine("press AnaMenuButon");
    client.WriteLine("press AyarlarButon");
    client.WriteLine("screens");
    ASSERT_TRUE(client.WaitForLine("panel: OyunIciCanvas/AnaMenu/Ayarlar", kWait));
  };

  auto first = StartClient(port);
  ASSERT_TRUE(first->started());
  {
    const ShowOnFailure show{*first};
    signInAndOpenTheOptions(*first);
    first->WriteLine("look FpsGoster");
    ASSERT_TRUE(first->WaitForLine("toggle FpsGoster: on", kWait));
    first->WriteLine("toggle FpsGoster");
    first->WriteLine("select " + frameRate + " 5");
    first->WriteLine("look " + frameRate);
    ASSERT_TRUE(first->WaitForLine("drop-down Fps: 120 FPS (option 5 of", kWait));
    // The safe quit: the server counts 15 s down, then grants it, and the
    // client closes within 3 s.
    first->WriteLine("press OyunuKapatButon");
    ASSERT_TRUE(first->WaitForLine("quit panel: 15", kWait));
    EXPECT_TRUE(first->WaitForLine([](const std::string& line) { return line == "quit panel: 1"; }, kSafeQuit));
    EXPECT_EQ(first->WaitForExit(kWait), 0);
  }

  auto second = StartClient(port);
  ASSERT_TRUE(second->started());
  const ShowOnFailure show{*second};
  signInAndOpenTheOptions(*second);
  second->WriteLine("look FpsGoster");
  second->WriteLine("look " + frameRate);
  EXPECT_EQ(second->WaitForLine("toggle FpsGoster: ", kWait).value_or("none"), "toggle FpsGoster: off");
  EXPECT_TRUE(second->WaitForLine("drop-down Fps: ", kWait).value_or("").starts_with("drop-down Fps: 120 FPS (option 5"));
  second->WriteLine("quit");
  EXPECT_EQ(second->WaitForExit(kWait), 0);
  StopServer();
}

// Two players on the stand-in server, on a map where they may fight: each
// picks the other by a click, attacks by key, and both see the balls land,
// the damage texts and the health change.
TEST_F(EndToEndTest, TwoClientsFireAtEachOther) {
  const auto [captain, mate] = TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"}, {"--map", "3"});
  ASSERT_FALSE(HasFailure());

  // Both start at map 3's (13500, 1500); the mate sails off a little way.
  ASSERT_TRUE(SailAside(*mate, {13500, 1500}));

  // The shooter picks the other ship by a click and attacks; the health
  // changes as the server hits, and the text shows as the ball lands.
  auto fire = [](ChildProcess& shooter, const std::string& at, ChildProcess& target, const std::string& targetName) {
    ASSERT_TRUE(Repeat(shooter, "click-world " + at, "target health: 20000/20000", "off the screen"));
    shooter.WriteLine("key Q");
    EXPECT_TRUE(shooter.WaitForLine("target health: 19000/20000", kWait));
    EXPECT_TRUE(shooter.WaitForLine("damage text: 1000 on " + targetName, kWait));
    EXPECT_TRUE(target.WaitForLine("health: 19000/20000", kWait));
    EXPECT_TRUE(target.WaitForLine("damage text: 1000 on " + targetName, kWait));
  };
  fire(*captain, "13562 1512", *mate, "mate");
  fire(*mate, "13500 1500", *captain, "captain");

  QuitAll();
}

// The stand-in's NPCs sail on the start map, placed at random; the player
// finds the turtle, sails to it, picks it by a click, shoots it until it
// sinks and reads the reward in the logbook.
TEST_F(EndToEndTest, ShootAMonsterSeeItSinkAndReadTheReward) {
  ChildProcess* const client = Captain({"--speed", "300"});
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(CameraAt(*client, "1500, 1500"));

  // Its level factor spreads the turtle's 2000 health by 5 % either way.
  const auto picked = ReachAndPick(*client, Named("Turtle"));
  ASSERT_TRUE(picked);
  const int most = picked->most;
  EXPECT_GE(most, 1900);
  EXPECT_LE(most, 2100);
  client->WriteLine("key Q");
  EXPECT_TRUE(client->WaitForLine("target health: " + std::to_string(most - 1000) + "/" + std::to_string(most), kWait));
  EXPECT_TRUE(client->WaitForLine(
      [](const std::string& line) {
        return line.starts_with("logbook popup: You have sunk a Turtle and received: ") && line.ends_with(" Gold");
      },
      kWait));
  // A fresh one comes back to the client as a new object at full health.
  EXPECT_TRUE(client->WaitForLine(
      [](const std::string& line) { return line.rfind("npcs: ", 0) == 0 && line.find("Turtle") != std::string::npos; },
      kWait));
  QuitAll();
}

// Three players on the stand-in server: a general line reaches all three and
// a private line only its two parties. Fleet lines need a fleet, which the
// fleets' own end-to-end test forms.
TEST_F(EndToEndTest, ThreeClientsChatInGeneralAndPrivate) {
  const std::vector<ChildProcess*> everyone =
      Players({{"alice", "pass alice"}, {"bob", "pass bob"}, {"carol", "pass carol"}});
  ASSERT_FALSE(HasFailure());
  ChildProcess* alice = everyone[0];
  ChildProcess* bob = everyone[1];
  ChildProcess* carol = everyone[2];
  for (ChildProcess* client : everyone) {
    client->WriteLine("press SohbetButonu");
    ASSERT_TRUE(client->WaitForLine("chat: If you want to talk to the players privately", kWait));
  }
  Say(*alice, "hello <b>all</b>");
  for (ChildProcess* client : everyone) EXPECT_TRUE(client->WaitForLine("chat: alice: hello <b>all</b>", kWait));

  // Accounts get player ids in the order they were added: bob is 1002.
  Say(*alice, "/1002 psst bob");
  EXPECT_TRUE(alice->WaitForLine("chat: alice: psst bob", kWait));
  EXPECT_TRUE(bob->WaitForLine("chat: alice: psst bob", kWait));
  Say(*bob, "back to all");
  const auto next = carol->WaitForLine(
      [](const std::string& line) { return line.starts_with("chat: ") && line != "chat: alice: hello <b>all</b>"; },
      kWait);
  EXPECT_EQ(next, "chat: bob: back to all") << "the private line never reaches the third client";

  QuitAll();
  for (const std::string& line : carol->lines()) EXPECT_EQ(line.find("psst"), std::string::npos) << line;
}

// A ship sunk by another player revives at its map's spawn point and
// repairs after a second hit.
TEST_F(EndToEndTest, ASunkShipRevivesAndRepairs) {
  const auto [captain, mate] = TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"},
                                          {"--map", "3", "--health", "2000", "--speed", "150"});
  ASSERT_FALSE(HasFailure());
  SinkReviveAndRepair(*captain, *mate);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(captain->WaitForLine("health: 1080/2000", kWait));

  QuitAll();
}

// The inventory from the terminal: a bronze cannon goes from the depot onto
// the ship and the stats panel shows the ship's greater damage.
TEST_F(EndToEndTest, ACannonMovedOntoTheShipFromTheInventoryChangesTheStats) {
  AddAccount("captain", "sea salt");
  ChildProcess server({NAVAL_STANDIN_PATH, "--client-config", config, "--accounts", accounts, "--udp-port", "0",
                       "--tcp-port", "0"});
  ASSERT_TRUE(server.started());
  const auto listening = server.WaitForLine("standin-server: listening on", kWait);
  ASSERT_TRUE(listening);
  ChildProcess client(
      {NAVAL_CLIENT_PATH, "--config", config, "--port", std::to_string(UdpPort(*listening)), "--script"});
  ASSERT_TRUE(client.started());
  const ShowOnFailure show{client};
  ASSERT_TRUE(client.WaitForLine("screen: login", kWait));
  ASSERT_TRUE(client.WaitForLine("ship: ", kWait));
  client.WriteLine("type KullaniciAdiText captain");
  client.WriteLine("type SifreText sea salt");
  ASSERT_TRUE(Repeat(client, "press GirisYapButon", "screen: game", "cannot be pressed now"));

  client.WriteLine("press EnvanterButon");
  // The start set: two bronze cannons on the ship, 60 damage.
  ASSERT_TRUE(LookFor(client, "Envanter", "text TopSayisi: 2/20"));
  ASSERT_TRUE(client.WaitForLine("text Bilgi0: 60", kWait));
  client.WriteLine("press TopDepo0");
  ASSERT_TRUE(LookFor(client, "EsyaAktarma", "slider MiktarSlider: 0 (0 to 5)"));
  client.WriteLine("press Arttir");
  client.WriteLine("press Aktar");
  ASSERT_TRUE(LookFor(client, "Envanter", "text TopSayisi: 3/20"));
  ASSERT_TRUE(client.WaitForLine("text Bilgi0: 90", kWait));

  client.WriteLine("quit");
  EXPECT_EQ(client.WaitForExit(kWait), 0);
  server.Signal(SIGTERM);
  EXPECT_EQ(server.WaitForExit(kWait), 0);
}

// The hotbar against the stand-in: the amounts show after the sign-in; from
// the consumables menu the captain uses a heal and fires a rocket at the
// mate's ship, and the amounts, the cooldowns and the mate's health follow.
TEST_F(EndToEndTest, AHealAndARocketFromTheConsumablesMenu) {
  const auto [captain, mate] = TwoPlayers({"captain", "sea salt"}, {"mate", "sea dog"}, {"--map", "3"});
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Quick Repair 3", "Rocket 5"}));

  // Both start at map 3's (13500, 1500); the mate sails off a little way.
  ASSERT_TRUE(SailAside(*mate, {13500, 1500}));

  // The consumables' set opens with its server's amounts: the heal first.
  captain->WriteLine("press MalzemelerButon2");
  ASSERT_TRUE(Repeat(*captain, "look MalzemelerKonum", "button MalzemeItem0", "not on the screen"));
  captain->WriteLine("press MalzemelerKonum/Malzemeler/MalzemeItem0");
  EXPECT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Quick Repair 2", "cooling: heal"}));

  ASSERT_TRUE(Repeat(*captain, "click-on mate", "target health: 20000/20000", "off the screen"));
  captain->WriteLine("press MalzemelerKonum/Malzemeler/MalzemeItem2");
  EXPECT_TRUE(captain->WaitForLine("target health: 15000/20000", kWait));
  EXPECT_TRUE(WaitForLineWith(*captain, {"hotbar: ", "Rocket 4", "cooling: heal, rocket"}));
  EXPECT_TRUE(captain->WaitForLine("damage text: 5000 on mate", kWait));
  EXPECT_TRUE(mate->WaitForLine("health: 15000/20000", kWait));

  QuitAll();
}

// A settings database that a crash or a bad disk has ruined is kept aside,
// and the client starts on fresh settings instead of refusing to run.
TEST_F(EndToEndTest, ADamagedSettingsDatabaseIsSetAsideAndTheClientStarts) {
  std::ofstream(dir / "settings.db") << "not a database any more, and long enough to look like a header";
  ChildProcess client({NAVAL_CLIENT_PATH, "--config", config, "--script"});
  ASSERT_TRUE(client.started());
  const ShowOnFailure show{client};
  ASSERT_TRUE(client.WaitForLine("screen: login", kWait));
  client.WriteLine("quit");
  EXPECT_EQ(client.WaitForExit(kWait), 0);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("settings.db.damaged-")) ++aside;
  }
  EXPECT_EQ(aside, 1);
}

}  // namespace
}  // namespace app
