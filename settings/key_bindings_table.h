#pragma once
// The twenty rebindable keys: their slot numbers on the key pad, the keys
// they are stored under and their defaults; the key pad's buttons; the rule
// that writes a key's label; and reading a binding back from the store.
#include <array>
#include <string>
#include <string_view>

#include "engine/key_codes.h"

namespace engine {
class SettingsStore;
}

namespace game {

inline constexpr int kBindingCount = 20;

struct BindingEntry {
  int slot;  // `istenentusid` of the key pad
  std::string_view storedKey;
  engine::KeyCode defaultKey;
};

// By slot.
inline constexpr std::array<BindingEntry, kBindingCount> kBindings = {{
    {0, "hareketWkeykodu", engine::KeyCode::W},
    {1, "hareketSkeykodu", engine::KeyCode::S},
    {2, "hareketAkeykodu", engine::KeyCode::A},
    {3, "hareketDkeykodu", engine::KeyCode::D},
    {4, "gemiyekilitlenkeykod", engine::KeyCode::Space},
    {5, "haritaatlakeykod", engine::KeyCode::V},
    {6, "saldirkeykod", engine::KeyCode::Q},
    {7, "saldiridurdurkeykod", engine::KeyCode::E},
    {8, "hotbarkeykod1", engine::KeyCode::Alpha1},
    {9, "hotbarkeykod2", engine::KeyCode::Alpha2},
    {10, "hotbarkeykod3", engine::KeyCode::Alpha3},
    {11, "hotbarkeykod4", engine::KeyCode::Alpha4},
    {12, "hotbarkeykod5", engine::KeyCode::Alpha5},
    {13, "hotbarkeykod6", engine::KeyCode::Alpha6},
    {14, "hotbarkeykod7", engine::KeyCode::Alpha7},
    {15, "hotbarkeykod8", engine::KeyCode::Alpha8},
    {16, "hotbarkeykod9", engine::KeyCode::Alpha9},
    {17, "hotbarkeykod0", engine::KeyCode::Alpha0},
    {18, "stacktusukeykod", engine::KeyCode::LeftControl},
    {19, "tamirkeykod", engine::KeyCode::R},
}};

// The order in which the stored bindings are loaded.
inline constexpr std::array<int, kBindingCount> kLoadOrder = {6, 7, 4, 5, 18, 19, 0, 1, 2, 3,
                                                              17, 8, 9, 10, 11, 12, 13, 14, 15, 16};

inline constexpr int kHotbarKeyCount = 10;
// The slot of hotbar key k (0 to 9).
constexpr int HotbarSlot(int k) { return k == 0 ? 17 : 7 + k; }

// The key of a key-pad button; unknown ids give digit 0.
engine::KeyCode PadKeyCode(int padId);

// A key's label: its name, except that a name of exactly 6 or 7 characters
// shows only its last character ("Alpha1" shows "1").
std::string KeyLabel(std::string_view keyName);
std::string KeyLabel(engine::KeyCode key);

// The key stored for a binding. A missing or empty name, or one that names
// no key, gives the default, which is stored in its place.
engine::KeyCode LoadBinding(engine::SettingsStore& store, const BindingEntry& binding);
void StoreBinding(engine::SettingsStore& store, const BindingEntry& binding, engine::KeyCode key);

// The hotbar action stored for hotbar key k: 0 (nothing) to 17. A missing
// or unknown action is stored as 0.
int LoadHotbarAction(engine::SettingsStore& store, int k);

}  // namespace game
