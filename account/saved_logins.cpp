/*
 * Keeps up to four user names with sealed passwords in the settings store. Names are stored
 * readable and decide which slot a login takes; passwords go through the seal in Save and
 * Password, while Delete moves them still sealed. A password comes back only under the seal it was
 * saved with, which callers can get from SavedLoginSeal.
 */
#include "account/saved_logins.h"

#include "engine/log.h"

namespace game {
namespace {

const PasswordSeal* installedSeal = nullptr;

}  // namespace

const PasswordSeal& SavedLoginSeal() {
  // Built once, on the first call, so what it seals can be opened again for the rest of the run.
  // Passing null to UseSavedLoginSeal brings it back into use.
  static const PasswordSeal standIn = PasswordSeal::Ephemeral();
  return installedSeal ? *installedSeal : standIn;
}

void UseSavedLoginSeal(const PasswordSeal* seal) { installedSeal = seal; }

std::string SavedLogins::UserNameKey(int slot) { return "oyuncuadi" + std::to_string(slot); }

std::string SavedLogins::PasswordKey(int slot) { return "oyuncusifresi" + std::to_string(slot); }

std::string SavedLogins::UserName(int slot) const {
  return IsSlot(slot) ? store_.GetString(UserNameKey(slot)) : std::string();
}

std::string SavedLogins::Password(int slot) const {
  if (!IsSlot(slot)) return "";
  std::optional<std::string> password = seal_.Open(store_.GetString(PasswordKey(slot)));
  if (!password) {
    engine::Log::Warning("saved logins: the password of slot " + std::to_string(slot) +
                         " cannot be read back; it has to be typed again");
    return "";
  }
  return *password;
}

std::optional<int> SavedLogins::Save(std::string_view userName, std::string_view password) {
  int slot = 0;
  for (; slot < kSlotCount; ++slot) {
    const std::string held = UserName(slot);
    if (held.empty() || held == userName) break;
  }
  if (slot == kSlotCount) return std::nullopt;
  store_.SetString(UserNameKey(slot), userName);
  store_.SetString(PasswordKey(slot), seal_.Seal(password));
  store_.SetInt(kChosenSlotKey, slot);
  return slot;
}

void SavedLogins::Delete(int slot) {
  if (!IsSlot(slot)) {
    engine::Log::Warning("saved logins: no slot " + std::to_string(slot) + " to delete");
    return;
  }
  Empty(slot);
  // The sealed passwords move as stored: they open under the same key
  // wherever they sit.
  for (int i = slot; i < kSlotCount - 1; ++i) {
    // Each step fills slot i from i + 1 and empties the source: deleting slot 1 of a, b, c, d
    // gives a, c, -, d and then a, c, d, -. The last i is 2, so i + 1 stays in range.
    store_.SetString(UserNameKey(i), store_.GetString(UserNameKey(i + 1)));
    store_.SetString(PasswordKey(i), store_.GetString(PasswordKey(i + 1)));
    Empty(i + 1);
  }
}

void SavedLogins::Empty(int slot) {
  store_.SetString(UserNameKey(slot), "");
  store_.SetString(PasswordKey(slot), "");
}

}  // namespace game
