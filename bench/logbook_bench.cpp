// One logbook event on a settings file in the temporary folder: the forty
// lines shifted in one batch, beside the same forty writes each committed
// and synced on its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/logbook_store.h"
#include "engine/settings_store.h"

namespace {

namespace fs = std::filesystem;

class TempStore {
 public:
  // mkdtemp writes the folder's real name over the six X's in place, so the pattern has to be a
  // writable string.
  TempStore() {
    std::string pattern = (fs::temp_directory_path() / "logbook-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_ = engine::SettingsStore::Open((dir_ / "settings.db").string());
  }
  ~TempStore() {
    // The store goes first, so that the folder is not deleted under a live store.
    store_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // Null when the settings file could not be opened; both benchmarks test for this before they
  // start timing.
  engine::SettingsStore* get() { return store_ ? &*store_ : nullptr; }

 private:
  fs::path dir_;
  std::optional<engine::SettingsStore> store_;
};

const std::string kLine = game::LogbookLine("Sunk a system ship and took 1.250 gold");

void BM_LogbookEventInOneBatch(benchmark::State& state) {
  TempStore temp;
  engine::SettingsStore* store = temp.get();
  if (!store) return state.SkipWithError("no settings file");
  for (auto _ : state) game::PushLogbookLine(*store, kLine);
}
BENCHMARK(BM_LogbookEventInOneBatch)->Unit(benchmark::kMillisecond);

void BM_LogbookEventWriteByWrite(benchmark::State& state) {
  TempStore temp;
  engine::SettingsStore* store = temp.get();
  if (!store) return state.SkipWithError("no settings file");
  for (auto _ : state) {
    for (int k = game::kLogbookLines - 1; k >= 1; --k) {
      store->SetString(game::LogbookKey(k), store->GetString(game::LogbookKey(k - 1)));
    }
    store->SetString(game::LogbookKey(0), kLine);
  }
}
BENCHMARK(BM_LogbookEventWriteByWrite)->Unit(benchmark::kMillisecond);

}  // namespace
