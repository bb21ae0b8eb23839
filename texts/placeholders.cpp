/*
 * Replaces placeholder tokens in a text, but only those its TextId is listed for in kTokens.
 * CarriesPlaceholder looks a token up in that table, FillPlaceholders uses it to drop values that
 * do not apply and then scans the text once, and WithBoldName is a shorthand for one token.
 */
#include "texts/placeholders.h"

#include <algorithm>
#include <array>
#include <vector>

namespace game {
namespace {

constexpr int kPelvaro[] = {200, 213, 214, 216, 258, 261, 448, 449};
constexpr int kPlayer[] = {328, 331, 625};
constexpr int kParen1000[] = {328, 330, 625};
constexpr int kParen100[] = {233, 267, 270};
constexpr int kParen50[] = {267};
// 409 to 439 odd: the goals of the sixteen achievements.
constexpr int kCount100[] = {265, 268, 409, 411, 413, 415, 417, 419, 421, 423,
                             425, 427, 429, 431, 433, 435, 437, 439};
constexpr int kPlusZero[] = {521};
constexpr int kOne[] = {354};

constexpr std::array<PlaceholderToken, 8> kTokens = {{
    {"(Pelvaro)", kPelvaro},
    {"(Player)", kPlayer},
    {"(1000)", kParen1000},
    {"(100)", kParen100},
    {"(50)", kParen50},
    {"100", kCount100},
    {"+0", kPlusZero},
    {"1", kOne},
}};

}  // namespace

std::span<const PlaceholderToken> PlaceholderTokens() { return kTokens; }

bool CarriesPlaceholder(int textId, std::string_view token) {
  for (const PlaceholderToken& t : kTokens) {
    // The first row with this token decides, so a token must keep all its TextIds in one row.
    if (t.token == token) return std::ranges::find(t.textIds, textId) != t.textIds.end();
  }
  return false;
}

std::string FillPlaceholders(int textId, std::string_view text,
                             std::initializer_list<PlaceholderValue> values) {
  // Tokens that are not in kTokens drop out here. The ones left are not empty, so each hit below
  // moves i forward and the loop ends.
  std::vector<PlaceholderValue> carried;
  for (const PlaceholderValue& v : values) {
    if (CarriesPlaceholder(textId, v.token)) carried.push_back(v);
  }
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    // When several tokens match at one position, the first in the caller's order wins.
    const auto hit = std::ranges::find_if(
        carried, [&](const PlaceholderValue& v) { return rest.starts_with(v.token); });
    if (hit != carried.end()) {
      out += hit->value;
      // Skips the token in the source text; the value went straight to out, so the scan does not
      // see it.
      i += hit->token.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string WithBoldName(int textId, std::string_view text, std::string_view name) {
  const std::string bold = std::string("<b>").append(name).append("</b>");
  return FillPlaceholders(textId, text, {{"(Pelvaro)", bold}});
}

}  // namespace game
