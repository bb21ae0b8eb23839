/*
 * Runs one table of number texts through the thousands grouping and compares each result with its
 * expected text. The input is optional, so absent text and empty text are separate rows with
 * different results: a single blank and nothing.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GelenSayiyiNoktaliYapDondur, GroupsInThreesFromTheRight) {
  struct Case {
    const char* what;
    std::optional<std::string_view> in;
    std::string out;
  };
  const Case cases[] = {
      {"missing text becomes one blank", std::nullopt, " "},
      {"empty stays empty", "", ""},
      {"three characters unchanged", "999", "999"},
      {"four characters", "1234", "1.234"},
      {"five thousand", "5000", "5.000"},
      {"length a multiple of three", "123456", "123.456"},
      {"hundred thousand", "100000", "100.000"},
      {"seven characters", "1234567", "1.234.567"},
      {"a million", "1000000", "1.000.000"},
      {"long", "9223372036854775807", "9.223.372.036.854.775.807"},
      {"every character counts", "12ab5", "12.ab5"},
      {"a blank counts too", " 1234", " 1.234"},
      {"negative keeps its sign", "-123456", "-123.456"},
      {"negative with short magnitude", "-123", "-123"},
      {"negative four digits", "-1234", "-1.234"},
      {"lone minus", "-", "-"},
      {"non-ASCII counted as one each", "\xC3\xA7\xC3\xA7\xC3\xA7\xC3\xA7", "\xC3\xA7.\xC3\xA7\xC3\xA7\xC3\xA7"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each failing row, named by
  // its what text.
  for (const Case& c : cases) {
    EXPECT_EQ(GelenSayiyiNoktaliYapDondur(c.in), c.out) << c.what;
  }
}

}  // namespace
}  // namespace game
