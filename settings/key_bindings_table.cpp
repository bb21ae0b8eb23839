/*
 * Translates between key codes, pad buttons, labels and the names kept in the settings store.
 * Bindings are stored by key name; LoadBinding repairs an unusable entry by writing the default
 * back through StoreBinding, so the next load finds a valid name.
 */
#include "settings/key_bindings_table.h"

#include "settings/options.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/settings_store.h"
#include "engine/strings.h"

namespace game {
namespace {

using engine::KeyCode;

// Pad ids 1 to 50 in order.
constexpr std::array<KeyCode, 50> kPadKeys = {
    KeyCode::Alpha1,      KeyCode::Alpha2,       KeyCode::Alpha3,    KeyCode::Alpha4,     KeyCode::Alpha5,
    KeyCode::Alpha6,      KeyCode::Alpha7,       KeyCode::Alpha8,    KeyCode::Alpha9,     KeyCode::Q,
    KeyCode::W,           KeyCode::E,            KeyCode::R,         KeyCode::T,          KeyCode::Y,
    KeyCode::U,           KeyCode::I,            KeyCode::O,         KeyCode::P,          KeyCode::A,
    KeyCode::S,           KeyCode::D,            KeyCode::F,         KeyCode::G,          KeyCode::H,
    KeyCode::J,           KeyCode::K,            KeyCode::L,         KeyCode::Z,          KeyCode::X,
    KeyCode::C,           KeyCode::V,            KeyCode::B,         KeyCode::N,          KeyCode::M,
    KeyCode::Space,       KeyCode::LeftControl,  KeyCode::RightControl, KeyCode::LeftShift, KeyCode::RightShift,
    KeyCode::Keypad0,     KeyCode::Keypad1,      KeyCode::Keypad2,   KeyCode::Keypad3,    KeyCode::Keypad4,
    KeyCode::Keypad5,     KeyCode::Keypad6,      KeyCode::Keypad7,   KeyCode::Keypad8,    KeyCode::Keypad9,
};

// Inclusive: 17 is still accepted, while 18 is read as 0.
constexpr int kHotbarActionMax = 17;

}  // namespace

KeyCode PadKeyCode(int padId) {
  // Ids start at 1 and the array at 0, so id 10 reads entry 9, which is Q. Digit 0 has no entry in
  // the array, so it can only result from an id out of range.
  if (padId < 1 || padId > static_cast<int>(kPadKeys.size())) return KeyCode::Alpha0;
  return kPadKeys[static_cast<size_t>(padId - 1)];
}

std::string KeyLabel(std::string_view keyName) {
  size_t length = engine::Utf16Length(keyName);
  // The rule goes by length alone: "Alpha1" and "Keypad1" both show "1", but "Escape" also shrinks
  // to "e".
  if (length == 6 || length == 7) return engine::Utf16Substring(keyName, length - 1);
  return std::string(keyName);
}

std::string KeyLabel(KeyCode key) { return KeyLabel(engine::KeyCodeName(key)); }

KeyCode LoadBinding(engine::SettingsStore& store, const BindingEntry& binding) {
  std::string name = store.GetString(binding.storedKey);
  // An empty name takes the default silently; only a name that can't be parsed is logged.
  if (!name.empty()) {
    if (auto key = engine::ParseKeyCode(name)) return *key;
    engine::Log::Warning("binding \"" + std::string(binding.storedKey) + "\" held \"" + name +
                         "\", which names no key; back to " + engine::KeyCodeName(binding.defaultKey));
  }
  StoreBinding(store, binding, binding.defaultKey);
  return binding.defaultKey;
}

void StoreBinding(engine::SettingsStore& store, const BindingEntry& binding, KeyCode key) {
  store.SetString(binding.storedKey, engine::KeyCodeName(key));
}

int LoadHotbarAction(engine::SettingsStore& store, int k) {
  // The number is the hotbar key k itself, not its slot: key 0 uses the ending 0, although its
  // slot is 17.
  std::string key = "hotbarneyapacakkeykod" + engine::ToText(k);
  return ReadOption(store, OptionEntry{key, 0, 0, kHotbarActionMax, OptionKind::Choice});
}

}  // namespace game
