#pragma once
// The four saved logins of the login screen, kept in the device's settings
// store: slot k's user name under "oyuncuadi<k>" (empty: the slot is empty),
// its password sealed under "oyuncusifresi<k>", and the slot of the last
// successful sign-in under "oyuncununsectigikayit".
#include <optional>
#include <string>
#include <string_view>

#include "account/password_seal.h"
#include "engine/settings_store.h"

namespace game {

class SavedLogins {
 public:
  static constexpr int kSlotCount = 4;
  static constexpr std::string_view kChosenSlotKey = "oyuncununsectigikayit";

  SavedLogins(engine::SettingsStore& store, const PasswordSeal& seal) : store_(store), seal_(seal) {}

  static std::string UserNameKey(int slot);
  static std::string PasswordKey(int slot);

  // "" for an empty slot or a slot number outside 0 to 3.
  std::string UserName(int slot) const;
  // "" when the slot holds none; also "" (with a warning) when the stored
  // value does not open, so that the form is left for the user to fill.
  std::string Password(int slot) const;
  int ChosenSlot() const { return store_.GetInt(kChosenSlotKey, 0); }

  // Puts the login into the first slot, from 0, that is empty or already
  // holds this user name, and makes it the chosen slot. When all four slots
  // hold other names nothing is saved. Returns the slot used.
  std::optional<int> Save(std::string_view userName, std::string_view password);
  // Empties the slot and moves the later slots up by one; the chosen slot
  // stays as it is.
  void Delete(int slot);

 private:
  static bool IsSlot(int slot) { return slot >= 0 && slot < kSlotCount; }
  void Empty(int slot);

  engine::SettingsStore& store_;
  const PasswordSeal& seal_;
};

// The seal of this installation's saved passwords. The program installs the
// one of its key file at start; until then a key for this run stands in. The
// caller keeps an installed seal alive while it is installed.
const PasswordSeal& SavedLoginSeal();
void UseSavedLoginSeal(const PasswordSeal* seal);

}  // namespace game
