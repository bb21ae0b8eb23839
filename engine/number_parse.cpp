/*
 * Turns text into numbers without consulting the locale, giving nullopt for text of the wrong
 * form. Whole numbers go through ParseWhole, which handles the sign itself and checks the
 * magnitude against the type's range. Decimals pass through Normalise first, since std::from_chars
 * takes neither a leading "+" nor group separators, and ParseDecimal then converts the rewritten
 * text.
 */
#include <charconv>
#include <limits>
#include <type_traits>

#include "engine/number_text.h"

namespace engine {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
  return t;
}

template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  // The magnitude is read unsigned, which refuses a second sign.
  using U = std::make_unsigned_t<Int>;
  U magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The end check refuses trailing text, as in "12a" or "1.0", where from_chars stops early
  // without an error.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  constexpr U kMax = static_cast<U>(std::numeric_limits<Int>::max());
  if (!negative) return magnitude <= kMax ? std::optional<Int>(static_cast<Int>(magnitude)) : std::nullopt;
  if (magnitude > kMax + 1) return std::nullopt;
  // The lowest value has a magnitude one above the maximum, 2147483648 for int32_t; it is returned
  // by name because negating it as an Int would overflow.
  return magnitude == kMax + 1 ? std::numeric_limits<Int>::min() : static_cast<Int>(-static_cast<Int>(magnitude));
}

// Checks the text's form and rewrites it without blanks, "+" and group
// separators; exponent10 is roughly where the leading digit stands, so that
// a value out of range can be told as too large or too small.
std::optional<std::string> Normalise(std::string_view text, long& exponent10) {
  text = TrimBlanks(text);
  std::string out;
  size_t i = 0, n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  bool digits = false, leading = true;
  long place = 0;
  for (; i < n && (IsDigit(text[i]) || (text[i] == ',' && digits)); ++i) {
    // A comma after the first digit is dropped and group sizes are not checked, so "1,5" reads as
    // 15.
    if (text[i] == ',') continue;
    digits = true;
    leading = leading && text[i] == '0';
    if (!leading) ++place;
    out += text[i];
  }
  if (i < n && text[i] == '.') {
    out += text[i++];
    for (; i < n && IsDigit(text[i]); ++i) {
      digits = true;
      // Zeros after the point count down until the first other digit: 0.0015 ends with place -2,
      // while 1500 ends with 4.
      if (leading && text[i] == '0') --place;
      leading = leading && text[i] == '0';
      out += text[i];
    }
  }
  if (!digits) return std::nullopt;
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool negativeExponent = j < n && text[j] == '-';
    if (j < n && (text[j] == '-' || text[j] == '+')) ++j;
    if (j >= n || !IsDigit(text[j])) return std::nullopt;
    out += 'e';
    if (negativeExponent) out += '-';
    for (; j < n && IsDigit(text[j]); ++j) {
      out += text[j];
      // The sum stops growing at 999999 at most, so a long exponent cannot overflow it; the text
      // keeps all its digits.
      if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
    }
    if (negativeExponent) exponent = -exponent;
    i = j;
  }
  if (i != n) return std::nullopt;
  exponent10 = place + exponent;
  return out;
}

template <class Float>
std::optional<Float> ParseDecimal(std::string_view text) {
  long exponent10 = 0;
  auto clean = Normalise(text, exponent10);
  if (!clean) return std::nullopt;
  Float value = 0;
  auto [end, ec] = std::from_chars(clean->data(), clean->data() + clean->size(), value);
  // from_chars leaves value untouched when out of range, so exponent10 tells the direction: for
  // float, "1e40" gives 1 + 40 and infinity, "1e-50" gives 1 - 50 and zero.
  if (ec == std::errc::result_out_of_range) {
    bool negative = (*clean)[0] == '-';
    value = exponent10 > 0 ? std::numeric_limits<Float>::infinity() : Float(0);
    return negative ? -value : value;
  }
  if (ec != std::errc{} || end != clean->data() + clean->size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseDecimal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseDecimal<double>(text); }

}  // namespace engine
