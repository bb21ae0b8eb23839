#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/config.h"
#include "app/options.h"
#include "core/remote_call_classes.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "tools/standin/listen_address.h"
#include "tools/standin/standin_server.h"

namespace {

// The handler can interrupt the loop at any instruction, so the flag has a type that is written in
// one piece, and volatile makes the loop read it from memory on each turn.
volatile std::sig_atomic_t stopping = 0;
// Does nothing but set the flag, because printing or tearing down the server is not allowed inside
// a signal handler. The frame loop in Serve notices the change at its next check and ends in the
// ordinary way.
void OnSignal(int) { stopping = 1; }

// Read without echo from a terminal, as a plain line otherwise.
std::string ReadPassword(const std::string& prompt) {
  // Only standard input is asked about. With a piped password no prompt appears and no terminal
  // setting is touched, whatever the output streams are connected to.
  const bool terminal = isatty(STDIN_FILENO);
  termios saved{};
  if (terminal) {
    // The prompt goes to standard error, so it stays visible when standard output is redirected.
    std::cerr << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    // Only the echo bit is cleared, and only in the copy. Line mode stays on, so the read still
    // ends at Enter and backspace still works, while saved keeps the settings to put back
    // afterwards.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string password;
  // At end of input the string stays empty and is returned just like an empty line, so callers
  // cannot tell the two apart.
  std::getline(std::cin, password);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The Enter that ended the password was not echoed either. Without this line break the next
    // prompt or message would continue on the prompt's line.
    std::cerr << '\n';
  }
  return password;
}

// Loads the existing accounts, changes them in memory and saves as the last step, so an early
// return saves nothing. The result is the process's exit code: 2 when the file cannot be loaded, 1
// when the name or password is refused or saving fails.
int AddAccount(const std::string& path, const std::string& name) {
  standin::Accounts::Loaded loaded = standin::Accounts::Load(path);
  if (!loaded.accounts) {
    std::cerr << "standin-server: " << loaded.error << '\n';
    return 2;
  }
  // The name is tried before the password is asked for, so that nobody types a password twice for
  // a name that cannot be added. An empty optional means no objection; otherwise it holds the
  // reason to print.
  if (auto refused = loaded.accounts->Refuses(name)) {
    std::cerr << "standin-server: " << *refused << '\n';
    return 1;
  }
  const std::string password = ReadPassword("Password for " + name + ": ");
  // The second entry catches a typing mistake that the missing echo would hide. For piped input
  // the left side is false and the second read never happens, so a script supplies one line, not
  // two.
  if (isatty(STDIN_FILENO) && ReadPassword("Again: ") != password) {
    std::cerr << "standin-server: the two passwords differ; nothing was added\n";
    return 1;
  }
  // Add sees the password as well as the name, so it can still refuse after Refuses had no
  // objection to the name.
  if (auto refused = loaded.accounts->Add(name, password)) {
    std::cerr << "standin-server: " << *refused << '\n';
    return 1;
  }
  // Success is printed only after Save reports no failure, so a caller that gets exit code 0 can
  // count on the account having been written.
  if (auto failed = loaded.accounts->Save(path)) {
    std::cerr << "standin-server: " << *failed << '\n';
    return 1;
  }
  std::cout << "standin-server: account " << name << " added to " << path << '\n';
  return 0;
}

// Sets up the server, runs it until a stop signal and returns the exit code. The caller has
// already checked the option ranges and the boss pairs; the check made here is the loopback rule,
// which needs the final listener addresses. Everything that can be refused is refused before the
// server is constructed.
int Serve(const app::Config& config, const std::string& accountsPath, std::optional<uint16_t> udpPort,
          std::optional<uint16_t> tcpPort, uint8_t startMap, int32_t health, float speed, int64_t startGold,
          const std::vector<std::pair<int, int>>& bosses, int32_t bossHealth,
          double auctionMinutes, int32_t questTarget, int32_t bonusShipHealth,
          const std::vector<std::string>& moderators) {
  standin::Accounts::Loaded loaded = standin::Accounts::Load(accountsPath);
  if (!loaded.accounts) {
    std::cerr << "standin-server: " << loaded.error << '\n';
    return 2;
  }
  // The config's server entries are reduced to one listener for UDP and one for TCP. The two
  // references name the members inside listeners, so the port overrides below change that object
  // and not a copy.
  standin::Listeners listeners = standin::ListenersFor(config.connection.servers);
  standin::Listen& udp = listeners.udp;
  standin::Listen& tcp = listeners.tcp;
  // Only the port is replaced; the address stays the one from the config or from --address. The
  // test is for presence, not for a nonzero value, so an explicit 0 gets through as the request
  // for a free port.
  if (udpPort) udp.port = *udpPort;
  if (tcpPort) tcp.port = *tcpPort;
  // Both addresses are checked, because either can come from a config that points at a real
  // server. The check stands before Start, so a foreign address ends the run before a socket is
  // opened on it.
  for (const standin::Listen* at : {&udp, &tcp}) {
    if (!standin::IsLoopback(at->address)) {
      std::cerr << "standin-server: " << at->address << " is not a loopback address; the stand-in listens on "
                << "loopback only\n";
      return 2;
    }
  }
  // This is a notice and not an error: with two entries that both use udp, one is served, the
  // other is named here and the server still starts.
  if (!listeners.unserved.empty()) {
    std::cerr << "standin-server: the " << listeners.unserved << " is not served: its transport is taken by the "
              << "other entry\n";
  }
  // Counted before the next statement moves the accounts into the server. After the move the old
  // object must not be relied on, and the number is still needed for the start message.
  const std::size_t count = loaded.accounts->all().size();
  standin::StandinServer server(std::move(*loaded.accounts), udp, tcp, startMap);
  // The setters run before Start, so the first frame already sees the chosen values. For boss
  // health, quest target and bonus ship health a 0 is not an amount: it leaves the server to use
  // its own figures, as the option texts say.
  server.SetShipHealth(health);
  server.SetShipSpeed(speed);
  server.SetBossHealth(bossHealth);
  server.SetQuestTarget(questTarget);
  server.SetBonusShipHealth(bonusShipHealth);
  for (const auto& [kind, map] : bosses) server.AddBoss(kind, map);
  // The option counts minutes and the setter gets seconds: the shortest round the option accepts,
  // 0.05, is passed as 3.
  server.SetAuctionLength(auctionMinutes * 60);
  server.SetStartGold(startGold);
  server.SetAccountsFile(accountsPath);
  for (const std::string& name : moderators) server.AddModerator(name);
  if (!server.Start()) return 1;
  // The ports are asked of the server and not read from udp and tcp, since a requested port 0 only
  // becomes a real number once the system has chosen one. The flush by endl lets a script that
  // waits on a pipe see the line right away.
  std::cout << "standin-server: listening on udp " << udp.address << ':' << server.UdpPort() << " and tcp "
            << tcp.address << ':' << server.TcpPort() << " with " << count << " account(s) from " << accountsPath
            << std::endl;
  // An empty accounts file does not stop the server, but there is nobody to sign in yet, hence the
  // hint.
  if (count == 0) std::cout << "standin-server: add one with --add-account NAME" << std::endl;

  // The handlers are installed once the server has started. Until this point Ctrl-C ends the
  // process at once, in the system's default way.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // A write to a connection whose client has gone raises SIGPIPE, which by default ends the
  // process. Ignored, it becomes an ordinary error of that one write, and the other clients stay
  // connected.
  std::signal(SIGPIPE, SIG_IGN);
  engine::SteadyClock clock;
  constexpr double kFrame = 1.0 / 60;
  // Starting from the present makes the first step almost zero, instead of the clock's whole
  // reading so far.
  double last = clock.Now();
  while (!stopping) {
    const double start = clock.Now();
    // The step is the time measured since the last frame began, capped at a quarter of a second.
    // After a 3 s halt, for example when the process was suspended, the server advances 0.25 s and
    // the other 2.75 s are dropped, so the game does not leap ahead in one frame.
    server.Frame(std::min(start - last, 0.25));
    last = start;
    // Only the rest of the frame is slept: after 5 ms of work about 11.7 of the 16.7 ms remain. A
    // frame that overran leaves a negative rest, and the next one begins at once with a
    // correspondingly longer step; no extra frames are run to catch up.
    const double left = start + kFrame - clock.Now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
  std::cout << "standin-server: stopped" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{standin::About()};
  std::string configPath = NAVAL_DEFAULT_CONFIG;
  // No shell expands the tilde of a built-in default, so it reaches ResolvePath below exactly as
  // written here.
  std::string accountsPath = "~/.local/share/naval-client/standin-accounts.toml";
  // These are optional because 0 is a valid request, for a free port, so an option that was not
  // given needs a state of its own.
  std::optional<uint16_t> udpPort, tcpPort;
  std::optional<std::string> addAccount;
  // Read as an int and narrowed to uint8_t only in the call of Serve; the option's range of 1 to
  // 20 makes sure that an entered value fits.
  int startMap = standin::StandinServer::kMap;
  int32_t health = standin::StandinServer::kHealth;
  float speed = standin::StandinServer::kSpeed;
  // KIND MAP after each --spawn-boss, in one list.
  std::vector<int> bossArgs;
  // The 0 in these three stands for "not set", and each option's range starts at 0 so that it can
  // also be given explicitly.
  int32_t bossHealth = 0;
  int32_t questTarget = 0;
  int32_t bonusShipHealth = 0;
  double auctionMinutes = standin::StandinServer::kAuctionMinutes;
  int64_t startGold = standin::Wallet::kStartGold;
  std::optional<uint32_t> seed;
  std::vector<std::string> moderators;
  // The client's own overrides of its default server, so that one command
  // line serves both programs.
  app::Options overrides;
  std::optional<std::string> transport;
  // This has to come before the add_option calls, since an option takes over these defaults when
  // it is created. It makes the help show each variable's initial value, so changing an
  // initializer above also changes the documented default.
  cli.option_defaults()->always_capture_default();
  cli.add_option("-c,--config,--client-config", configPath, "The client's config file: where to listen");
  cli.add_option("--address", overrides.address, "Address of the default server entry, as the client's --address");
  cli.add_option("--port", overrides.port, "Port of the default server entry, as the client's --port")
      ->check(CLI::Range(1, 65535));
  // The match is exact, so "TCP" is refused. After parsing, the text can be only one of these two
  // words, which is why the conversion further down compares with "tcp" alone.
  cli.add_option("--transport", transport, "Transport of the default server entry, as the client's --transport")
      ->check(CLI::IsMember({"udp", "tcp"}));
  cli.add_option("--accounts", accountsPath, "Accounts file (TOML; password hashes only)");
  cli.add_option("--udp-port", udpPort, "Port for UDP instead of the config's (0: a free one)");
  cli.add_option("--tcp-port", tcpPort, "Port for TCP instead of the config's (0: a free one)");
  cli.add_option("--map", startMap, "The world map every ship starts on (players can fight from map 3 on)")
      ->check(CLI::Range(1, 20));
  cli.add_option("--health", health, "The health every ship starts and revives with")->check(CLI::Range(1, 1000000000));
  cli.add_option("--speed", speed, "The speed every ship sails at, in units a second")->check(CLI::Range(1.0f, 1000.0f));
  // Each use must bring two numbers, and TakeAll appends them to those of earlier uses:
  // --spawn-boss 1 3 --spawn-boss 9 51 leaves 1, 3, 9, 51 in bossArgs. The parser does not check
  // their ranges, because kinds and maps alternate in the one list; that happens after the pairs
  // are formed.
  cli.add_option("--spawn-boss", bossArgs,
                 "Also place a boss of this reward kind (1 map admiral ... 9 fleet baron, 10 cake) on this map: "
                 "--spawn-boss KIND MAP, as often as wanted")
      ->expected(2)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_option("--boss-health", bossHealth, "The health every boss starts with (0: its class's own)")
      ->check(CLI::Range(0, 2000000000));
  cli.add_option("--quest-target", questTarget,
                 "Every daily-quest and pirate-exam target, for a short test (0: the client scene's)")
      ->check(CLI::Range(0, 1000000));
  cli.add_option("--bonus-ship-health", bonusShipHealth, "The health of every bonus-room ship (0: its wave's own)")
      ->check(CLI::Range(0, 2000000000));
  cli.add_option("--auction-minutes", auctionMinutes, "The length of an auction round, in minutes")
      ->check(CLI::Range(0.05, 120.0));
  cli.add_option("--start-gold", startGold, "The gold every account's wallet starts with")
      ->check(CLI::Range(int64_t{0}, int64_t{1000000000000}));
  cli.add_option("--seed", seed,
                 "Seed of the server's random draws (where NPCs and chests are placed, their factors and rolls), "
                 "so that a run repeats");
  cli.add_option("--moderator", moderators,
                 "This account signs in as a moderator, who may ban and kick from the chat; as often as wanted")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_option("--add-account", addAccount,
                 "Add an account with this user name; the password is read from the terminal (or stdin)");
  try {
    // A request for help also leaves parse as an exception. cli.exit then prints the help and
    // returns 0, while for a real mistake it prints the error and returns a nonzero code.
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  // Resolved before the two modes part, so that an account added with some --accounts path is
  // found by a server started with the same path from the same directory.
  accountsPath = app::ResolvePath(accountsPath, std::filesystem::current_path().string());
  // Leaves before the config is touched, so accounts can be added even while the config file is
  // missing or invalid. The serving options are still parsed and range-checked, but have no effect
  // here.
  if (addAccount) return AddAccount(accountsPath, *addAccount);

  game::RegisterRemoteCalls();
  app::ConfigResult loaded = app::LoadConfig(configPath);
  if (!loaded.config) {
    std::cerr << "standin-server: " << loaded.error << '\n';
    return 2;
  }
  // Converted only when the option was given. Otherwise the override is left as it was, so that
  // leaving the option out does not silently choose UDP.
  if (transport) overrides.transport = *transport == "tcp" ? app::TransportKind::Tcp : app::TransportKind::Udp;
  // The overrides go in before Validate, so the check covers the settings that will really be
  // used, including values that came from the command line.
  app::ApplyOverrides(overrides, *loaded.config);
  if (auto invalid = app::Validate(*loaded.config)) {
    std::cerr << "standin-server: " << *invalid << '\n';
    return 2;
  }
  std::vector<std::pair<int, int>> bosses;
  // Takes the flat list two at a time: 1, 3, 9, 51 becomes (1, 3) and (9, 51). Adding 1 on the
  // left keeps the second read inside the list and also handles an empty one, where size() - 1
  // would wrap round to a huge number.
  for (size_t i = 0; i + 1 < bossArgs.size(); i += 2) bosses.emplace_back(bossArgs[i], bossArgs[i + 1]);
  for (const auto& [kind, map] : bosses) {
    // Maps come in two separate ranges, which is why this is not a plain range check: the pair 4
    // 51 is accepted, 4 21 is not. One bad pair ends the run before the server is built.
    const bool world = (map >= 1 && map <= 20) || (map >= 51 && map <= 53);
    if (kind < 1 || kind > 10 || !world) {
      std::cerr << "standin-server: --spawn-boss takes a kind from 1 to 10 and a map from 1 to 20 or 51 to 53\n";
      return 2;
    }
  }
  // A run without a seed names the one it drew, so that a run that went
  // wrong can be repeated.
  if (!seed) seed = engine::Random::FreshSeed();
  // Seeding comes before Serve because draws made earlier would not follow the seed. The log line
  // is written for a given seed too, so each run that gets this far shows the number to pass to
  // --seed.
  engine::Random::InitState(*seed);
  engine::Log::Plain("standin-server: random seed " + std::to_string(*seed));
  // Many of these arguments are plain numbers that convert into one another, so two swapped ones
  // would still compile. Compare the order with Serve's parameter list when adding one.
  return Serve(*loaded.config, accountsPath, udpPort, tcpPort, static_cast<uint8_t>(startMap), health, speed, startGold,
               bosses, bossHealth, auctionMinutes, questTarget, bonusShipHealth, moderators);
}
