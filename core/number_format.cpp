/*
 * Groups text in threes by UTF-16 length, without parsing it as a number.
 */
#include "core/number_format.h"

#include "engine/strings.h"

namespace game {
namespace {

std::string GroupInThrees(std::string_view text) {
  const size_t length = engine::Utf16Length(text);
  if (length < 4) return std::string(text);
  // Length 7 starts with one character, length 6 with three; a first group of 0 would put a dot in
  // front.
  const size_t first = length % 3 == 0 ? 3 : length % 3;
  std::string dotted = engine::Utf16Substring(text, 0, first);
  for (size_t at = first; at < length; at += 3) {
    dotted += '.';
    dotted += engine::Utf16Substring(text, at, 3);
  }
  return dotted;
}

}  // namespace

std::string GelenSayiyiNoktaliYapDondur(std::optional<std::string_view> numberStr) {
  if (!numberStr) return " ";
  // The sign is cut off before counting, or "-123" would become "-.123".
  if (numberStr->starts_with('-')) return std::string("-").append(GroupInThrees(numberStr->substr(1)));
  return GroupInThrees(*numberStr);
}

}  // namespace game
