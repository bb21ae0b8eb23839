#pragma once
// The command line of naval-client: which config file, a few values that
// override it, and the front end's mode.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/config.h"

namespace app {

struct Options {
  std::string configPath;
  // Override the default server entry, the one the client connects to.
  std::optional<std::string> address;
  std::optional<uint16_t> port;
  std::optional<TransportKind> transport;
  std::optional<std::string> settingsPath;
  std::optional<int> frameRate;
  // Commands come from a program, not a person: no banner.
  bool script = false;
};

// The options, or the exit code after --help or a bad option (the text has
// been printed).
std::variant<Options, int> ParseOptions(int argc, const char* const* argv, std::string defaultConfigPath);

void ApplyOverrides(const Options& options, Config& config);

}  // namespace app
