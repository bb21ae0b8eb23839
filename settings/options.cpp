/*
 * Keeps option values inside their ranges as they are read, and turns stored sizes into scales and
 * positions. ReadOption repairs a bad value and stores the result, so the next read finds a good
 * one.
 */
#include "settings/options.h"

#include <climits>
#include <string>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/settings_store.h"

namespace game {
namespace {

// Below every option's range, so a missing key or one that holds a text
// reads as damaged.
constexpr int kUnreadable = INT_MIN;

constexpr std::array<int, 9> kFrameRates = {30, 40, 60, 75, 90, 120, 144, 180, 240};

int Repaired(const OptionEntry& option, int stored) {
  // An unreadable value must skip the clamp, which would give the minimum: a missing sesseviyesi
  // would become 0, not 80. A stored 150 becomes 100.
  if (option.kind == OptionKind::Slider && stored != kUnreadable) {
    return engine::Mathf::Clamp(stored, option.min, option.max);
  }
  return option.defaultValue;
}

}  // namespace

void WriteDefaultIfMissing(engine::SettingsStore& store, const OptionEntry& option) {
  if (!store.HasKey(option.key)) store.SetInt(option.key, option.defaultValue);
}

int ReadOption(engine::SettingsStore& store, const OptionEntry& option) {
  int stored = store.GetInt(option.key, kUnreadable);
  if (stored >= option.min && stored <= option.max) return stored;
  int repaired = Repaired(option, stored);
  // A missing key is filled in without a warning.
  if (store.HasKey(option.key)) {
    std::string was = stored == kUnreadable ? "a text" : engine::ToText(stored);
    engine::Log::Warning("setting \"" + std::string(option.key) + "\" held " + was + ", outside " +
                         engine::ToText(option.min) + ".." + engine::ToText(option.max) + "; using " +
                         engine::ToText(repaired));
  }
  store.SetInt(option.key, repaired);
  return repaired;
}

bool ReadToggle(engine::SettingsStore& store, const OptionEntry& option) { return ReadOption(store, option) == 1; }

std::optional<int> FrameRateForChoice(int choice) {
  // Choice 3 gives 75 frames per second.
  if (choice < 0 || choice >= static_cast<int>(kFrameRates.size())) return std::nullopt;
  return kFrameRates[static_cast<size_t>(choice)];
}

float SizeFraction(int stored) { return engine::Mathf::Clamp01(static_cast<float>(stored) / 100.0f); }

float ShipScale(int stored) { return engine::Mathf::Lerp(1.0f, 1.3f, SizeFraction(stored)); }

NamePlateLayout NamePlateLayoutFor(int stored) {
  // A stored 50 gives t = 0.5, so scale 1.25 and height 3.5.
  float t = SizeFraction(stored);
  return {engine::Mathf::Lerp(0.5f, 2.0f, t), {0, engine::Mathf::Lerp(-8.0f, 15.0f, t), 0}};
}

MiniMapLayout MiniMapLayoutFor(int stored) {
  float t = SizeFraction(stored);
  // The offset shrinks as the map grows: 50 gives scale 0.75 and offset 45, 100 gives 1 and 0.
  float offset = engine::Mathf::Lerp(90.0f, 0.0f, t);
  return {engine::Mathf::Lerp(0.5f, 1.0f, t), {offset, offset}};
}

// Nothing is clamped here, so the value should already be in range: 0 gives 0.2, 50 gives 0.4 and
// 100 gives 0.6.
float MenuScale(int stored) { return static_cast<float>(stored) * 0.004f + 0.2f; }

}  // namespace game
