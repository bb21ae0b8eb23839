#include "core/logbook_store.h"

#include "engine/date_time_text.h"

namespace game {

std::string LogbookKey(int line) { return "seyirdefter" + std::to_string(line); }

std::string LogbookLine(std::string_view event) {
  return "<color=yellow>[" + engine::LocalDateTimeText() + "]</color>  " + std::string(event);
}

// One batch: a single sync for the forty lines, and a crash part-way
// leaves the list as it was instead of half shifted.
void PushLogbookLine(engine::SettingsStore& store, std::string_view line) {
  store.Batch([&] {
    for (int k = kLogbookLines - 1; k >= 1; --k) {
      store.SetString(LogbookKey(k), store.GetString(LogbookKey(k - 1)));
    }
    store.SetString(LogbookKey(0), line);
  });
}

}  // namespace game
