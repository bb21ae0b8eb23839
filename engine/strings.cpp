/*
 * Answers questions about UTF-8 text in UTF-16 code units by converting the whole text on each
 * call, then turning any cut piece back to UTF-8. Split alone works on the raw bytes.
 */
#include "engine/strings.h"

#include "engine/unicode_text.h"

namespace engine {

size_t Utf16Length(std::string_view text) { return static_cast<size_t>(ToUnicode(text).length()); }

std::optional<char16_t> Utf16At(std::string_view text, size_t index) {
  icu::UnicodeString u = ToUnicode(text);
  if (index >= static_cast<size_t>(u.length())) return std::nullopt;
  return u.charAt(static_cast<int32_t>(index));
}

std::string Utf16Substring(std::string_view text, size_t start, size_t length) {
  icu::UnicodeString u = ToUnicode(text);
  size_t size = static_cast<size_t>(u.length());
  if (start >= size) return "";
  // Compares with size - start instead of adding start and length, which would overflow for
  // kToEnd. "abc" from 1 with length 100 gives 2.
  size_t count = length < size - start ? length : size - start;
  return ToUtf8(u.tempSubString(static_cast<int32_t>(start), static_cast<int32_t>(count)));
}

std::string Utf16Right(std::string_view text, size_t count) {
  size_t size = Utf16Length(text);
  // Returning early keeps size - count from wrapping below zero.
  return count >= size ? std::string(text) : Utf16Substring(text, size - count);
}

int Utf16IndexOf(std::string_view text, std::string_view needle, size_t from) {
  icu::UnicodeString u = ToUnicode(text);
  if (from > static_cast<size_t>(u.length())) return -1;
  if (needle.empty()) return static_cast<int>(from);
  return u.indexOf(ToUnicode(needle), static_cast<int32_t>(from));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  // An empty separator would be found at begin forever, without moving on.
  if (separator.empty()) return {std::string(text)};
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (size_t at; (at = text.find(separator, begin)) != std::string_view::npos; begin = at + separator.size())
    pieces.emplace_back(text.substr(begin, at - begin));
  pieces.emplace_back(text.substr(begin));
  return pieces;
}

}  // namespace engine
