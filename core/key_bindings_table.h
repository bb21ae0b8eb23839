#pragma once
// The twenty rebindable keys: their slot numbers on the key pad, the keys
// they are stored under, their default key names and codes; the key pad's
// buttons; and the rule that writes a key's label.
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kBindingCount = 20;

struct BindingSpec {
  int slot;  // `istenentusid` of the key pad
  std::string_view storedKey;
  std::string_view defaultName;
  int defaultCode;
};

// By slot. Codes are the engine's key-code numbers.
inline constexpr std::array<BindingSpec, kBindingCount> kBindings = {{
    {0, "hareketWkeykodu", "W", 119},
    {1, "hareketSkeykodu", "S", 115},
    {2, "hareketAkeykodu", "A", 97},
    {3, "hareketDkeykodu", "D", 100},
    {4, "gemiyekilitlenkeykod", "Space", 32},
    {5, "haritaatlakeykod", "V", 118},
    {6, "saldirkeykod", "Q", 113},
    {7, "saldiridurdurkeykod", "E", 101},
    {8, "hotbarkeykod1", "Alpha1", 49},
    {9, "hotbarkeykod2", "Alpha2", 50},
    {10, "hotbarkeykod3", "Alpha3", 51},
    {11, "hotbarkeykod4", "Alpha4", 52},
    {12, "hotbarkeykod5", "Alpha5", 53},
    {13, "hotbarkeykod6", "Alpha6", 54},
    {14, "hotbarkeykod7", "Alpha7", 55},
    {15, "hotbarkeykod8", "Alpha8", 56},
    {16, "hotbarkeykod9", "Alpha9", 57},
    {17, "hotbarkeykod0", "Alpha0", 48},
    {18, "stacktusukeykod", "LeftControl", 306},
    {19, "tamirkeykod", "R", 114},
}};

// The order in which the stored bindings are loaded.
inline constexpr std::array<int, kBindingCount> kLoadOrder = {6, 7, 4, 5, 18, 19, 0, 1, 2, 3,
                                                              17, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The slot of hotbar key k (0 to 9).
constexpr int HotbarSlot(int k) { return k == 0 ? 17 : 7 + k; }

inline constexpr int kHotbarKeyCount = 10;
inline constexpr std::string_view kHotbarActionKey = "hotbarneyapacakkeykod";
// Hotbar action ids that a slot may hold; 0 is nothing.
inline constexpr int kHotbarActionMax = 17;

// The key code of a key-pad button; unknown ids give digit 0.
int PadKeyCode(int padId);

// A key's label: its name, except that a name of exactly 6 or 7 characters
// shows only its last character ("Alpha1" shows "1").
std::string KeyLabel(std::string_view keyName);

}  // namespace game
