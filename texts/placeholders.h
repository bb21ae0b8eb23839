#pragma once
// The placeholder tokens that the code showing a text fills in with a value,
// and the one helper that fills them.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace game {

struct PlaceholderToken {
  std::string_view token;
  std::span<const int> textIds;  // the TextIds whose texts carry it
};

// Every token with the TextIds that carry it, in every language.
std::span<const PlaceholderToken> PlaceholderTokens();

bool CarriesPlaceholder(int textId, std::string_view token);

struct PlaceholderValue {
  std::string_view token;
  std::string_view value;
};

// A copy of `text`, the text of `textId` in any language, with every exact,
// case-sensitive occurrence of each token replaced by its value. A token
// counts only at the TextIds that carry it ("+0" in "+0.5 SPEED" stays), and
// an inserted value is never searched again, so a player named "(1000)"
// keeps the name.
std::string FillPlaceholders(int textId, std::string_view text,
                             std::initializer_list<PlaceholderValue> values);

// The text of `textId` with its "(Pelvaro)" made `name` in bold: how the
// reward and sinking lines name a ship.
std::string WithBoldName(int textId, std::string_view text, std::string_view name);

}  // namespace game
