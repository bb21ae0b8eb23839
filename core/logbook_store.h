#pragma once
// The logbook's persistent lines: "seyirdefter0" holds the newest event,
// "seyirdefter39" the oldest; a missing key reads as the empty text.
#include <string>
#include <string_view>

#include "engine/settings_store.h"

namespace game {

inline constexpr int kLogbookLines = 40;

std::string LogbookKey(int line);
// "<color=yellow>[" + the local date and time + "]</color>  " + the event.
std::string LogbookLine(std::string_view event);
// Shifts every stored line one place older, dropping the oldest, and stores
// `line` as the newest.
void PushLogbookLine(engine::SettingsStore& store, std::string_view line);

}  // namespace game
