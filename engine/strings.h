#pragma once
// Text is UTF-8 throughout. Where the game counts characters (lengths,
// positions, cuts) it counts UTF-16 code units, so these helpers do too.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr size_t kToEnd = static_cast<size_t>(-1);

// Invalid UTF-8 counts as one U+FFFD per bad sequence, here and below.
size_t Utf16Length(std::string_view text);
// The code unit at index; nothing past the end.
std::optional<char16_t> Utf16At(std::string_view text, size_t index);
// Up to length code units from start; a start past the end gives "". A cut
// through a surrogate pair leaves U+FFFD for the lone half.
std::string Utf16Substring(std::string_view text, size_t start, size_t length = kToEnd);
// The last count code units, or all of the text when it is shorter.
std::string Utf16Right(std::string_view text, size_t count);
// Code-unit index of the first needle at or after from; -1 when there is none.
int Utf16IndexOf(std::string_view text, std::string_view needle, size_t from = 0);

// Every piece between separators, empty pieces kept: "a,,b" gives "a", "",
// "b". An empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Casing by the rules of a language (a locale such as "tr", "tr_TR" or
// "tr-TR"; "" for the language-neutral rules). Under "tr", "I" lowers to
// dotless "ı" and "i" uppers to dotted "İ".
std::string ToLower(std::string_view text, std::string_view locale);
std::string ToUpper(std::string_view text, std::string_view locale);

}  // namespace engine
