/*
 * Pins the grid's two directions: world points to "column / row" text, and typed columns and rows
 * back to map-relative positions. Most tests are tables of boundary values run through one call.
 * Far points are checked against a separate reduction in integer arithmetic, so the floating-point
 * remainder is not compared with itself.
 */
#include "sailing/grid_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/device.h"

namespace game {
namespace {

TEST(GridCoordinates, RowLabelsFromTheBottomWithoutBX) {
  struct Case {
    int row;
    std::string label;
  };
  // Row 24 is index 22, 'W' - 22 = 'A', the last "B" label; row 25 is index 23 and starts the "A"
  // labels at 'Z'. Rows 0 and 51 show the clamping at both ends.
  const Case cases[] = {{1, "BY"},  {2, "BW"},  {3, "BV"},  {4, "BU"},  {24, "BA"},
                        {25, "AZ"}, {49, "AB"}, {50, "AA"}, {51, "AA"}, {0, "BY"}};
  for (const Case& c : cases) EXPECT_EQ(RowLabel(c.row), c.label) << "row " << c.row;
  EXPECT_EQ(customLabels.front(), "BW");
  EXPECT_EQ(customLabels.back(), "AA");
  for (const std::string& label : customLabels) EXPECT_NE(label, "BX");
}

TEST(GridCoordinates, ReadoutOfAWorldPoint) {
  struct Case {
    float x, y;
    std::string text;
    const char* why;
  };
  // A cell includes its upper edge: y = 90 gives ceil(50 / 50) + 1 = 2, "BW", while 90.5 gives 3,
  // "BV". For wrapping, x = 18300 leaves 300 after whole squares of 6000, and ceil(260 / 50) + 1 =
  // 7.
  const Case cases[] = {
      {0, 40, "01 / BY", "row boundary at 40"},
      {0, 41, "01 / BW", "just above it"},
      {0, 90, "01 / BW", "the next boundary is inclusive below"},
      {0, 90.5f, "01 / BV", "and exclusive above"},
      {0, 2440, "01 / AB", "below the top row"},
      {0, 2441, "01 / AA", "top row"},
      {0, 4999, "01 / AA", "every row past the top reads AA"},
      {40, 0, "01 / BY", "column boundary at 40"},
      {41, 0, "02 / BY", "just right of it"},
      {300, 80, "07 / BW", "a plain point"},
      {2460, 0, "50 / BY", "the last column"},
      {2500, 0, "50 / BY", "columns are capped at 50"},
      {5000, 0, "50 / BY", "x of exactly 5000 stays in the square"},
      {5000.5f, 0, "01 / BY", "past it, x wraps a square back"},
      {0, 5000, "01 / BY", "y of exactly 5000 already wraps"},
      {6041, 6041, "02 / BW", "map 6 reads from its own origin"},
      {18300, 24080, "07 / BW", "map 20 too"},
      {30300, 80, "07 / BW", "raid and team maps wrap like any square"},
      {-500, -500, "01 / BY", "points below the origin read as the first cell"},
  };
  for (const Case& c : cases) EXPECT_EQ(KonumCıktıAl(c.x, c.y), c.text) << c.why;
}

// v mod 6000 worked out in integers from v's mantissa and exponent, then
// moved into the square the readout uses: (-1000, 5000] for x, [-1000, 5000)
// for y.
float IntoSquareByIntegers(float v, bool isX) {
  int exponent = 0;
  const double fraction = std::frexp(double(v), &exponent);
  // A float has 24 significant bits, so scaling the fraction by 2^24 gives a whole number and
  // loses nothing.
  auto mantissa = static_cast<int64_t>(std::ldexp(fraction, 24));
  exponent -= 24;
  int64_t powerOfTwo = 1;
  // Reducing at each doubling keeps the product small however large the exponent is. A negative
  // exponent would skip the loop and give a wrong remainder, so v must be a whole number of at
  // least 2^23.
  for (int i = 0; i < exponent; ++i) powerOfTwo = powerOfTwo * 2 % 6000;
  int64_t r = mantissa % 6000 * powerOfTwo % 6000;
  // The axes differ at exactly 5000: x keeps it, y turns it into -1000.
  if (isX ? r > 5000 : r >= 5000) r -= 6000;
  return static_cast<float>(r);
}

// Far points reach the client in the sign-in reply; the readout must land in
// the same square as a one-square-at-a-time reduction would, at once.
TEST(GridCoordinates, ReadoutOfAFarPointOnEitherAxis) {
  const float largest = std::numeric_limits<float>::max();
  // Among the smaller values, 1e9 leaves 4000 and 3e9 leaves 0, so both a point inside the square
  // and its origin are covered.
  const float cases[] = {largest,          std::nextafter(largest, 0.0f), 1.1e36f, 3.0194e29f, std::ldexp(1.0f, 100),
                         1.0e20f,          std::ldexp(1.0f, 37) + std::ldexp(1.0f, 20), 16777216.0f * 6001,
                         1.0e9f,           3.0e9f};
  for (const float v : cases) {
    ASSERT_EQ(v, std::floor(v)) << "the integer reference needs a whole value";
    const float x = IntoSquareByIntegers(v, true), y = IntoSquareByIntegers(v, false);
    EXPECT_EQ(KonumCıktıAl(v, 0), KonumCıktıAl(x, 0)) << v << " on x, reduced to " << x;
    EXPECT_EQ(KonumCıktıAl(0, v), KonumCıktıAl(0, y)) << v << " on y, reduced to " << y;
    EXPECT_EQ(KonumCıktıAl(v, v), KonumCıktıAl(x, y)) << v;
  }
}

// One bad coordinate sends both to the first cell, because ReadGrid returns before it reduces
// either of them.
TEST(GridCoordinates, ReadoutOfANonFinitePointIsTheOrigin) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(KonumCıktıAl(nan, 0), "01 / BY");
  EXPECT_EQ(KonumCıktıAl(0, inf), "01 / BY");
}

TEST(GridCoordinates, TypedColumns) {
  struct Case {
    std::string column;
    int x;
    // The parsed number even when it is out of range, as with 51 and -1; 0 when parsing fails.
    int scratch;
  };
  const Case cases[] = {{"1", 40, 1},    {"50", 2490, 50}, {"0", -10, 0},   {"51", -50, 51}, {"-1", -50, -1},
                        {" 7 ", 340, 7}, {"07", 340, 7},   {"", -50, 0},    {"x", -50, 0},   {"1.5", -50, 0}};
  for (const Case& c : cases) {
    // No case expects 99, so a call that left the scratch value unwritten would show up.
    int scratch = 99;
    EXPECT_EQ(TypedColumnX(c.column, scratch), c.x) << "'" << c.column << "'";
    EXPECT_EQ(scratch, c.scratch) << "'" << c.column << "'";
  }
}

TEST(GridCoordinates, TypedRows) {
  struct Case {
    std::string row;
    int y;
  };
  // Label index j lies at 45 + 50 * j: "AZ" is index 23, so 1195, and "AI" is index 40, so 2045.
  // "BY" is not in the label list and has its own value, 5.
  const Case cases[] = {{"AA", 2445}, {"aa", 2445}, {"AB", 2395}, {"AZ", 1195}, {"BA", 1145}, {"BU", 145},
                        {"BV", 95},   {"BW", 45},   {"bw", 45},   {"BY", 5},    {"BX", -50},  {"BZ", -50},
                        {"", -50},    {"A", -50},   {" AA", -50}, {"ai", 2045}, {"Bi", 745},  {"aI", 2045},
                        // A dotless i is the I key's small letter on a Turkish
                        // keyboard; a dotted capital is no row letter.
                        {"a\u0131", 2045}, {"B\u0131", 745}, {"A\u0130", -50}, {"\u0131", -50}};
  // Rows are read alike on every device: a Turkish one upper-cases "i" to a
  // dotted capital by its own rules, which the row labels must not follow.
  const engine::DeviceInfo before = engine::SystemInfo::Current();
  // Turkish and Azerbaijani both pair "i" with a dotted capital; English serves as the plain case.
  for (const char* language : {"en_US", "tr_TR", "az_AZ"}) {
    engine::DeviceInfo device = before;
    device.language = language;
    engine::SystemInfo::Set(device);
    for (const Case& c : cases) EXPECT_EQ(TypedRowY(c.row), c.y) << "'" << c.row << "' under " << language;
  }
  // The device settings are shared state, so they are put back for the tests that follow.
  engine::SystemInfo::Set(before);
}

TEST(GridCoordinates, TypedEntryOffsetByMap) {
  struct Case {
    int map;
    engine::Vector2 offset;
  };
  // Maps 22 to 24 are offset by 6000 * (map - 21), which gives 18000 for 24. Maps 21, 25, 50, 54
  // and 98 lie just outside or far from the handled ranges and get no offset.
  const Case cases[] = {{1, {0, 0}},      {6, {6000, 6000}}, {20, {18000, 24000}}, {22, {6000, 0}},
                        {24, {18000, 0}}, {21, {0, 0}},      {25, {0, 0}},         {50, {0, 0}},
                        {51, {24000, 0}}, {53, {36000, 0}},  {54, {0, 0}},         {98, {0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(TypedEntryOffset(c.map), c.offset) << "map " << c.map;
}

}  // namespace
}  // namespace game
