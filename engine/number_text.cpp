/*
 * Writes numbers as text through std::to_chars, which ignores the locale. ShortestText asks for
 * scientific form, takes it apart into sign, digits and exponent, and lays these out again;
 * ToFixedText leaves the layout to to_chars. Both first let SpecialText handle NaN and the
 * infinities, which have no digits to lay out.
 */
#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

template <class Int>
std::string WholeText(Int value) {
  // The longest value, the lowest int64_t, takes 20 characters with its sign.
  std::array<char, 24> buf;
  auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
  return std::string(buf.data(), end);
}

template <class Float>
std::optional<std::string> SpecialText(Float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// Lays out the shortest round-trip digits: plain while the point stands
// within max(digits, minDigits) places and no more than three zeros follow
// it, otherwise as d.dddE+XX.
template <class Float>
std::string ShortestText(Float value, int minDigits) {
  if (auto special = SpecialText(value)) return *special;
  std::array<char, 64> buf;
  auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific).ptr;
  std::string_view s(buf.data(), static_cast<size_t>(end - buf.data()));
  std::string out;
  if (s[0] == '-') {
    out += '-';
    s.remove_prefix(1);
  }
  size_t e = s.find('e');
  int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  std::string digits(s.substr(0, e));
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());

  // point counts the digits before the decimal point: 123.456 arrives as 1.23456e+02, giving count
  // 6 and point 3.
  int count = static_cast<int>(digits.size()), point = exponent + 1;
  // For float, 1e7 has count 1 and point 8, above 7, so it becomes 1E+07; 16777216 has count 8 and
  // point 8 and stays plain. 0.0001 has point -3 and stays plain, 0.00001 has -4 and does not.
  if (point > std::max(count, minDigits) || point < -3) {
    out += digits[0];
    if (count > 1) out.append(".").append(digits, 1);
    out += exponent < 0 ? "E-" : "E+";
    std::string magnitude = std::to_string(std::abs(exponent));
    // A one-digit exponent gets a zero in front, as in E+07.
    out += (magnitude.size() < 2 ? "0" : "") + magnitude;
  } else if (point <= 0) {
    out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (count <= point) {
    out += digits + std::string(static_cast<size_t>(point - count), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  return out;
}

}  // namespace

std::string ToText(int32_t value) { return WholeText(value); }
std::string ToText(int64_t value) { return WholeText(value); }
std::string ToText(float value) { return ShortestText(value, 7); }
std::string ToText(double value) { return ShortestText(value, 15); }

std::string ToFixedText(double value, int decimals) {
  if (auto special = SpecialText(value)) return *special;
  decimals = std::clamp(decimals, 0, 99);
  // Room for the 309 integer digits of the largest double, sign, point and decimals.
  std::array<char, 420> buf;
  auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals).ptr;
  return std::string(buf.data(), end);
}

}  // namespace engine
