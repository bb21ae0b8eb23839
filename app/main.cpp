#include <iostream>
#include <variant>

#include "app/config.h"
#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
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
