/*
 * Reads the command line into Options and lays the given values over a loaded config. ParseOptions
 * returns either the options or an exit code, and the caller stops on the latter. ApplyOverrides
 * belongs after the config file is loaded and before validation; an option that was not given
 * stays empty and leaves the config's value in place.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

namespace app {

std::variant<Options, int> ParseOptions(int argc, const char* const* argv, std::string defaultConfigPath) {
  Options options;
  options.configPath = std::move(defaultConfigPath);
  CLI::App cli{"naval-client: the headless game client with a terminal front end.\n"
               "Type `help` once it runs for the commands."};
  // Options copy these defaults when they are added, so this has to come before the add_option
  // calls. Help then shows the config path set above.
  cli.option_defaults()->always_capture_default();
  cli.add_option("-c,--config", options.configPath, "Config file (TOML)");
  cli.add_option("--address", options.address, "Address of the default server, instead of the config's");
  cli.add_option("--port", options.port, "Port of the default server")->check(CLI::Range(1, 65535));
  // Held as text until parsing is done; the check admits only the two names, so whatever is not
  // "tcp" below is "udp".
  std::optional<std::string> transport;
  cli.add_option("--transport", transport, "Transport of the default server")->check(CLI::IsMember({"udp", "tcp"}));
  cli.add_option("--settings", options.settingsPath, "Settings database file");
  cli.add_option("--frame-rate", options.frameRate, "Frames per second the loop aims at")
      ->check(CLI::Range(1, Config::kMaxFrameRate));
  cli.add_flag("--script", options.script, "Commands come from a program: no banner");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help is an answer, not a fault.
    if (e.get_exit_code() == 0) return cli.exit(e);
    std::cerr << "naval-client: " << e.what() << " (see --help)\n";
    return e.get_exit_code();
  }
  if (transport) options.transport = *transport == "tcp" ? TransportKind::Tcp : TransportKind::Udp;
  return options;
}

void ApplyOverrides(const Options& options, Config& config) {
  // Needs at least one server entry, as the index is not checked.
  ServerEntry& entry = config.connection.servers[0];
  if (options.address) entry.address = *options.address;
  if (options.port) entry.port = *options.port;
  if (options.transport) entry.transport = *options.transport;
  if (options.settingsPath) {
    // An empty or unreadable path stays as given, for Validate to name.
    std::error_code error;
    // A relative path is tied to the current directory: "data/s.db" started from /srv becomes
    // "/srv/data/s.db". The error_code form reports a failed lookup here instead of throwing.
    const auto absolute = std::filesystem::absolute(*options.settingsPath, error);
    config.settingsPath = error ? *options.settingsPath : absolute.string();
  }
  if (options.frameRate) config.targetFrameRate = *options.frameRate;
}

}  // namespace app
