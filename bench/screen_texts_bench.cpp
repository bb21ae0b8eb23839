// The client's start-up on its real scene, and the language refresh alone:
// every screen text slot, rich-text slot, tooltip item and ranking list, with
// the settings store in a file as on a device.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/client_scene.h"
#include "core/client_prefs.h"
#include "core/game_manager.h"
#include "core/localisation.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

namespace {

class FileStore {
 public:
  FileStore() : path_(std::filesystem::temp_directory_path() / ("naval_bench_" + std::to_string(::getpid()) + ".db")) {
    store_ = engine::SettingsStore::Open(path_.string());
    if (store_) prefs_.emplace(*store_);
  }
  ~FileStore() {
    prefs_.reset();
    store_.reset();
    std::filesystem::remove(path_);
  }
  bool ok() const { return store_.has_value(); }

 private:
  std::filesystem::path path_;
  std::optional<engine::SettingsStore> store_;
  std::optional<game::ScopedClientPrefs> prefs_;
};

// The first frame starts connecting to a server on this machine, which
// need not be there.
void LoadClient(engine::Scene& scene) {
  app::Config config;
  config.connection.servers[0].address = "127.0.0.1";
  config.connection.servers[1].address = "127.0.0.1";
  app::LoadClientScene(scene, config);
}

// Building the scene, every creation step and the first frame with every
// start step, the localisation's tables and first refresh among them.
void BM_ClientStartUp(benchmark::State& state) {
  FileStore store;
  if (!store.ok()) return state.SkipWithError("no settings file");
  const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  for (auto _ : state) {
    engine::ManualClock clock;
    auto scene = std::make_unique<engine::Scene>(clock);
    LoadClient(*scene);
    clock.Advance(1.0 / 60);
    scene->Step(1.0 / 60);
    benchmark::DoNotOptimize(scene->objectCount());
  }
  engine::Log::SetSink(quiet);
}
BENCHMARK(BM_ClientStartUp)->Unit(benchmark::kMillisecond);

void BM_LanguageRefresh(benchmark::State& state) {
  FileStore store;
  if (!store.ok()) return state.SkipWithError("no settings file");
  const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::ManualClock clock;
  engine::Scene scene(clock);
  LoadClient(scene);
  scene.Step(1.0 / 60);
  game::DilSistemi& dil = *game::GameManager::gm->DilSistemiObje;
  const long before = dil.languageReads();
  for (auto _ : state) dil.DiliGuncelle();
  state.counters["setting_reads"] =
      static_cast<double>(dil.languageReads() - before) / static_cast<double>(state.iterations());
  engine::Log::SetSink(quiet);
}
BENCHMARK(BM_LanguageRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
