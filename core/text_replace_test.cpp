/*
 * Checks that ReplaceAll also matches inside longer words, ends when the replacement contains the
 * search text, and ignores an empty search text.
 */
#include "core/text_replace.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ReplaceAll, ReplacesEveryOccurrenceWithoutRescanningWhatItPutIn) {
  EXPECT_EQ(ReplaceAll("<color=yellow>[A]</color> yellowbeard", "yellow", "red"), "<color=red>[A]</color> redbeard");
  EXPECT_EQ(ReplaceAll("red", "red", "redred"), "redred");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace game
