/*
 * Translates key codes to names and back through one table built from ENGINE_KEY_CODES. A code
 * without a name becomes its decimal number, which ParseKeyCode does not read back.
 */
#include "engine/key_codes.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct KeyName {
  KeyCode code;
  std::string_view name;
};

constexpr std::array kKeyNames = {
#define ENGINE_KEY_CODE_ROW(name, number) KeyName{KeyCode::name, #name},
    ENGINE_KEY_CODES(ENGINE_KEY_CODE_ROW)
#undef ENGINE_KEY_CODE_ROW
};

// KeyCodeName uses a binary search, which gives right answers only while the rows are in code
// order.
static_assert(std::is_sorted(kKeyNames.begin(), kKeyNames.end(),
                             [](const KeyName& a, const KeyName& b) { return a.code < b.code; }));

}  // namespace

std::string KeyCodeName(KeyCode code) {
  auto it = std::lower_bound(kKeyNames.begin(), kKeyNames.end(), code,
                             [](const KeyName& k, KeyCode c) { return k.code < c; });
  // lower_bound stops at the first code not below the wanted one, so an unnamed code can land on
  // the next key.
  if (it != kKeyNames.end() && it->code == code) return std::string(it->name);
  return std::to_string(static_cast<int32_t>(code));
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (const KeyName& k : kKeyNames) {
    if (k.name == name) return k.code;
  }
  return std::nullopt;
}

}  // namespace engine
