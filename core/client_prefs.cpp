/*
 * Holds one process-wide pointer to the store in use. Scoped installers save and restore it, so
 * they must end in reverse order; while it is null, an in-memory store created on first use serves
 * instead.
 */
#include "core/client_prefs.h"

namespace game {
namespace {

engine::SettingsStore* installed = nullptr;

engine::SettingsStore& StandIn() {
  static engine::SettingsStore store = engine::SettingsStore::InMemory();
  return store;
}

}  // namespace

engine::SettingsStore& ClientPrefs() { return installed ? *installed : StandIn(); }

void UseClientPrefs(engine::SettingsStore* store) { installed = store; }

ScopedClientPrefs::ScopedClientPrefs(engine::SettingsStore& store) : previous_(installed) {
  installed = &store;
}

ScopedClientPrefs::~ScopedClientPrefs() { installed = previous_; }

}  // namespace game
