/*
 * Runs the number parsers and writers over tables of inputs, with nullopt marking text that must
 * be refused. Written results are compared as strings, so the sign of a zero and any padding count
 * too. Parsed zeros compare equal whatever their sign, which is why one of them gets a signbit
 * check of its own.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(ParseInt, AllowsBlanksAndOneSignOnly) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // The two int32_t limits are followed by the values one beyond them. "- 1" fails because blanks
  // are trimmed only at the outer ends, and the Arabic-Indic digit because only ASCII digits are
  // read.
  const Case cases[] = {
      {"42", 42},
      {"  -17 ", -17},
      {"+5", 5},
      {"\t12\r\n", 12},
      {"00012", 12},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"1 2", std::nullopt},
      {"1,000", std::nullopt},
      {"1.0", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"\u0663", std::nullopt},
      {"- 1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseLong, CoversTheWholeRange) {
  EXPECT_EQ(ParseLong(" 12345678901 "), 12345678901);
  EXPECT_EQ(ParseLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ParseLong("9223372036854775808"), std::nullopt);
  // Reading stops at the "e", and the leftover text makes the whole number fail.
  EXPECT_EQ(ParseLong("1e3"), std::nullopt);
}

TEST(ParseFloat, ReadsThePointWhateverTheLanguage) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one. A comma is dropped
  // only between the first digit and the point, so ",5" and "1.2,3" are refused. "NaN" and "inf"
  // fail because they hold no digit.
  const Case cases[] = {
      {"1.5", 1.5f},
      {" -2.25 ", -2.25f},
      {"+7", 7.0f},
      {"1,234.5", 1234.5f},
      {"1,5", 15.0f},
      {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"0.1", 0.1f},
      {"16777217", 16777216.0f},
      {"1e40", kInf},
      {"-1e40", -kInf},
      {"1e-50", 0.0f},
      {"0.000e999999999999", 0.0f},
      {"", std::nullopt},
      {".", std::nullopt},
      {"abc", std::nullopt},
      {",5", std::nullopt},
      {"1.2,3", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1 000", std::nullopt},
      {"NaN", std::nullopt},
      {"inf", std::nullopt},
      {"0x1p3", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
  // -0 equals 0, so the table could not show that the sign survives underflow.
  EXPECT_TRUE(std::signbit(*ParseFloat("-1e-50")));
  EXPECT_EQ(ParseFloat("1e-40"), 1e-40f) << "subnormals are values, not underflow";
  EXPECT_EQ(ParseDouble("0.1"), 0.1);
  EXPECT_EQ(ParseDouble("1e400"), std::numeric_limits<double>::infinity());
}

TEST(NumberText, WholeNumbers) {
  EXPECT_EQ(ToText(int32_t{-5}), "-5");
  EXPECT_EQ(ToText(int32_t{-2147483647 - 1}), "-2147483648");
  EXPECT_EQ(ToText(int64_t{9223372036854775807}), "9223372036854775807");
  EXPECT_EQ(ToText(int32_t{0}), "0");
}

TEST(NumberText, FloatsInTheirShortestForm) {
  struct Case {
    float value;
    const char* text;
  };
  // 16777216 stays plain because its eight digits reach the point, while 1e7 with one digit passes
  // the limit of seven places. 0.0001 and 0.00001 stand on either side of the limit for small
  // values.
  const Case cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.0f, "1"},
      {10.0f, "10"},
      {-60.0f, "-60"},
      {0.1f, "0.1"},
      {30.2f, "30.2"},
      {30 + 0.2f * 3, "30.6"},
      {1 / 3.0f, "0.33333334"},
      {123.456f, "123.456"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {1e7f, "1E+07"},
      {1.5e7f, "1.5E+07"},
      {0.0001f, "0.0001"},
      {0.00012f, "0.00012"},
      {0.00001f, "1E-05"},
      {3.4028235e38f, "3.4028235E+38"},
      {1e-45f, "1E-45"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.text);
}

TEST(NumberText, DoublesInTheirShortestForm) {
  struct Case {
    double value;
    const char* text;
  };
  // 1234567890123456 and 1e15 both have 16 places before the point. The first has 16 digits to
  // fill them and stays plain; the second has one, so the limit of 15 applies.
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.3333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1234567890123456"},
      {1e15, "1E+15"},
      {1e7, "10000000"},
      {1e-5, "1E-05"},
      {-1.5e-300, "-1.5E-300"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToText(c.value), c.text);
}

TEST(NumberText, FixedDecimalsRoundTheExactBinaryValue) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    const char* text;
  };
  // 0.125 is exact in binary, so it is a true tie and goes to 0.12. 1.005 is stored as about
  // 1.00499999999999989 and so rounds down. 34.6f widens to about 34.5999985, which one decimal
  // hides.
  const Case cases[] = {
      {"whole", 20000.0f, 0, "20000"},
      {"exact tie goes to even", 2.5, 0, "2"},
      {"exact tie goes to even upward", 3.5, 0, "4"},
      {"exact tie in the decimals", 0.125, 2, "0.12"},
      {"1.005 lies below the tie", 1.005, 2, "1.00"},
      {"2.675 lies below the tie", 2.675, 2, "2.67"},
      {"a float widened exactly", 34.6f, 1, "34.6"},
      {"a float's exact value shows with many decimals", 0.1f, 10, "0.1000000015"},
      {"padding", 7.0, 2, "7.00"},
      {"negative rounding to zero keeps the sign", -0.4, 0, "-0"},
      {"large values are written out", 1e21, 0, "1000000000000000000000"},
      {"decimals below 0 count as 0", 1.5, -3, "2"},
      {"not a number", std::nan(""), 2, "NaN"},
      {"infinity", -std::numeric_limits<double>::infinity(), 1, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToFixedText(c.value, c.decimals), c.text) << c.name;
  // Sign, 309 integer digits, point and 99 decimals make 410 characters, which must fit the
  // function's buffer.
  EXPECT_EQ(ToFixedText(-std::numeric_limits<double>::max(), 99).size(), 1u + 309 + 1 + 99);
}

}  // namespace
}  // namespace engine
