/*
 * Checks the ICU-backed Regex through its public calls: Unicode word characters, searching and
 * groups, and the two ways a match can fail with a log entry. A pattern that does not compile is
 * reported by the constructor, while one that exhausts its work limit is reported by the match
 * call. Tests of either create a LogCapture first so that the message is caught.
 */
#include "engine/regex.h"

#include <gtest/gtest.h>

#include "engine/log.h"

namespace engine {
namespace {

// The account screens' e-mail pattern, which must match the whole text.
constexpr const char* kEmail =
    "^(([\\w-]+\\.)+[\\w-]+|([a-zA-Z]{1}|[\\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25["
    "0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]"
    "+[\\w-]+\\.)+[a-zA-Z]{2,4})$";

TEST(Regex, EmailPatternTakesLettersOfEveryScriptBeforeTheAt) {
  struct Case {
    const char* text;
    bool matches;
  };
  const Case cases[] = {
      {"kaptan@ornek.com", true},
      {"çağrı.kaptan@ornek.com", true},
      {"şükrü-öz@ornek.com.tr", true},
      {"παύλος@ornek.gr", true},
      {"deniz_42@mail.ornek.info", true},
      {"a@ornek.com", true},
      {"kaptan@192.168.1.25", true},
      {"ş@ornek.com", false},
      {"kaptan@256.1.1.1", false},
      {"kaptan@örnek.com", false},
      {"kaptan@ornek", false},
      {"kaptan@ornek.c", false},
      {"kaptan@ornek.comxx", false},
      {"kap tan@ornek.com", false},
      {"kaptan.@ornek.com", false},
      {"kaptan@@ornek.com", false},
      {"", false},
  };
  Regex email(kEmail);
  ASSERT_TRUE(email.IsValid());
  for (const auto& c : cases) EXPECT_EQ(email.IsMatch(c.text), c.matches) << c.text;
  // A long but valid address must match before the work limit is reached.
  EXPECT_TRUE(email.IsMatch(std::string(120, 'a') + "." + std::string(60, 'b') + "@ornek.com"));
}

TEST(Regex, WordClassIsUnicodeAware) {
  Regex word("^\\w+$");
  EXPECT_TRUE(word.IsMatch("ışık_42"));
  EXPECT_TRUE(word.IsMatch("مرحبا"));
  // These are Arabic-Indic digits, which \w accepts as it does 3 and 4.
  EXPECT_TRUE(word.IsMatch("٣٤"));
  EXPECT_FALSE(word.IsMatch("a-b"));
}

TEST(Regex, MatchFindsTheFirstAndGivesGroups) {
  Regex r("(\\d+)-(\\w+)?-(x)?");
  RegexMatch m = r.Match("id 12--, 34-ab-");
  ASSERT_TRUE(m.success);
  // The search stops at "12--" although a later part would fill more groups. Groups that took no
  // part keep their place as "", so later indexes do not shift.
  EXPECT_EQ(m.groups, (std::vector<std::string>{"12--", "12", "", ""}));
  m = r.Match("ışık 7-ğü-x");
  ASSERT_TRUE(m.success);
  EXPECT_EQ(m.Value(), "7-ğü-x");
  EXPECT_EQ(m.groups[2], "ğü");
  EXPECT_FALSE(r.Match("none").success);
  EXPECT_TRUE(Regex("b").IsMatch("abc")) << "not anchored unless the pattern says so";
}

TEST(Regex, BadPatternIsLoggedAndMatchesNothing) {
  LogCapture log;
  Regex bad("(unclosed");
  EXPECT_FALSE(bad.IsValid());
  // The text equals the pattern, so this also shows that a bad pattern is not taken as literal
  // text.
  EXPECT_FALSE(bad.IsMatch("(unclosed"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "(unclosed"));
}

TEST(Regex, RunawayBacktrackingGivesUpWithoutAMatch) {
  LogCapture log;
  Regex nested("^(a+)+$");
  // The nested plus can split 40 letters in 2^39 ways, and the "!" makes each of them fail.
  EXPECT_FALSE(nested.IsMatch(std::string(40, 'a') + "!"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "gave up"));
  // The same object still matches afterwards, because each call creates its own matcher.
  EXPECT_TRUE(nested.IsMatch(std::string(40, 'a')));
}

}  // namespace
}  // namespace engine
