#pragma once
// The client program and the stand-in server as separate processes on
// loopback, the client driven through its front end as a player would.
// Each feature's end-to-end tests use this fixture from a file of their own.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/end_to_end_sailing.h"
#include "app/end_to_end_steps.h"
#include "app/test_process.h"
#include "testing/temp_dir.h"

namespace app {

// What the client printed, when the test fails.
// NAVAL_E2E_SHOW=1 shows it after a passing test too.
struct ShowOnFailure {
  const ChildProcess& client;
  ~ShowOnFailure() {
    if (!testing::Test::HasFailure() && !std::getenv("NAVAL_E2E_SHOW")) return;
    for (const std::string& line : client.lines()) std::cerr << "client: " << line << '\n';
  }
};

class EndToEndTest : public testing::Test, protected EndToEndSailing {
 protected:
  EndToEndTest() {
    EXPECT_FALSE(dir.empty()) << "no temporary folder";
    config = (dir / "client.toml").string();
    accounts = (dir / "accounts.toml").string();
    // The ports here are placeholders: both programs are told the free
    // ports the server found.
    std::ofstream(config) << "settings_path = \"settings.db\"\n"
                             "[server.default]\naddress = \"127.0.0.1\"\nport = 1\ntransport = \"udp\"\n"
                             "[server.alternate]\naddress = \"127.0.0.2\"\nport = 2\ntransport = \"tcp\"\n";
  }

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
    // The seed a failed run's server printed repeats its draws.
    if (const char* seed = std::getenv("NAVAL_E2E_SEED")) command.insert(command.end(), {"--seed", seed});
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

  // A client on its own settings file (by default one named after the
  // account), signed in from the login form.
  std::unique_ptr<ChildProcess> Join(const std::string& port, const std::string& name, const std::string& password,
                                     std::string settings = "") {
    if (settings.empty()) settings = name + ".db";
    auto client = std::make_unique<ChildProcess>(std::vector<std::string>{
        NAVAL_CLIENT_PATH, "--config", config, "--port", port, "--settings", (dir / settings).string(), "--script"});
    EXPECT_TRUE(client->WaitForLine("screen: login", kWait));
    EXPECT_TRUE(client->WaitForLine("ship: ", kWait));
    EXPECT_TRUE(SignIn(*client, name, password));
    return client;
  }

  struct Account {
    std::string name;
    std::string password;
  };
  // The opening of the tests with several players: their accounts, the
  // server on free ports with `options`, and a client signed in for each,
  // in that order. The fixture keeps the clients and shows what they
  // printed when the test fails; a step that fails is a failure of the
  // test, which the caller checks (ASSERT_FALSE(HasFailure())) before it
  // uses them.
  std::vector<ChildProcess*> Players(const std::vector<Account>& crew, const std::vector<std::string>& options = {}) {
    for (const Account& a : crew) AddAccount(a.name, a.password);
    const int udp = StartServer(options);
    if (udp <= 0) {
      ADD_FAILURE() << "the stand-in server did not start";
      return std::vector<ChildProcess*>(crew.size(), nullptr);
    }
    std::vector<ChildProcess*> clients;
    for (const Account& a : crew) {
      players.push_back({a.name, Join(std::to_string(udp), a.name, Quoted(a.password))});
      clients.push_back(players.back().client.get());
    }
    return clients;
  }
  std::pair<ChildProcess*, ChildProcess*> TwoPlayers(const Account& first, const Account& second,
                                                     const std::vector<std::string>& options = {}) {
    const std::vector<ChildProcess*> two = Players({first, second}, options);
    return {two[0], two[1]};
  }
  // The same for a test with one player, "captain".
  ChildProcess* Captain(const std::vector<std::string>& options = {}) {
    return Players({{"captain", "sea salt"}}, options).front();
  }
  // Every player quits, then the server stops.
  void QuitAll() {
    for (Sailor& p : players) EXPECT_TRUE(Quit(*p.client)) << p.name;
    StopServer();
  }

  void TearDown() override {
    if (!HasFailure() && !std::getenv("NAVAL_E2E_SHOW")) return;
    for (const Sailor& p : players) {
      for (const std::string& line : p.client->lines()) std::cerr << p.name << ": " << line << '\n';
    }
  }

  testkit::TempDir temp{"naval-e2e"};
  const std::filesystem::path dir = temp.path();
  std::string config;
  std::string accounts;
  std::optional<ChildProcess> standin;
  struct Sailor {
    std::string name;
    std::unique_ptr<ChildProcess> client;
  };
  std::vector<Sailor> players;
};

}  // namespace app
