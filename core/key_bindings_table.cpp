#include "core/key_bindings_table.h"

#include "engine/strings.h"

namespace game {
namespace {

// Pad ids 1 to 50 in order.
constexpr std::array<int, 50> kPadKeys = {
    49,  50,  51,  52,  53,  54,  55,  56,  57,                      // digits 1 to 9
    113, 119, 101, 114, 116, 121, 117, 105, 111, 112,                 // Q W E R T Y U I O P
    97,  115, 100, 102, 103, 104, 106, 107, 108,                      // A S D F G H J K L
    122, 120, 99,  118, 98,  110, 109,                                // Z X C V B N M
    32,                                                               // Space
    306, 305, 304, 303,                                               // left/right Control, left/right Shift
    256, 257, 258, 259, 260, 261, 262, 263, 264, 265,                 // keypad 0 to 9
};
constexpr int kDigitZero = 48;

}  // namespace

int PadKeyCode(int padId) {
  if (padId < 1 || padId > static_cast<int>(kPadKeys.size())) return kDigitZero;
  return kPadKeys[static_cast<size_t>(padId - 1)];
}

std::string KeyLabel(std::string_view keyName) {
  size_t length = engine::Utf16Length(keyName);
  if (length == 6 || length == 7) return engine::Utf16Substring(keyName, length - 1);
  return std::string(keyName);
}

}  // namespace game
