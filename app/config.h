#pragma once
// The client program's config file (TOML): the two server entries, the
// review account, the demo sign-in, the promotion codes, where the settings
// database lives and the frame rate the loop aims at. Nothing here has a
// built-in value the game relies on: what is left empty is not configured.
#include <optional>
#include <string>
#include <string_view>

#include "account/connection_settings.h"

namespace app {

using game::ServerEntry;
using game::TransportKind;

std::string_view TransportName(TransportKind kind);

struct Config {
  static constexpr int kMaxPromotionCodes = 4;
  static constexpr int kMaxFrameRate = 1000;

  // The server entries, the review account, the demo sign-in and the
  // promotion codes, as the game reads them.
  game::ConnectionSettings connection;
  // Absolute once loaded: a relative path is taken from the config file's
  // folder, and "~/" from the home folder.
  std::string settingsPath;
  int targetFrameRate = 60;
};

// The config, or one line that says what is wrong and where
// ("naval-client.toml:7:8: server.default.port must be ...").
struct ConfigResult {
  std::optional<Config> config;
  std::string error;
};

// `sourceName` names the text in errors; `baseDir` resolves a relative
// settings path.
ConfigResult ParseConfig(std::string_view text, std::string_view sourceName, std::string_view baseDir);
ConfigResult LoadConfig(const std::string& path);

// A path as the config file means it: "~/" is the home folder, and a
// relative path starts at `baseDir`.
std::string ResolvePath(const std::string& path, std::string_view baseDir);

// Checks the values that the command line may have changed after loading.
std::optional<std::string> Validate(const Config& config);

}  // namespace app
