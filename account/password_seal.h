#pragma once
// Saved passwords never reach the settings store in clear text. Each is
// sealed with authenticated encryption under a random key of this
// installation, kept in a file of its own beside the settings database and
// readable by the user only. A sealed value that was altered, or was sealed
// under another key, does not open.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PasswordSeal {
 public:
  static constexpr std::size_t kKeyBytes = 32;
  using Key = std::array<std::uint8_t, kKeyBytes>;

  // The key file that belongs to a settings database.
  static std::string KeyPathFor(const std::string& settingsPath) { return settingsPath + ".key"; }
  // Reads the key file, or creates it (mode 0600) with a fresh random key.
  // A key file of the wrong size is replaced; one that cannot be read or
  // written leaves a key for this run only (logged), so saved passwords then
  // have to be typed again next time.
  static PasswordSeal ForKeyFile(const std::string& keyPath);
  // A fresh random key that lives in memory only (in-memory settings, tests).
  static PasswordSeal Ephemeral();
  static PasswordSeal WithKey(const Key& key) { return PasswordSeal(key); }

  PasswordSeal(const PasswordSeal&) = default;
  PasswordSeal& operator=(const PasswordSeal&) = default;
  ~PasswordSeal();

  // Text for the settings store; the empty password stays empty.
  std::string Seal(std::string_view password) const;
  // The password, or nothing when the value does not open under this key.
  // The empty value opens as the empty password.
  std::optional<std::string> Open(std::string_view sealed) const;

 private:
  explicit PasswordSeal(const Key& key) : key_(key) {}
  Key key_;
};

}  // namespace game
