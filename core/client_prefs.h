#pragma once
// The device's settings store as the game reads and writes it: options, key
// bindings, language, logbook and saved logins. The program installs its
// file store at start; until a store is installed an in-memory one stands
// in, so that nothing the game does before then can fail.
#include "engine/settings_store.h"

namespace game {

engine::SettingsStore& ClientPrefs();

// Makes `store` the one the game uses; null goes back to the in-memory
// stand-in. The caller keeps the store alive while it is installed.
void UseClientPrefs(engine::SettingsStore* store);

// Installs a store for the lifetime of this object, then restores the one
// that was installed before.
class ScopedClientPrefs {
 public:
  explicit ScopedClientPrefs(engine::SettingsStore& store);
  ~ScopedClientPrefs();
  ScopedClientPrefs(const ScopedClientPrefs&) = delete;
  ScopedClientPrefs& operator=(const ScopedClientPrefs&) = delete;

 private:
  engine::SettingsStore* previous_;
};

}  // namespace game
