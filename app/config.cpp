/*
 * Turns TOML text into a Config, or into one line that names the first fault and its place.
 * LoadConfig reads the file and passes its text and folder to ParseConfig, which hands a single
 * Reader to the helpers for each section. These carry on after a fault and may leave values half
 * filled, so the Reader must be asked at the end, before the Config is given out. Validate checks
 * the finished values again, without places, since by then they need not come from the file.
 */
#include "app/config.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <toml++/toml.h>

namespace app {
namespace {

// Shared by ParseConfig and Validate, so that the clash reads the same whether it comes from the
// file or from an override.
constexpr std::string_view kSameAddress =
    "server.default and server.alternate need different addresses: the server choice tells them apart by address";

// Reads one parsed file and keeps the first fault found, with its place.
class Reader {
 public:
  explicit Reader(std::string_view sourceName) : source_(sourceName) {}

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // A null node gives an empty region, and the message then names only the source.
  void Fail(const toml::node* at, const std::string& message) {
    Fail(at ? at->source() : toml::source_region{}, message);
  }
  void Fail(const toml::source_region& at, const std::string& message) {
    // Later faults are dropped because they are often the result of the first: a misspelt "port"
    // is also a missing one.
    if (failed()) return;
    std::ostringstream line;
    line << source_;
    // toml++ counts lines and columns from 1; a region without a position tests false and is left
    // out of the message.
    if (at.begin) line << ':' << at.begin.line << ':' << at.begin.column;
    line << ": " << message;
    error_ = line.str();
  }

  // A misspelt key would otherwise be ignored without a word.
  void OnlyKeys(const toml::table& table, std::string_view path, std::initializer_list<std::string_view> keys) {
    // toml++ keeps a table sorted by key, so of two unknown keys the one first in key order is
    // reported, not the one first in the file.
    for (const auto& [key, node] : table) {
      bool known = false;
      for (std::string_view k : keys) known = known || key.str() == k;
      if (!known) Fail(key.source(), "unknown key " + Join(path, key.str()));
    }
  }

  const toml::table* Table(const toml::table& in, std::string_view path, std::string_view key) {
    const toml::node* node = in.get(key);
    if (!node) {
      Fail(&in, "missing table [" + Join(path, key) + "]");
      return nullptr;
    }
    if (!node->is_table()) Fail(node, Join(path, key) + " must be a table");
    // as_table() gives null for any other kind of node, so a null result always goes with a
    // recorded fault and callers can simply stop.
    return node->as_table();
  }

  std::optional<std::string> String(const toml::table& in, std::string_view path, std::string_view key,
                                    bool required) {
    const toml::node* node = in.get(key);
    if (!node) {
      if (required) Fail(&in, "missing " + Join(path, key));
      return std::nullopt;
    }
    if (!node->is_string()) {
      Fail(node, Join(path, key) + " must be a string");
      return std::nullopt;
    }
    return node->as_string()->get();
  }

  std::optional<int64_t> Integer(const toml::table& in, std::string_view path, std::string_view key, int64_t min,
                                 int64_t max, bool required) {
    const toml::node* node = in.get(key);
    if (!node) {
      if (required) Fail(&in, "missing " + Join(path, key));
      return std::nullopt;
    }
    // value_exact converts nothing: 30.5, 30.0 and "30" are all refused, and only a TOML integer
    // gets as far as the range check.
    const auto value = node->value_exact<int64_t>();
    if (!value || *value < min || *value > max) {
      Fail(node, Join(path, key) + " must be a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max));
      return std::nullopt;
    }
    return value;
  }

  static std::string Join(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
  }

 private:
  std::string source_;
  std::string error_;
};

// The match is exact, so "UDP" in capitals is refused too.
std::optional<TransportKind> ParseTransport(std::string_view name) {
  if (name == "udp") return TransportKind::Udp;
  if (name == "tcp") return TransportKind::Tcp;
  return std::nullopt;
}

// Returns whatever could be read, even after a fault; the entry means something only if the Reader
// has not failed.
ServerEntry ReadServer(Reader& r, const toml::table& servers, std::string_view key) {
  ServerEntry entry;
  const std::string path = "server." + std::string(key);
  const toml::table* t = r.Table(servers, "server", key);
  if (!t) return entry;
  r.OnlyKeys(*t, path, {"address", "port", "transport"});
  if (auto address = r.String(*t, path, "address", true)) {
    if (address->empty()) r.Fail(t->get("address"), path + ".address must not be empty");
    entry.address = *address;
  }
  // The limits passed to Integer keep the value within 16 bits, so the cast loses nothing.
  if (auto port = r.Integer(*t, path, "port", 1, 65535, true)) entry.port = static_cast<uint16_t>(*port);
  if (auto name = r.String(*t, path, "transport", true)) {
    if (auto kind = ParseTransport(*name)) {
      entry.transport = *kind;
    } else {
      r.Fail(t->get("transport"), path + ".transport must be \"udp\" or \"tcp\", not \"" + *name + "\"");
    }
  }
  return entry;
}

void ReadDemoSignIn(Reader& r, const toml::table& root, Config& config) {
  // The section is optional, so its absence is handled here; Table would report it as a fault.
  if (!root.get("demo_sign_in")) return;
  const toml::table* t = r.Table(root, "", "demo_sign_in");
  if (!t) return;
  r.OnlyKeys(*t, "demo_sign_in", {"user_name", "password"});
  config.connection.demoSignIn.userName = r.String(*t, "demo_sign_in", "user_name", false).value_or("");
  config.connection.demoSignIn.password = r.String(*t, "demo_sign_in", "password", false).value_or("");
  // A missing key and an empty string count alike. "demo" with an empty password compares false
  // with true and is refused, while two empty values mean that no demo sign-in is configured.
  if (config.connection.demoSignIn.userName.empty() != config.connection.demoSignIn.password.empty()) {
    r.Fail(t, "demo_sign_in needs both user_name and password, or neither");
  }
}

void ReadPromotionCodes(Reader& r, const toml::table& root, Config& config) {
  const toml::node* node = root.get("promotion_codes");
  if (!node) return;
  const toml::array* codes = node->as_array();
  if (!codes) {
    r.Fail(node, "promotion_codes must be a list of strings");
    return;
  }
  if (codes->size() > Config::kMaxPromotionCodes) {
    r.Fail(node, "promotion_codes holds at most " + std::to_string(Config::kMaxPromotionCodes) + " codes");
  }
  for (const toml::node& code : *codes) {
    const auto text = code.value_exact<std::string>();
    if (!text || text->empty()) {
      r.Fail(&code, "every promotion code must be a non-empty string");
      return;
    }
    config.connection.promotionCodes.push_back(*text);
  }
}

}  // namespace

std::string ResolvePath(const std::string& path, std::string_view baseDir) {
  namespace fs = std::filesystem;
  if (path.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    // substr(2) drops the slash along with the tilde: joined with "/naval/s.db", an absolute path,
    // fs::path would throw the home folder away.
    if (home && *home) return (fs::path(home) / path.substr(2)).lexically_normal().string();
  }
  fs::path p(path);
  if (p.is_relative()) p = fs::path(baseDir) / p;
  // Works on the text alone, so the file need not exist yet: "data/../s.db" under "/x" becomes
  // "/x/s.db".
  return p.lexically_normal().string();
}

std::string_view TransportName(TransportKind kind) { return kind == TransportKind::Tcp ? "tcp" : "udp"; }

ConfigResult ParseConfig(std::string_view text, std::string_view sourceName, std::string_view baseDir) {
  toml::table root;
  try {
    root = toml::parse(text, sourceName);
  } catch (const toml::parse_error& e) {
    std::ostringstream line;
    line << sourceName << ':' << e.source().begin.line << ':' << e.source().begin.column << ": "
         << e.description();
    return {std::nullopt, line.str()};
  }

  Reader r(sourceName);
  Config config;
  r.OnlyKeys(root, "",
             {"target_frame_rate", "settings_path", "review_account", "promotion_codes", "server", "demo_sign_in"});
  // Without the key the Config keeps its own default rate.
  if (auto rate = r.Integer(root, "", "target_frame_rate", 1, Config::kMaxFrameRate, false)) {
    config.targetFrameRate = static_cast<int>(*rate);
  }
  if (auto path = r.String(root, "", "settings_path", true)) {
    // Tested before resolving, because an empty path resolves to the base folder itself and would
    // no longer look empty.
    if (path->empty()) r.Fail(root.get("settings_path"), "settings_path must not be empty");
    config.settingsPath = ResolvePath(*path, baseDir);
  }
  config.connection.reviewAccount = r.String(root, "", "review_account", false).value_or("");
  if (const toml::table* servers = r.Table(root, "", "server")) {
    r.OnlyKeys(*servers, "server", {"default", "alternate"});
    config.connection.servers[0] = ReadServer(r, *servers, "default");
    config.connection.servers[1] = ReadServer(r, *servers, "alternate");
  }
  // Only the address text is compared: the same address with ports 7777 and 7778 is still refused.
  if (!r.failed() && config.connection.servers[0].address == config.connection.servers[1].address) {
    r.Fail(root.get("server"), std::string(kSameAddress));
  }
  ReadDemoSignIn(r, root, config);
  ReadPromotionCodes(r, root, config);
  if (r.failed()) return {std::nullopt, r.error()};
  return {std::move(config), ""};
}

ConfigResult LoadConfig(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": cannot read the config file"};
  std::ostringstream text;
  text << in.rdbuf();
  // Made absolute before the file name is cut off, so that a config given as "conf/a.toml" from
  // /srv yields /srv/conf and the settings path comes out absolute as well.
  const std::string base = std::filesystem::absolute(std::filesystem::path(path)).parent_path().string();
  return ParseConfig(text.str(), path, base);
}

// Returns the first fault, or nothing when the config can be used. An override can break a pair
// that was fine in the file, such as a default address set to that of the alternate server, so the
// addresses are compared again.
std::optional<std::string> Validate(const Config& config) {
  for (const ServerEntry& entry : config.connection.servers) {
    if (entry.address.empty()) return "a server address must not be empty";
    if (entry.port == 0) return "a server port must be from 1 to 65535";
  }
  if (config.connection.servers[0].address == config.connection.servers[1].address) return std::string(kSameAddress);
  if (config.settingsPath.empty()) return "the settings path must not be empty";
  if (config.targetFrameRate < 1 || config.targetFrameRate > Config::kMaxFrameRate) {
    return "the target frame rate must be from 1 to " + std::to_string(Config::kMaxFrameRate);
  }
  return std::nullopt;
}

}  // namespace app
