// Moderation in its least visible form: a moderator's ban closes a player's
// chat for its days (each refused line tells the minutes left), a kick
// closes a signed-in player's chat for that client's run, and everyone's
// chat reports are taken and thanked for. The server checks the sender's
// rights; a request of anyone else is refused and logged. The address ban
// and the admin box's coded actions are a real server's own: a moderator is
// told the stand-in keeps none.
#include "tools/standin/standin_moderation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/player.h"
#include "engine/log.h"
#include "moderation/admin_panel.h"
#include "social/chat_calls.h"
#include "social/chat_screen.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::AdminPanelCalls;
using game::Player;

// The panel gets kChatClosed for a ban or a kick that took effect, kOffline for a kick of someone
// not signed in, and kReported for a report.
constexpr std::string_view kChatClosed = "CHAT";
constexpr std::string_view kOffline = "Offline";
constexpr std::string_view kReported = "sikayet";
// In seconds, the unit of the server time that bans are measured against.
constexpr double kDay = 24 * 60 * 60;

std::string NotKept(int32_t action) {
  return "Action " + std::to_string(action) + " is not known to the stand-in server";
}

}  // namespace

// A ban that has run out stays in the map but counts as none, from the very second it ends.
// Rounding up means a running ban never reports 0: 61 s left gives 2 minutes, half a second gives
// 1.
std::optional<int64_t> ModerationState::MinutesLeft(int32_t playerId, double now) const {
  const auto ban = chatBans.find(playerId);
  if (ban == chatBans.end() || ban->second <= now) return std::nullopt;
  return static_cast<int64_t>(std::ceil((ban->second - now) / 60));
}

// Looked up by account name at each call and not stored in the account, so the moderators set is
// the one place that decides.
int32_t StandinServer::RightsOf(const Account& account) const {
  return moderation_->moderators.contains(account.name) ? ModerationState::kModeratorRights : 0;
}

// The gate for the moderator requests below: it returns the sender when he may act and null when
// the handler must stop. A sender not signed in is dropped silently; one without rights is logged.
// Neither gets a reply.
Player* StandinServer::Moderator(Player* sender, std::string_view what) {
  if (!sender || !sender->GirisYapildi) return nullptr;
  const auto& all = accounts_.all();
  // The rights hang on the account name, so the account is found by player id first; the player's
  // displayed name plays no part.
  const auto account = std::ranges::find(all, sender->oyuncununid.get(), &Account::playerId);
  if (account != all.end() && RightsOf(*account) != 0) return sender;
  engine::Log::Plain(std::string(what) + " of " + sender->oyuncuadi.get() + " refused: not a moderator");
  return nullptr;
}

// True means the line is refused and the sender has already been told the minutes left, so the
// caller has only to drop it.
bool StandinServer::ChatBanned(Player& sender) {
  const auto left = moderation_->MinutesLeft(sender.oyuncununid.get(), server_->scene().time().timeAsDouble());
  if (!left) return false;
  engine::Log::Plain("chat line of " + sender.oyuncuadi.get() + " refused: banned from the chat");
  server_->Reply<&game::ChatCalls::OyuncuBanMesajDondur>(sender, std::to_string(*left));
  return true;
}

void StandinServer::AnswerModeration() {
  server_->Answer<&AdminPanelCalls::OyuncuBanla>([this](net::NetworkConnection&, AdminPanelCalls& on, int32_t id,
                                                        const std::string&, int32_t days) {
    Player* moderator = Moderator(on.GetComponent<Player>(), "a ban");
    if (!moderator) return;
    const auto& all = accounts_.all();
    // Starts as the success answer; each failed check below replaces it, and just one reply goes
    // out at the end.
    std::string answer(kChatClosed);
    // The id is looked up among the accounts, not the signed-in players, so an offline player can
    // be banned too.
    if (std::ranges::find(all, id, &Account::playerId) == all.end()) {
      answer = "No account has the id " + std::to_string(id);
    } else if (days < 1 || days > ModerationState::kMaxBanDays) {
      answer = "A ban lasts 1 to " + std::to_string(ModerationState::kMaxBanDays) + " days";
    } else {
      // A new ban replaces the old one and counts from now: 1 day given during a 10-day ban leaves
      // 1 day. The longest, 3650 days, adds 315360000 s.
      moderation_->chatBans[id] = server_->scene().time().timeAsDouble() + days * kDay;
      engine::Log::Plain(moderator->oyuncuadi.get() + " banned player " + std::to_string(id) + " from the chat for " +
                         std::to_string(days) + " day(s)");
    }
    server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*moderator, answer);
  });
  server_->Answer<&AdminPanelCalls::OyuncuKickle>([this](net::NetworkConnection&, AdminPanelCalls& on, int32_t id,
                                                         const std::string&) {
    Player* moderator = Moderator(on.GetComponent<Player>(), "a kick");
    ServerGameManager* manager = Manager();
    // The kick is a broadcast, which needs the manager; without one the request ends here with no
    // answer.
    if (!moderator || !manager) return;
    if (!SignedInShip(id)) {
      server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*moderator, std::string(kOffline));
      return;
    }
    engine::Log::Plain(moderator->oyuncuadi.get() + " kicked player " + std::to_string(id) + " from the chat");
    // Goes to every client with the kicked player's id. Nothing is written to chatBans, so
    // ChatBanned does not refuse his lines because of a kick.
    server_->Broadcast<&game::ChatScreen::OyuncuChattenKickle>(*manager, id);
    server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*moderator, std::string(kChatClosed));
  });
  server_->Answer<&AdminPanelCalls::MesajSikayet>([this](net::NetworkConnection&, AdminPanelCalls& on, int32_t id,
                                                         const std::string&) {
    Player* reporter = on.GetComponent<Player>();
    // Reporting needs a signed-in player but no moderator rights. The report goes to the log and
    // changes no state.
    if (!reporter || !reporter->GirisYapildi) return;
    engine::Log::Plain(reporter->oyuncuadi.get() + " reported a chat line of player " + std::to_string(id));
    server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*reporter, std::string(kReported));
  });
  server_->Answer<&AdminPanelCalls::AdminOyuncuIPBanlaSQL>([this](net::NetworkConnection&, AdminPanelCalls& on,
                                                                  const std::string&) {
    // The rights are checked even though nothing is banned, so only a moderator gets this answer;
    // others are logged as refused.
    if (Player* moderator = Moderator(on.GetComponent<Player>(), "an address ban")) {
      server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(
          *moderator, std::string("The stand-in server bans no address: every client comes from loopback"));
    }
  });
  server_->Answer<&AdminPanelCalls::AdminPanelYapilacaklarSQL>([this](net::NetworkConnection&, AdminPanelCalls& on,
                                                                      int32_t code) {
    if (Player* moderator = Moderator(on.GetComponent<Player>(), "an admin action")) {
      server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*moderator, NotKept(code));
    }
  });
  // Of the three numbers sent, only the middle one, the operation, is used: it is named in the
  // answer.
  server_->Answer<&AdminPanelCalls::AdminPanelYapilacaklarCokluSQL>(
      [this](net::NetworkConnection&, AdminPanelCalls& on, int32_t, int32_t operation, int32_t) {
        if (Player* moderator = Moderator(on.GetComponent<Player>(), "an admin action")) {
          server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*moderator, NotKept(operation));
        }
      });
  // Here the operation comes first and the text after it is ignored.
  server_->Answer<&AdminPanelCalls::AdminPanelYapilacaklarCokluStringSQL>(
      [this](net::NetworkConnection&, AdminPanelCalls& on, int32_t operation, const std::string&) {
        if (Player* moderator = Moderator(on.GetComponent<Player>(), "an admin action")) {
          server_->Reply<&AdminPanelCalls::AdminPanelDonenVeriSonucu>(*moderator, NotKept(operation));
        }
      });
}

}  // namespace standin
