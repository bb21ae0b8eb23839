/*
 * Applies the frame rate, quality and full-screen choices to the engine and stores the first two.
 * Start sets the rate from the store once and opens the handlers by setting girildi; before that
 * they return at once unless OnEnable has set it. A choice that is not offered is logged and
 * changes neither the engine nor the store.
 */
#include "settings/settings_menu.h"

#include <string>

#include "core/client_prefs.h"
#include "settings/options.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/settings_store.h"

namespace game {
namespace {

// Before any choice has been stored the menu aims at 60 frames per second.
constexpr int kFrameRateWithoutChoice = 60;

void ApplyFrameRateChoice(int choice) {
  if (auto rate = FrameRateForChoice(choice)) {
    engine::Application::Settings().targetFrameRate = *rate;
  } else {
    engine::Log::Warning("frame-rate choice " + engine::ToText(choice) + " is not offered; the rate stays");
  }
}

}  // namespace

void SettingsMenu::Start() {
  if (yazildi) return;
  engine::SettingsStore& store = ClientPrefs();
  if (!store.HasKey(option::fpsayarikacta.key)) {
    engine::Application::Settings().targetFrameRate = kFrameRateWithoutChoice;
  } else {
    // The fallback -1 is no valid choice, so it ends in the warning and leaves the rate alone. A
    // stored 3 gives 75.
    ApplyFrameRateChoice(store.GetInt(option::fpsayarikacta.key, -1));
  }
  yazildi = true;
  girildi = true;
}

void SettingsMenu::SetFps(int i) {
  if (!girildi) return;
  if (!FrameRateForChoice(i)) {
    // Stored, it would only be repaired at the next start.
    ApplyFrameRateChoice(i);
    return;
  }
  ApplyFrameRateChoice(i);
  ClientPrefs().SetInt(option::fpsayarikacta.key, i);
}

void SettingsMenu::Setquality(int i) {
  if (!girildi) return;
  // Both ends are allowed levels.
  if (i < option::grafikkalitesi.min || i > option::grafikkalitesi.max) {
    engine::Log::Warning("quality level " + engine::ToText(i) + " is not offered");
    return;
  }
  engine::Application::Settings().qualityLevel = i;
  ClientPrefs().SetInt(option::grafikkalitesi.key, i);
}

void SettingsMenu::SetFullScreen(bool b) {
  if (!girildi) return;
  // Applies to the running game only; nothing is stored.
  engine::Application::Settings().fullScreen = b;
}

}  // namespace game
