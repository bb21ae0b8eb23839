/*
 * Pins down the form checks and text normalisation with tables of cases, one row for each rule or
 * ordering. Rows are mostly valid input with one thing broken; those that break several rules at
 * once prove which warning comes first. Results are compared as short texts from Describe, so a
 * failure prints "warn 40" rather than raw bytes. Tests that depend on language change the shared
 * device settings through DeviceLanguage, which puts them back.
 */
#include "account/account_checks.h"

#include <gtest/gtest.h>

#include "engine/device.h"

namespace game {
namespace {

// Exactly six characters, the shortest length accepted, as is kPass. Dropping one letter, as in
// "kapta" and "parol", gives the longest text that still fails.
constexpr std::string_view kName = "kaptan";
constexpr std::string_view kPass = "parola";
constexpr std::string_view kMail = "kaptan@example.com";

const FormCheck kSend = FormCheck::Send();
const FormCheck kRefuse = FormCheck::Refuse();
// The tables give the ids as plain numbers, not as the account_text constants, so changing a
// constant by mistake makes a test fail.
FormCheck Warn(int id) { return FormCheck::Warn(id); }

// Warn breaks out of the switch to reach the shared return below. The textId is printed for Warn
// alone; for the other two outcomes it plays no part in the comparison.
std::string Describe(const FormCheck& c) {
  switch (c.outcome) {
    case FormCheck::Outcome::Send: return "send";
    case FormCheck::Outcome::Refuse: return "refuse";
    case FormCheck::Outcome::Warn: break;
  }
  return "warn " + std::to_string(c.textId);
}

// Sets the device language for one scope. The setting is shared by the whole process, so without
// the restore a Turkish case would affect the tests that run after it.
class DeviceLanguage {
 public:
  // Keeps the full old settings in saved_ and changes only the language in a second copy, so the
  // other device values stay as they were.
  explicit DeviceLanguage(std::string language) : saved_(engine::SystemInfo::Current()) {
    engine::DeviceInfo info = saved_;
    info.language = std::move(language);
    engine::SystemInfo::Set(info);
  }
  ~DeviceLanguage() { engine::SystemInfo::Set(saved_); }

 private:
  engine::DeviceInfo saved_;
};

// Rows come in near pairs that differ in one property, such as "a@" against "1@", or a last number
// of 255 against a first one of 256. The second of these also fails as a host name, because a
// label must begin with an ASCII letter.
TEST(EmailKontrolTest, Pattern) {
  struct Case {
    const char* email;
    bool matches;
  };
  const Case cases[] = {
      {"kaptan@example.com", true},
      {"kaptan.deniz@mail.example.info", true},
      {"a@example.com", true},          // one ASCII letter
      {"1@example.com", false},         // one character that is not a letter
      {"ab@example.com", true},
      {"çağrı_1@posta.com.tr", true},   // \w takes letters of any script
      {"kaptan@10.0.0.255", true},
      {"kaptan@256.0.0.1", false},
      {"kaptan@example.museum", false}, // a top-level label of 5 letters
      {"kaptan@x.com", false},          // a label needs a letter and one more character
      {"kaptan@example", false},
      {"kaptan example@example.com", false},
      {"kaptan@example.com ", false},   // the whole text must match
      {"", false},
      {"@example.com", false},
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed address tells which row
  // it was.
  for (const Case& c : cases) EXPECT_EQ(EmailKontrol(c.email), c.matches) << c.email;
}

// An address must come out the same whatever device it is typed on, so each row is repeated under
// Turkish and other language settings.
TEST(NormaliseTest, EmailIsTheSameUnderEveryLanguageRules) {
  struct Case {
    const char* typed;
    const char* normalised;
  };
  const Case cases[] = {
      {"Kaptan.IRMAK@Example.COM", "kaptan.irmak@example.com"},
      {"IIIi@IBM.IO", "iiii@ibm.io"},
      {"kaptan@example.com", "kaptan@example.com"},
  };
  for (const char* language : {"en_US", "tr_TR", "tr", "az", ""}) {
    // Made anew for each language, so the old settings are back before the next one is applied.
    DeviceLanguage device(language);
    for (const Case& c : cases) {
      EXPECT_EQ(NormaliseEmail(c.typed), c.normalised) << c.typed << " under " << language;
      // Shows why the capital "I" matters: if "IBM.IO" became "ıbm.ıo", the pattern would reject
      // it, since a label starts with an ASCII letter and the last one holds nothing else.
      EXPECT_TRUE(EmailKontrol(NormaliseEmail(c.typed))) << c.typed << " under " << language;
    }
  }
}

// Unlike addresses, codes do follow the language: under Turkish rules a small "i" becomes "İ",
// while a capital "I" is already upper case and stays. The last two rows therefore end in
// different texts.
TEST(NormaliseTest, PromotionCodeFollowsTheDeviceRules) {
  struct Case {
    const char* language;
    const char* typed;
    const char* upper;
  };
  const Case cases[] = {
      {"en_US", "kristal", "KRISTAL"},
      {"tr_TR", "kristal", "KRİSTAL"},
      {"tr_TR", "KRISTAL", "KRISTAL"},
  };
  for (const Case& c : cases) {
    DeviceLanguage device(c.language);
    EXPECT_EQ(NormalisePromotionCode(c.typed), c.upper) << c.typed << " under " << c.language;
  }
}

// The last two rows fix how length is counted. "çağrı" is 5 UTF-16 units and fails, though it
// takes 8 bytes in UTF-8; "kapt" plus the emoji is 4 + 2 = 6 units and passes, though it shows as
// five characters.
TEST(AccountChecksTest, Registration) {
  struct Case {
    const char* what;
    std::string_view name, pass, again, mail;
    FormCheck expected;
  };
  const Case cases[] = {
      {"all valid", kName, kPass, kPass, kMail, kSend},
      {"short password comes before the short name", "kapta", "parol", "parol", kMail, Warn(39)},
      {"short name", "kapta", kPass, kPass, kMail, Warn(40)},
      {"repeat differs", kName, kPass, "parola2", kMail, Warn(41)},
      {"invalid e-mail", kName, kPass, kPass, "kaptan@", Warn(42)},
      {"six spaces", "      ", kPass, kPass, kMail, kRefuse},
      {"slash in the name", "kap/tan", kPass, kPass, kMail, kRefuse},
      {"slash but a failed check first", "kap/tan", kPass, kPass, "bad", Warn(42)},
      {"length counts UTF-16 units", "çağrı", kPass, kPass, kMail, Warn(40)},
      {"an emoji is two units", "kapt\U0001F6A2", kPass, kPass, kMail, kSend},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(CheckRegistration(c.name, c.pass, c.again, c.mail)), Describe(c.expected)) << c.what;
  }
}

// The row "short name comes first" breaks every rule, so only the order can give 40. The last row
// shows that a current name of spaces is accepted, unlike in registration.
TEST(AccountChecksTest, PasswordChange) {
  struct Case {
    const char* what;
    std::string_view name, pass, fresh, again, mail;
    FormCheck expected;
  };
  const Case cases[] = {
      {"all valid", kName, kPass, "yeniparola", "yeniparola", kMail, kSend},
      {"capitals in the e-mail pass as typed", kName, kPass, "yeniparola", "yeniparola", "Kaptan@Example.com", kSend},
      {"short name comes first", "kapta", "x", "y", "z", "bad", Warn(40)},
      {"short password", kName, "parol", "yeniparola", "yeniparola", kMail, Warn(39)},
      {"short new password", kName, kPass, "yeni", "yeni", kMail, Warn(39)},
      {"repeat differs", kName, kPass, "yeniparola", "yeniparolb", kMail, Warn(41)},
      {"invalid e-mail", kName, kPass, "yeniparola", "yeniparola", "kaptan", Warn(42)},
      {"spaces are a valid name here", "      ", kPass, "yeniparola", "yeniparola", kMail, kSend},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(CheckPasswordChange(c.name, c.pass, c.fresh, c.again, c.mail)), Describe(c.expected))
        << c.what;
  }
}

// Two rows pair a one-letter password with a short name, first the current and then the new one.
// Both expect 40, which proves that the two name rules run before the password rule.
TEST(AccountChecksTest, NameChange) {
  struct Case {
    const char* what;
    std::string_view name, pass, fresh, again, mail;
    FormCheck expected;
  };
  const Case cases[] = {
      {"all valid", kName, kPass, "kaptan2", "kaptan2", kMail, kSend},
      {"short current name before the password", "kapta", "x", "kaptan2", "kaptan2", kMail, Warn(40)},
      {"short new name before the password", kName, "x", "kapt2", "kapt2", kMail, Warn(40)},
      {"short password", kName, "parol", "kaptan2", "kaptan2", kMail, Warn(39)},
      {"repeat differs", kName, kPass, "kaptan2", "kaptan3", kMail, Warn(38)},
      {"invalid e-mail", kName, kPass, "kaptan2", "kaptan2", "x@y", Warn(42)},
      {"new name of spaces", kName, kPass, "       ", "       ", kMail, kRefuse},
      {"new name with a slash", kName, kPass, "/kaptan", "/kaptan", kMail, kRefuse},
      {"current name may hold a slash", "kap/tan", kPass, "kaptan2", "kaptan2", kMail, kSend},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(CheckNameChange(c.name, c.pass, c.fresh, c.again, c.mail)), Describe(c.expected)) << c.what;
  }
}

// The address is "bad" in each failing row, so 40 and 39 can appear only if the length rules come
// before the pattern.
TEST(AccountChecksTest, DeletionAndForgottenAccount) {
  struct Case {
    const char* what;
    std::string_view name, pass, mail;
    FormCheck expected;
  };
  const Case cases[] = {
      {"all valid", kName, kPass, kMail, kSend},
      {"short name first", "kapta", "x", "bad", Warn(40)},
      {"short password", kName, "parol", "bad", Warn(39)},
      {"invalid e-mail", kName, kPass, "bad", Warn(42)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(CheckAccountDeletion(c.name, c.pass, c.mail)), Describe(c.expected)) << c.what;
  }
  EXPECT_EQ(Describe(CheckForgottenAccount(kMail)), "send");
  // The second "@" fits neither side of the pattern, as neither the name part nor a label may
  // contain one.
  EXPECT_EQ(Describe(CheckForgottenAccount("kaptan@@example.com")), "warn 42");
}

// "a" and "b" are both invalid and also differ, and the expected 528 shows that the repeat is
// compared before the pattern is tried. The two rows expecting 42 break the new and the current
// address in turn.
TEST(AccountChecksTest, EmailChange) {
  struct Case {
    const char* what;
    std::string_view name, pass, fresh, again, current;
    FormCheck expected;
  };
  const Case cases[] = {
      {"all valid", kName, kPass, "yeni@example.com", "yeni@example.com", kMail, kSend},
      {"short name", "kapta", kPass, "a", "b", "c", Warn(40)},
      {"short password", kName, "parol", "a", "b", "c", Warn(39)},
      {"differing new addresses, both invalid", kName, kPass, "a", "b", kMail, Warn(528)},
      {"new address invalid", kName, kPass, "yeni@", "yeni@", kMail, Warn(42)},
      {"current address invalid", kName, kPass, "yeni@example.com", "yeni@example.com", "eski", Warn(42)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(CheckEmailChange(c.name, c.pass, c.fresh, c.again, c.current)), Describe(c.expected))
        << c.what;
  }
}

}  // namespace
}  // namespace game
