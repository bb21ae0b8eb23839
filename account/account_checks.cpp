/*
 * Decides from the typed text alone whether an account form may be sent, must show a warning or is
 * refused silently. Each check lists its rules in order of priority and FirstFailure turns the
 * first broken one into a result. The checks take the text as typed and do not normalise it;
 * callers do that separately for the values they send. Nothing is kept between calls except the
 * compiled e-mail pattern, but normalising depends on the device's current language.
 */
#include "account/account_checks.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/regex.h"
#include "engine/strings.h"

namespace game {
namespace {

using account_text::kEmailsDiffer;
using account_text::kInvalidEmail;
using account_text::kNamesDiffer;
using account_text::kNameTooShort;
using account_text::kPasswordsDiffer;
using account_text::kPasswordTooShort;

// Before the "@" stands a dotted name, one ASCII letter, or two or more word characters or
// hyphens. After it comes a four-part number address or dotted labels. In a number address
// [0-1]?[0-9]{1,2} covers 0 to 199 and the other two branches 200 to 255, so 256 fits none.
constexpr std::string_view kEmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

// Lengths count UTF-16 code units, as the game's forms do.
bool ShorterThanSix(std::string_view text) { return engine::Utf16Length(text) < 6; }

// A name with "/" would read as a chat command; one of spaces only shows as
// nothing. Both are refused without a message.
bool UnusableName(std::string_view name) {
  // all_of is also true for an empty name, but the callers' length rule has already warned about
  // that one.
  return name.find('/') != std::string_view::npos ||
         std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

// `failed` is worked out while the array is built, so every condition runs even when an earlier
// rule fails. A condition must not rely on the ones before it.
struct Rule {
  bool failed;
  int textId;
};

// The first failed rule's warning, or Send.
template <size_t N>
FormCheck FirstFailure(const Rule (&rules)[N]) {
  for (const Rule& rule : rules) {
    if (rule.failed) return FormCheck::Warn(rule.textId);
  }
  return FormCheck::Send();
}

}  // namespace

bool EmailKontrol(std::string_view email) {
  // Compiled on the first call and reused afterwards.
  static const engine::Regex pattern(kEmailPattern);
  return pattern.IsMatch(email);
}

std::string NormaliseEmail(std::string_view email) {
  std::string text(email);
  // Working byte by byte is enough: in UTF-8 the byte for "I" never occurs inside a longer
  // character.
  std::replace(text.begin(), text.end(), 'I', 'i');
  return engine::ToLower(text, engine::SystemInfo::Current().language);
}

std::string NormalisePromotionCode(std::string_view code) {
  return engine::ToUpper(code, engine::SystemInfo::Current().language);
}

FormCheck CheckRegistration(std::string_view userName, std::string_view password, std::string_view passwordAgain,
                            std::string_view email) {
  // Password length comes first here; the other forms with a password begin with the user name.
  const FormCheck check = FirstFailure({Rule{ShorterThanSix(password), kPasswordTooShort},
                                        Rule{ShorterThanSix(userName), kNameTooShort},
                                        Rule{password != passwordAgain, kPasswordsDiffer},
                                        Rule{!EmailKontrol(email), kInvalidEmail}});
  // Tested last, so a warning wins over the silent refusal: "kap/tan" with a bad address gives 42,
  // not Refuse.
  if (check.outcome == FormCheck::Outcome::Send && UnusableName(userName)) return FormCheck::Refuse();
  return check;
}

FormCheck CheckPasswordChange(std::string_view userName, std::string_view password, std::string_view newPassword,
                              std::string_view newPasswordAgain, std::string_view email) {
  return FirstFailure({Rule{ShorterThanSix(userName), kNameTooShort},
                       Rule{ShorterThanSix(password), kPasswordTooShort},
                       Rule{ShorterThanSix(newPassword), kPasswordTooShort},
                       Rule{newPassword != newPasswordAgain, kPasswordsDiffer},
                       Rule{!EmailKontrol(email), kInvalidEmail}});
}

FormCheck CheckNameChange(std::string_view userName, std::string_view password, std::string_view newName,
                          std::string_view newNameAgain, std::string_view email) {
  const FormCheck check = FirstFailure({Rule{ShorterThanSix(userName), kNameTooShort},
                                        Rule{ShorterThanSix(newName), kNameTooShort},
                                        Rule{ShorterThanSix(password), kPasswordTooShort},
                                        Rule{newName != newNameAgain, kNamesDiffer},
                                        Rule{!EmailKontrol(email), kInvalidEmail}});
  // Only the new name is held to this, so an account whose present name has a slash can still be
  // renamed.
  if (check.outcome == FormCheck::Outcome::Send && UnusableName(newName)) return FormCheck::Refuse();
  return check;
}

FormCheck CheckForgottenAccount(std::string_view email) {
  return FirstFailure({Rule{!EmailKontrol(email), kInvalidEmail}});
}

FormCheck CheckAccountDeletion(std::string_view userName, std::string_view password, std::string_view email) {
  return FirstFailure({Rule{ShorterThanSix(userName), kNameTooShort},
                       Rule{ShorterThanSix(password), kPasswordTooShort},
                       Rule{!EmailKontrol(email), kInvalidEmail}});
}

FormCheck CheckEmailChange(std::string_view userName, std::string_view password, std::string_view newEmail,
                           std::string_view newEmailAgain, std::string_view currentEmail) {
  // The new address and its repeat are compared as typed, so a difference in capitals alone
  // already gives 528. One text serves for either address being invalid.
  return FirstFailure({Rule{ShorterThanSix(userName), kNameTooShort},
                       Rule{ShorterThanSix(password), kPasswordTooShort},
                       Rule{newEmail != newEmailAgain, kEmailsDiffer},
                       Rule{!EmailKontrol(newEmail) || !EmailKontrol(currentEmail), kInvalidEmail}});
}

}  // namespace game
