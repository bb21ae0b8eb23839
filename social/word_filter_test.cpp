/*
 * Runs a table of messages through one set of single-word lists, then checks an empty entry
 * separately.
 */
#include "social/word_filter.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(WordFilter, ListsAreSearchedInOrderAsPartsOrAsTheWholeMessage) {
  const YasakliKelimeListeleri lists{{"RUDE"}, {"BAD"}, {"UGLY"}, {" ZZ "}, {"AB"}};
  struct Case {
    const char* message;
    int verdict;
  };
  // "UGLY ZZ AB" holds both "UGLY" and " ZZ ", and the earlier list decides; "ZZ" alone lacks the
  // entry's spaces.
  const Case cases[] = {
      {"YOU ARE RUDE", 1},   {"RUDEAB", 1},     {"BAD", 1},  {"BADGE", 0}, {"SO UGLY", 1}, {"A ZZ B", 2},
      {"ZZ", 0},             {"AB", 2},         {"ABC", 0},  {"rude", 0},  {"", 0},       {"UGLY ZZ AB", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(YasakliKelimeVarmi(lists, c.message), c.verdict) << c.message;
  EXPECT_EQ(YasakliKelimeVarmi({{""}, {}, {}, {}, {}}, "anything"), 0) << "an empty entry matches nothing";
}

}  // namespace
}  // namespace game
