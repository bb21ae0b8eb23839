#include <exception>
#include <iostream>
#include <variant>

#include "app/config.h"
#include "app/options.h"
#include "app/program.h"

namespace {

int Run(int argc, char** argv) {
  auto parsed = app::ParseOptions(argc, argv, NAVAL_DEFAULT_CONFIG);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const app::Options& options = std::get<app::Options>(parsed);

  app::ConfigResult loaded = app::LoadConfig(options.configPath);
  if (!loaded.config) {
    std::cerr << "naval-client: " << loaded.error << '\n';
    return 2;
  }
  app::Config config = std::move(*loaded.config);
  app::ApplyOverrides(options, config);
  if (auto error = app::Validate(config)) {
    std::cerr << "naval-client: " << *error << '\n';
    return 2;
  }
  return app::RunClient(config, {.script = options.script});
}

}  // namespace

// No value from the command line or the config may end the program other
// than with one line and a failure status.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "naval-client: " << e.what() << '\n';
    return 1;
  }
}
