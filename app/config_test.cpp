/*
 * Tests the config parser and the command-line options laid over its result. Most cases take the
 * valid text kGood, swap one fragment of it and look at the values or at the error line. The
 * options tests chain the steps in order: ParseOptions yields the overrides, ParseConfig the base
 * values, ApplyOverrides merges them, and Validate judges the outcome.
 */
#include "app/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/options.h"

namespace app {
namespace {

// A complete, valid file; cases replace one line of it.
constexpr std::string_view kGood = R"(target_frame_rate = 30
settings_path = "data/settings.db"
review_account = "reviewer"
promotion_codes = ["AAA", "BBB"]

[server.default]
address = "10.0.0.1"
port = 7777
transport = "udp"

[server.alternate]
address = "10.0.0.2"
port = 7778
transport = "tcp"

[demo_sign_in]
user_name = "demo"
password = "demo-pass"
)";

// Changes the first match only, and returns the text as it was when there is none.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  const std::size_t at = out.find(from);
  if (at != std::string::npos) out.replace(at, from.size(), to);
  return out;
}

TEST(Config, ReadsEveryValue) {
  const ConfigResult r = ParseConfig(kGood, "client.toml", "/etc/naval");
  ASSERT_TRUE(r.config) << r.error;
  const Config& c = *r.config;
  EXPECT_EQ(c.targetFrameRate, 30);
  // The relative path in the file is joined to the base folder given to ParseConfig.
  EXPECT_EQ(c.settingsPath, "/etc/naval/data/settings.db");
  EXPECT_EQ(c.connection.reviewAccount, "reviewer");
  EXPECT_EQ(c.connection.promotionCodes, (std::vector<std::string>{"AAA", "BBB"}));
  EXPECT_EQ(c.connection.servers[0].address, "10.0.0.1");
  EXPECT_EQ(c.connection.servers[0].port, 7777);
  EXPECT_EQ(c.connection.servers[0].transport, TransportKind::Udp);
  EXPECT_EQ(c.connection.servers[1].address, "10.0.0.2");
  EXPECT_EQ(c.connection.servers[1].port, 7778);
  EXPECT_EQ(c.connection.servers[1].transport, TransportKind::Tcp);
  EXPECT_EQ(c.connection.demoSignIn.userName, "demo");
  EXPECT_EQ(c.connection.demoSignIn.password, "demo-pass");
}

TEST(Config, OptionalValuesMayBeLeftOut) {
  // The newline goes with the line, so that the rest of the text stays valid TOML.
  std::string text = Replace(kGood, "target_frame_rate = 30\n", "");
  text = Replace(text, "review_account = \"reviewer\"\n", "");
  text = Replace(text, "promotion_codes = [\"AAA\", \"BBB\"]\n", "");
  text = Replace(text, "[demo_sign_in]\nuser_name = \"demo\"\npassword = \"demo-pass\"\n", "");
  const ConfigResult r = ParseConfig(text, "client.toml", "/x");
  ASSERT_TRUE(r.config) << r.error;
  // 60 comes from the default in Config itself, as the file no longer says anything about it.
  EXPECT_EQ(r.config->targetFrameRate, 60);
  EXPECT_EQ(r.config->connection.reviewAccount, "");
  EXPECT_TRUE(r.config->connection.promotionCodes.empty());
  EXPECT_EQ(r.config->connection.demoSignIn.userName, "");
}

TEST(Config, SettingsPathFromTheHomeFolder) {
  const char* home = std::getenv("HOME");
  // The expected path is built from HOME, so without it there is nothing to compare with.
  if (!home || !*home) GTEST_SKIP() << "no home folder";
  const ConfigResult r =
      ParseConfig(Replace(kGood, "\"data/settings.db\"", "\"~/naval/s.db\""), "client.toml", "/x");
  ASSERT_TRUE(r.config) << r.error;
  EXPECT_EQ(r.config->settingsPath, std::string(home) + "/naval/s.db");
}

// Each fault is named with the file, the line and the column where it is.
TEST(Config, FaultsAreNamedWithTheirPlace) {
  // `what` labels the case in failures, `from` and `to` describe the edit, and `error` is a part
  // that the message must contain.
  struct Case {
    std::string_view what;
    std::string_view from;
    std::string_view to;
    std::string_view error;
  };
  const Case cases[] = {
      {"syntax", "port = 7777", "port = = 7777", "client.toml:8:"},
      {"port zero", "port = 7777", "port = 0", "client.toml:8:8: server.default.port must be a whole number from 1 to 65535"},
      {"port too big", "port = 7778", "port = 70000", "client.toml:13:8: server.alternate.port must be"},
      {"port as text", "port = 7777", "port = \"7777\"", "server.default.port must be a whole number"},
      {"missing port", "port = 7777\n", "", "missing server.default.port"},
      {"unknown transport", "transport = \"udp\"", "transport = \"quic\"",
       "server.default.transport must be \"udp\" or \"tcp\", not \"quic\""},
      {"empty address", "address = \"10.0.0.1\"", "address = \"\"", "server.default.address must not be empty"},
      {"same addresses", "address = \"10.0.0.2\"", "address = \"10.0.0.1\"", "need different addresses"},
      {"misspelt key", "port = 7777", "prot = 7777", "client.toml:8:1: unknown key server.default.prot"},
      {"misspelt top-level key", "target_frame_rate", "target_framerate", "unknown key target_framerate"},
      {"missing entry", "[server.alternate]", "[server.other]", "unknown key server.other"},
      {"frame rate zero", "target_frame_rate = 30", "target_frame_rate = 0", "target_frame_rate must be"},
      {"frame rate fraction", "target_frame_rate = 30", "target_frame_rate = 30.5", "target_frame_rate must be"},
      {"no settings path", "settings_path = \"data/settings.db\"\n", "", "missing settings_path"},
      {"half a demo sign-in", "password = \"demo-pass\"", "password = \"\"", "needs both user_name and password"},
      {"five promotion codes", "[\"AAA\", \"BBB\"]", "[\"A\", \"B\", \"C\", \"D\", \"E\"]", "at most 4 codes"},
      {"empty promotion code", "[\"AAA\", \"BBB\"]", "[\"AAA\", \"\"]", "every promotion code must be a non-empty"},
      {"promotion code not text", "[\"AAA\", \"BBB\"]", "[\"AAA\", 5]", "every promotion code must be"},
      {"review account not text", "\"reviewer\"", "7", "review_account must be a string"},
  };
  for (const Case& c : cases) {
    const std::string text = Replace(kGood, c.from, c.to);
    // Guards the table itself: a fragment that no longer occurs in kGood would leave the text
    // valid, and the case would fail for a misleading reason.
    ASSERT_NE(text, kGood) << c.what;
    const ConfigResult r = ParseConfig(text, "client.toml", "/x");
    EXPECT_FALSE(r.config) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    // ConfigResult promises a single line, so toml++'s own syntax messages must fit in one too.
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << c.what << ": one line";
  }
}

TEST(Config, MissingFileIsNamed) {
  const ConfigResult r = LoadConfig("/nonexistent/naval.toml");
  EXPECT_FALSE(r.config);
  EXPECT_EQ(r.error, "/nonexistent/naval.toml: cannot read the config file");
}

TEST(Config, TheShippedConfigLoads) {
  // NAVAL_SOURCE_DIR has to be a string literal, as the compiler joins it to the path that
  // follows.
  const ConfigResult r = LoadConfig(NAVAL_SOURCE_DIR "/app/naval-client.toml");
  ASSERT_TRUE(r.config) << r.error;
  EXPECT_EQ(r.config->connection.servers[0].address, "127.0.0.1");
  EXPECT_EQ(r.config->connection.servers[0].transport, TransportKind::Udp);
  EXPECT_EQ(r.config->connection.servers[1].transport, TransportKind::Tcp);
  // Validate returns the fault, so an empty result is the good outcome.
  EXPECT_FALSE(Validate(*r.config));
}

TEST(Options, OverrideTheDefaultServerAndOtherValues) {
  // Each option but the last is followed by its value; --script is a plain switch.
  const char* argv[] = {"naval-client", "--config", "other.toml", "--address", "192.168.1.9", "--port", "9000",
                        "--transport", "tcp", "--frame-rate", "120", "--script"};
  auto parsed = ParseOptions(std::size(argv), argv, "default.toml");
  // ParseOptions gives either the options or an int, the exit code to leave with.
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& options = std::get<Options>(parsed);
  EXPECT_EQ(options.configPath, "other.toml");
  EXPECT_TRUE(options.script);

  Config config = *ParseConfig(kGood, "client.toml", "/x").config;
  ApplyOverrides(options, config);
  EXPECT_EQ(config.connection.servers[0].address, "192.168.1.9");
  EXPECT_EQ(config.connection.servers[0].port, 9000);
  EXPECT_EQ(config.connection.servers[0].transport, TransportKind::Tcp);
  // The server options touch only the default entry; the alternate one keeps what the file says.
  EXPECT_EQ(config.connection.servers[1].address, "10.0.0.2");
  EXPECT_EQ(config.targetFrameRate, 120);
}

TEST(Options, BadValuesAreRefused) {
  struct Case {
    std::vector<const char*> args;
  };
  const Case cases[] = {{{"--port", "0"}}, {{"--port", "x"}}, {{"--transport", "quic"}}, {{"--frame-rate", "0"}},
                        {{"--no-such-option"}}};
  for (const Case& c : cases) {
    std::vector<const char*> argv{"naval-client"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    auto parsed = ParseOptions(static_cast<int>(argv.size()), argv.data(), "default.toml");
    // Both captures end before the first ASSERT, which may leave the test and would otherwise
    // leave the streams redirected for the tests after it.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<int>(parsed)) << c.args[0];
    // A refusal must give a nonzero code, so that a calling script can tell it from a normal end.
    EXPECT_NE(std::get<int>(parsed), 0) << c.args[0];
    EXPECT_EQ(out, "") << c.args[0];
    // Counting newlines shows both that there is a message and that it is just one line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
  }
}

TEST(Options, ValidateCatchesWhatOverridesBreak) {
  Config config = *ParseConfig(kGood, "client.toml", "/x").config;
  config.connection.servers[0].address = config.connection.servers[1].address;
  EXPECT_TRUE(Validate(config));
}

// An empty path once made the path library throw out of the program.
TEST(Options, AnEmptySettingsPathIsRefusedNotThrown) {
  const char* argv[] = {"naval-client", "--settings", ""};
  auto parsed = ParseOptions(3, argv, "default.toml");
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  Config config = *ParseConfig(kGood, "client.toml", "/x").config;
  // The empty path has to come through the overrides still empty: resolved against a folder it
  // would turn into that folder, and Validate could not see the fault.
  ApplyOverrides(std::get<Options>(parsed), config);
  EXPECT_EQ(Validate(config), "the settings path must not be empty");
}

}  // namespace
}  // namespace app
