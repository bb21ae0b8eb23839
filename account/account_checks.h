#pragma once
// The local checks of the account screens, as plain functions of what was
// typed. Each form checks in a fixed order and stops at the first failure,
// whose TextId the screen shows; some inputs are refused without any text.
#include <string>
#include <string_view>

namespace game {

struct FormCheck {
  enum class Outcome { Send, Warn, Refuse };
  Outcome outcome = Outcome::Send;
  int textId = 0;  // for Warn

  static FormCheck Send() { return {}; }
  static FormCheck Warn(int textId) { return {Outcome::Warn, textId}; }
  static FormCheck Refuse() { return {Outcome::Refuse, 0}; }
  friend bool operator==(const FormCheck&, const FormCheck&) = default;
};

// TextIds the checks show.
namespace account_text {
inline constexpr int kPasswordTooShort = 39;
inline constexpr int kNameTooShort = 40;
inline constexpr int kPasswordsDiffer = 41;
inline constexpr int kInvalidEmail = 42;
inline constexpr int kNamesDiffer = 38;
inline constexpr int kEmailsDiffer = 528;
}  // namespace account_text

// The whole text must match the game's e-mail pattern.
bool EmailKontrol(std::string_view email);
// Every capital "I" made "i", then lower-cased by the device's language
// rules: the replacement first keeps Turkish rules from giving a dotless "ı".
std::string NormaliseEmail(std::string_view email);
// Upper-cased by the device's language rules.
std::string NormalisePromotionCode(std::string_view code);

FormCheck CheckRegistration(std::string_view userName, std::string_view password, std::string_view passwordAgain,
                            std::string_view email);
FormCheck CheckPasswordChange(std::string_view userName, std::string_view password, std::string_view newPassword,
                              std::string_view newPasswordAgain, std::string_view email);
FormCheck CheckNameChange(std::string_view userName, std::string_view password, std::string_view newName,
                          std::string_view newNameAgain, std::string_view email);
FormCheck CheckForgottenAccount(std::string_view email);
FormCheck CheckAccountDeletion(std::string_view userName, std::string_view password, std::string_view email);
FormCheck CheckEmailChange(std::string_view userName, std::string_view password, std::string_view newEmail,
                           std::string_view newEmailAgain, std::string_view currentEmail);

}  // namespace game
