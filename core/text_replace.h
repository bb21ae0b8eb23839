#pragma once
#include <string>
#include <string_view>

namespace game {

// Every occurrence of `from` in `text` becomes `to`; what was put in is not
// searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace game
