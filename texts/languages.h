#pragma once
// The languages of the text table, shared by the build-time generator and the
// game: the row of a language is its LanguageIndex, the value of the setting
// "dil" and the option index of the language drop-downs.
#include <array>
#include <optional>
#include <string_view>

namespace game {

inline constexpr int kLanguageCount = 12;
inline constexpr int kTextIdCount = 680;

// Also the names of the data files under texts/tables/ (code + ".txt").
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "en", "tr", "it", "es", "pt-BR", "pl", "ro", "fr", "de", "ru", "ar", "hu"};

// English and Turkish hold every TextId; the other rows stop before the six
// trailing TextIds, which no screen asks for.
constexpr int LastTextId(int row) { return row < 2 ? kTextIdCount - 1 : 673; }

constexpr std::optional<int> LanguageIndexOf(std::string_view code) {
  for (int row = 0; row < kLanguageCount; ++row) {
    if (kLanguageCodes[row] == code) return row;
  }
  return std::nullopt;
}

}  // namespace game
