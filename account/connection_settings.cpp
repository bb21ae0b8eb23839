/*
 * Holds the one set of connection settings the whole process shares and matches typed names and
 * codes against it.
 */
#include "account/connection_settings.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Built on first use, so it is ready however early a caller asks.
ConnectionSettings& Stored() {
  static ConnectionSettings settings;
  return settings;
}

}  // namespace

bool ConnectionSettings::IsReviewAccount(std::string_view userName) const {
  return !reviewAccount.empty() && userName == reviewAccount;
}

bool ConnectionSettings::IsDemoSignIn(std::string_view userName, std::string_view password) const {
  // A half-configured pair counts as none, so empty input can't match it.
  if (demoSignIn.userName.empty() || demoSignIn.password.empty()) return false;
  return userName == demoSignIn.userName && password == demoSignIn.password;
}

bool ConnectionSettings::IsPromotionCode(std::string_view code) const {
  return !code.empty() && std::find(promotionCodes.begin(), promotionCodes.end(), code) != promotionCodes.end();
}

// The reference stays valid, but a later Set changes what it shows.
const ConnectionSettings& ConnectionSettings::Current() { return Stored(); }

void ConnectionSettings::Set(ConnectionSettings settings) { Stored() = std::move(settings); }

}  // namespace game
