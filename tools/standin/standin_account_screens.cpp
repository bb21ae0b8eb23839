// The account screens' server half: registration adds an account that signs
// in at once, the password, name and e-mail changes and the deletion act on
// the accounts, and the forgotten-account request answers as a server that
// mailed the account's data would. The server checks every field again,
// since a client may send anything; passwords are only ever hashed, and the
// codes a real server mails go to the log instead.
#include <sodium.h>

#include <algorithm>
#include <string>

#include "account/account_checks.h"
#include "account/account_screens.h"
#include "account/kullanici_kaydet.h"
#include "core/game_manager.h"
#include "core/player.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::AccountScreens;
using Ship = AccountScreens::Ship;
namespace text = game::account_text;

// The numbers the replies carry to the client. Success and refusal share one field in most
// first-step replies, so a handler sends either its refusal or its own success number, such as
// kPasswordChanged. Zero must stay unused here: FirstFailure and the handlers read it as "not
// refused".
constexpr int32_t kCodeMailed = 1;
constexpr int32_t kNotCurrentVersion = 13;
constexpr int32_t kWrongInformation = 36;
constexpr int32_t kPasswordChanged = 37;
constexpr int32_t kInUse = 43;
constexpr int32_t kIncorrectLogin = 45;
constexpr int32_t kNameChanged = 47;
constexpr int32_t kNameTaken = 48;
constexpr int32_t kAccountOnline = 49;
constexpr int32_t kAccountMailed = 53;
constexpr int32_t kWrongEmail = 54;
// The least number of characters, as Length counts them, for names and passwords: 5 is refused, 6
// passes.
constexpr std::size_t kShortest = 6;

// Characters, as the client counts them closely enough: UTF-8 lead bytes.
std::size_t Length(std::string_view s) {
  std::size_t n = 0;
  // A UTF-8 continuation byte has the top bits 10, so masking it with 0xC0 gives 0x80 and it is
  // not counted. "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, which makes
  // one character.
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A request that names another connection's ship is dropped: the reply goes
// to the sender, and the ship must be its own.
bool FromOwnShip(const net::NetworkConnection& from, const Ship& target) {
  const net::NetworkIdentity* identity = from.identity();
  // The two are compared by address, so the very same object is needed, not an equal one. A
  // connection without an identity and an empty target both fall through to the warning. The
  // handlers return on false without a reply.
  if (identity && target && &identity->gameObject() == target.get()) return true;
  engine::Log::Warning("account request of connection " + std::to_string(from.id()) +
                       " names a ship that is not its own; dropped");
  return false;
}

// The first of the server's own checks of a form that fails, or 0.
int32_t FirstFailure(std::initializer_list<std::pair<bool, int32_t>> checks) {
  // The order of the pairs decides which answer the client gets when several checks fail: an old
  // version with a short password is answered with the version. The caller works out each
  // condition before this runs, so no condition may rely on an earlier one having passed.
  for (const auto& [fails, textId] : checks) {
    if (fails) return textId;
  }
  return 0;
}

}  // namespace

// Gives an empty string when libsodium cannot start. Same refuses empty input, so a pending entry
// with such a code cannot be confirmed by any code.
std::string AccountCodes::NewCode() {
  if (sodium_init() < 0) return "";
  // randombytes_uniform gives 0 to 899999 without bias, so the sum runs from 100000 to 999999: six
  // digits with no leading zero to lose.
  return std::to_string(100000 + randombytes_uniform(900000));
}

bool AccountCodes::Same(std::string_view a, std::string_view b) {
  // The sizes must match before sodium_memcmp, which reads a.size() bytes from both sides. The
  // constant time therefore covers codes of equal length; a code of another length is turned down
  // at once.
  return !a.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Called after each successful change of an account. Without a file name the changes live in
// memory alone. A failed write is logged and nothing is rolled back: the change stays in force for
// this run and the client still hears that it succeeded.
void StandinServer::AccountsChanged() {
  if (accountsFile_.empty()) return;
  if (auto failed = accounts_.Save(accountsFile_)) engine::Log::Error("the accounts file was not written: " + *failed);
}

// Installs the handlers; their bodies run when a command arrives. They capture this, so the
// StandinServer must stay in place for as long as server_ can call them.
void StandinServer::AnswerAccountScreens() {
  AnswerRegistration();
  AnswerAccountChanges();
  AnswerAccountDeletion();
  AnswerEmailChange();
}

void StandinServer::AnswerRegistration() {
  server_->Answer<&AccountScreens::CmdKayitol>([this](net::NetworkConnection& from, AccountScreens& screens,
                                                      Ship target, const std::string& name, int32_t version,
                                                      const std::string& email, const std::string& password,
                                                      const std::string&) {
    auto* wire = screens.GetComponent<game::KullaniciKaydet>();
    // The replies go out through the KullaniciKaydet component of the same object, so a request is
    // dropped without an answer when that component is absent.
    if (!wire || !FromOwnShip(from, target)) return;
    const std::string normalised = game::NormaliseEmail(email);
    // Names are compared byte for byte, so two that differ in case count as different. E-mails are
    // compared in their normalised form, the form that is also stored.
    const bool taken = std::ranges::find(accounts_.all(), name, &Account::name) != accounts_.all().end() ||
                       accounts_.WithEmail(normalised);
    int32_t refused = FirstFailure({{version != game::GameManager::kVersion, kNotCurrentVersion},
                                    {Length(password) < kShortest, text::kPasswordTooShort},
                                    {Length(name) < kShortest, text::kNameTooShort},
                                    {!game::EmailKontrol(normalised), text::kInvalidEmail},
                                    {taken, kInUse},
                                    {name.find('/') != std::string::npos, kWrongInformation}});
    if (!refused) {
      // Add hashes the password and may still refuse. Its reason is text for the log, and the
      // client gets the general kWrongInformation in its place.
      if (auto problem = accounts_.Add(name, password, normalised)) {
        engine::Log::Plain("registration refused: " + *problem);
        refused = kWrongInformation;
      }
    }
    // Registration has two separate replies: a refusal carries a number, while success is a plain
    // true through SunucuKayitonus.
    if (refused) {
      server_->Reply<&AccountScreens::TargetKayitMesajiDonus>(*wire, &from, refused);
      return;
    }
    engine::Log::Plain("account " + name + " registered on connection " + std::to_string(from.id()));
    AccountsChanged();
    server_->Reply<&AccountScreens::SunucuKayitonus>(*wire, &from, true);
  });
  server_->Answer<&AccountScreens::CmdSifreIstegiBasla>([this](net::NetworkConnection& from, AccountScreens& screens,
                                                               Ship target, int32_t version, const std::string& email) {
    auto* wire = screens.GetComponent<game::KullaniciKaydet>();
    if (!wire || !FromOwnShip(from, target)) return;
    const std::string normalised = game::NormaliseEmail(email);
    const Account* account = accounts_.WithEmail(normalised);
    const int32_t answer = FirstFailure({{version != game::GameManager::kVersion, kNotCurrentVersion},
                                         {!game::EmailKontrol(normalised), text::kInvalidEmail},
                                         {!account, kWrongEmail}});
    // An account can be found although the version check failed, so both conditions are needed
    // before the log says that its data was asked for.
    if (account && !answer) engine::Log::Plain("account data of " + account->name + " asked for; no mail is sent");
    server_->Reply<&AccountScreens::TargetSifreIstegiDonusMesajiDonus>(*wire, &from, answer ? answer : kAccountMailed);
  });
}

// Shared by the change and deletion steps. On success it leaves refused untouched, so callers must
// pass it in as 0; on failure it returns null and sets the reason. The pointer leads into the
// account list and must not be used after the account is removed.
const Account* StandinServer::Credentials(const std::string& name, const std::string& password,
                                          const std::string& email, int32_t& refused) const {
  const Account* account = accounts_.SignIn(name, password);
  if (!account) {
    // An unknown name and a wrong password get the same answer.
    refused = kIncorrectLogin;
  } else if (!account->email.empty() && game::NormaliseEmail(email) != account->email) {
    // An account stored without an e-mail skips this check, whatever the form holds. Otherwise the
    // typed address is normalised first, since the stored one already is.
    refused = kWrongEmail;
    account = nullptr;
  }
  return account;
}

void StandinServer::AnswerAccountChanges() {
  server_->Answer<&AccountScreens::CmdSifreDegistirmeyeBasla>(
      [this](net::NetworkConnection& from, AccountScreens& screens, Ship target, const std::string& name,
             const std::string& password, int32_t version, const std::string& email, const std::string& newPassword) {
        auto* wire = screens.GetComponent<game::KullaniciKaydet>();
        if (!wire || !FromOwnShip(from, target)) return;
        int32_t refused = FirstFailure({{version != game::GameManager::kVersion, kNotCurrentVersion},
                                        {Length(name) < kShortest, text::kNameTooShort},
                                        {Length(password) < kShortest, text::kPasswordTooShort},
                                        {Length(newPassword) < kShortest, text::kPasswordTooShort}});
        // The credentials are looked at once the form itself has passed, which spares a password
        // check for a malformed request. From here a non-null account means that refused is still
        // 0.
        const Account* account = refused ? nullptr : Credentials(name, password, email, refused);
        if (account) {
          if (auto failed = accounts_.SetPassword(account->playerId, newPassword)) {
            engine::Log::Plain("password change refused: " + *failed);
            refused = kWrongInformation;
          } else {
            engine::Log::Plain("password of " + name + " changed");
            AccountsChanged();
          }
        }
        server_->Reply<&AccountScreens::TargetSifreDonusMesajiDonus>(*wire, &from, refused ? refused : kPasswordChanged);
      });
  server_->Answer<&AccountScreens::CmdAdiDegistirmeyeBasla>(
      [this](net::NetworkConnection& from, AccountScreens& screens, Ship target, const std::string& name,
             const std::string& password, int32_t version, const std::string& email, const std::string& newName) {
        auto* wire = screens.GetComponent<game::KullaniciKaydet>();
        if (!wire || !FromOwnShip(from, target)) return;
        int32_t refused = FirstFailure({{version != game::GameManager::kVersion, kNotCurrentVersion},
                                        {Length(name) < kShortest, text::kNameTooShort},
                                        {Length(newName) < kShortest, text::kNameTooShort},
                                        {Length(password) < kShortest, text::kPasswordTooShort},
                                        {newName.find('/') != std::string::npos, kWrongInformation}});
        const Account* account = refused ? nullptr : Credentials(name, password, email, refused);
        if (account) {
          const int32_t id = account->playerId;
          // The search includes the account itself, so asking for the name it already has is
          // answered with kNameTaken.
          const bool taken = std::ranges::find(accounts_.all(), newName, &Account::name) != accounts_.all().end();
          if (taken) {
            refused = kNameTaken;
          } else if (auto failed = accounts_.Rename(id, newName)) {
            engine::Log::Plain("name change refused: " + *failed);
            refused = kWrongInformation;
          } else {
            engine::Log::Plain("account " + name + " is now " + newName);
            // A ship already at sea under this account takes the new name at once; SignedInShip
            // gives null when there is none. The player id does not change with the name, so codes
            // pending under it stay valid.
            if (game::Player* ship = SignedInShip(id)) ship->oyuncuadi.Set(newName);
            AccountsChanged();
          }
        }
        server_->Reply<&AccountScreens::TargetAdDonusMesajiDonus>(*wire, &from, refused ? refused : kNameChanged);
      });
}

void StandinServer::AnswerAccountDeletion() {
  server_->Answer<&AccountScreens::CmdHesapSilBasla>([this](net::NetworkConnection& from, AccountScreens& screens,
                                                            Ship target, const std::string& name,
                                                            const std::string& password, int32_t version,
                                                            const std::string& email) {
    auto* wire = screens.GetComponent<game::KullaniciKaydet>();
    if (!wire || !FromOwnShip(from, target)) return;
    int32_t refused = FirstFailure({{version != game::GameManager::kVersion, kNotCurrentVersion},
                                    {Length(name) < kShortest, text::kNameTooShort},
                                    {Length(password) < kShortest, text::kPasswordTooShort}});
    const Account* account = refused ? nullptr : Credentials(name, password, email, refused);
    // An account in play cannot be deleted, so the request has to come from a ship that is not
    // signed in to it.
    if (account && SignedInShip(account->playerId)) refused = kAccountOnline;
    if (!refused) {
      AccountCodes::Deletion& pending = codes_->deletions[account->playerId];
      // Assigning a whole new entry also resets the tries to kTries. Asking again thus replaces
      // the earlier code, which no longer works.
      pending = {AccountCodes::NewCode()};
      engine::Log::Plain("mail to " + name + ": the code that deletes the account is " + pending.code);
    }
    server_->Reply<&AccountScreens::TargetMailDonusHesapSilMesajiDonus>(*wire, &from, refused ? refused : kCodeMailed);
  });
  server_->Answer<&AccountScreens::SunucuHesapSilKaydet>([this](net::NetworkConnection& from, AccountScreens& screens,
                                                                Ship target, const std::string& name,
                                                                const std::string& password, const std::string& email,
                                                                const std::string& code) {
    auto* wire = screens.GetComponent<game::KullaniciKaydet>();
    if (!wire || !FromOwnShip(from, target)) return;
    int32_t refused = 0;
    // The reason in refused is not sent on, because this step's reply is a bare yes or no.
    const Account* account = Credentials(name, password, email, refused);
    // Without an account this is the end iterator, so the one test below covers both failed
    // credentials and no pending code.
    const auto pending = account ? codes_->deletions.find(account->playerId) : codes_->deletions.end();
    bool deleted = false;
    // Checked again because the account may have signed in since the first step. In that case the
    // code is not compared, no try is spent and the entry stays.
    if (pending != codes_->deletions.end() && !SignedInShip(account->playerId)) {
      deleted = AccountCodes::Same(code, pending->second.code);
      // The right code uses up the entry, and a wrong one costs a try: 3 goes to 2, then 1, and
      // the third wrong code reaches 0 and erases it. The iterator is invalid after that.
      if (deleted || --pending->second.tries <= 0) codes_->deletions.erase(pending);
    }
    if (deleted) {
      engine::Log::Plain("account " + name + " deleted");
      // The account pointer is dead after this line; what follows uses the copied result alone.
      accounts_.Remove(account->playerId);
      AccountsChanged();
    }
    server_->Reply<&AccountScreens::SunucuHesapSilDonus>(*wire, &from, deleted);
  });
}

void StandinServer::AnswerEmailChange() {
  server_->Answer<&AccountScreens::CmdMailDegistirmeyeBasla>(
      [this](net::NetworkConnection& from, AccountScreens& screens, Ship target, const std::string& name,
             const std::string& password, int32_t version, const std::string& email, const std::string& newEmail) {
        auto* wire = screens.GetComponent<game::KullaniciKaydet>();
        if (!wire || !FromOwnShip(from, target)) return;
        const std::string normalised = game::NormaliseEmail(newEmail);
        int32_t refused = FirstFailure({{version != game::GameManager::kVersion, kNotCurrentVersion},
                                        {Length(name) < kShortest, text::kNameTooShort},
                                        {Length(password) < kShortest, text::kPasswordTooShort},
                                        {!game::EmailKontrol(normalised), text::kInvalidEmail}});
        const Account* account = refused ? nullptr : Credentials(name, password, email, refused);
        // An address that belongs to any account is refused, including the one this account has
        // now.
        if (account && accounts_.WithEmail(normalised)) refused = kInUse;
        if (!refused) {
          // Both codes and the normalised address are kept together, and the tries start afresh.
          // An earlier unfinished change of the same account is overwritten.
          codes_->emailChanges[account->playerId] = {normalised, AccountCodes::NewCode(), AccountCodes::NewCode()};
          const AccountCodes::EmailChange& pending = codes_->emailChanges[account->playerId];
          engine::Log::Plain("mail to " + name + " at the current address: the code is " + pending.codeToCurrent);
          engine::Log::Plain("mail to " + name + " at the new address: the code is " + pending.codeToNew);
        }
        server_->Reply<&AccountScreens::TargetMailDonusMesajiDonus>(*wire, &from, refused ? refused : kCodeMailed);
      });
  server_->Answer<&AccountScreens::SunucuMailDegistirKaydet>(
      [this](net::NetworkConnection& from, AccountScreens& screens, Ship target, const std::string& name,
             const std::string& password, const std::string& newEmail, const std::string& code,
             const std::string& codeNew) {
        auto* wire = screens.GetComponent<game::KullaniciKaydet>();
        if (!wire || !FromOwnShip(from, target)) return;
        // This command carries no current e-mail, so SignIn is used in place of Credentials; the
        // code for the current address has to be given as well.
        const Account* account = accounts_.SignIn(name, password);
        const auto pending = account ? codes_->emailChanges.find(account->playerId) : codes_->emailChanges.end();
        bool changed = false;
        if (pending != codes_->emailChanges.end()) {
          const AccountCodes::EmailChange& want = pending->second;
          // Both codes are compared, so that a wrong one tells nothing of the other.
          const bool current = AccountCodes::Same(code, want.codeToCurrent);
          const bool fresh = AccountCodes::Same(codeNew, want.codeToNew);
          // The address must be the one the codes were made for, and it must still be free, since
          // another account may have taken it between the two steps.
          changed = current && fresh && game::NormaliseEmail(newEmail) == want.newEmail &&
                    !accounts_.WithEmail(want.newEmail);
          if (changed) accounts_.SetEmail(account->playerId, want.newEmail);
          // This comes after SetEmail because want refers into the entry being erased. Any failure
          // costs a try, even with both codes right, for instance when the address differs or has
          // been taken meanwhile.
          if (changed || --pending->second.tries <= 0) codes_->emailChanges.erase(pending);
        }
        if (changed) {
          engine::Log::Plain("e-mail of " + name + " changed");
          AccountsChanged();
        }
        server_->Reply<&AccountScreens::SunucuMailDegistirDonus>(*wire, &from, changed);
      });
}

}  // namespace standin
