#pragma once
// Numbers read from and written to text as the game does, with "." as the
// decimal point whatever the device's language.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A whole number: blanks (space, tab, line breaks) around it and one leading
// "+" or "-" are allowed; nothing else, no group separators. Nothing when the
// text is not such a number or does not fit.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);

// A decimal number: blanks around it, a leading sign, digits with ","
// separating groups before the point, "." and a fraction, an exponent ("e"
// or "E", optional sign, digits). Rounded to the nearest value; too large a
// value gives infinity.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Plain decimal text.
std::string ToText(int32_t value);
std::string ToText(int64_t value);
// The shortest text that reads back as the same value, with an exponent only
// for very large or very small values (1E+08, 1E-05); "NaN", "Infinity".
std::string ToText(float value);
std::string ToText(double value);
// Fixed decimals, as the formats "F0", "F1", "F2" write them: the exact
// binary value rounded to that many decimals, a tie to the even digit.
// Decimals are limited to 0..99.
std::string ToFixedText(double value, int decimals);

}  // namespace engine
