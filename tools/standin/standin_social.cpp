// The blacklist, the profiles, the ranking boards and the locator in the
// simplest fair form: the blacklist is kept per account, profiles and
// boards show what the stand-in knows of its accounts (experience, elite
// and war points, the ships and monsters they sank), and the locator tells
// where a signed-in ship really is, refusing the protected players.
#include "tools/standin/standin_social.h"

#include <algorithm>
#include <string>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "sailing/grid_coordinates.h"
#include "sailing/map_layout.h"
#include "scene/social_screens.h"
#include "social/ranking_board.h"
#include "social/social_calls.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::SocialCalls;

constexpr int32_t kBlacklistAdd = 1;
// On these two boards the fleet is ranked instead of the accounts; BoardEntries and OwnBoardId
// must both treat them so.
constexpr int32_t kFleetSinkBoard = 3;
constexpr int32_t kFleetExperienceBoard = 9;
// Board kinds run from 0 to kBoards - 1; requests outside that range get no reply.
constexpr int32_t kBoards = 10;

std::string Text(int64_t n) { return std::to_string(n); }

}  // namespace

// The caller works out known, which says whether id belongs to an account. Only adding depends on
// it; an entry can be removed without it. A change that breaks a rule is dropped silently.
void SocialState::Change(int32_t owner, int32_t id, int32_t action, bool known) {
  std::vector<int32_t>& list = blacklists[owner];
  const auto at = std::ranges::find(list, id);
  if (action == kBlacklistAdd) {
    // Keeps the list free of unknown ids, the owner itself and duplicates, and no longer than
    // kMaxBlacklist.
    if (known && id != owner && at == list.end() && list.size() < kMaxBlacklist) list.push_back(id);
  } else if (action == game::kBlacklistRemoveCode && at != list.end()) {
    list.erase(at);
  }
}

// Takes the entries by value because it sorts them. The result holds one page of rows, the rank of
// ownId and the entries just around that rank.
BoardRows RankBoard(std::vector<BoardEntry> entries, int32_t ownId, int32_t page) {
  std::ranges::sort(entries, [](const BoardEntry& a, const BoardEntry& b) {
    // Equal scores are ordered by the lower id, so ties fall the same way on each request and a
    // player does not drift between pages.
    return a.score != b.score ? a.score > b.score : a.id < b.id;
  });
  BoardRows rows;
  // Pages count from 1, and anything lower is read as 1: page 3 starts at index 2 * kRows. The
  // 64-bit arithmetic keeps a huge page number from the client from overflowing.
  const int64_t first = (int64_t{std::max(page, 1)} - 1) * int64_t{game::RankingBoard::kRows};
  // A page has kRows rows in each list, padded with empty texts and id 0 past the last entry, so
  // the three lists stay aligned.
  for (std::size_t i = 0; i < game::RankingBoard::kRows; ++i) {
    const auto at = static_cast<std::size_t>(first) + i;
    const bool filled = first >= 0 && at < entries.size();
    rows.names.push_back(filled ? entries[at].name : "");
    rows.scores.push_back(filled ? Text(entries[at].score) : "");
    rows.ids.push_back(filled ? entries[at].id : 0);
  }
  // An id that is not on the board gives the end iterator, and so a rank one past the last: 6 on a
  // board of 5.
  const auto own = std::ranges::find(entries, ownId, &BoardEntry::id);
  rows.ownRank = static_cast<int32_t>(own - entries.begin()) + 1;
  // Gives three rows: the rank above, the own rank and the rank below. For rank 1 the first row is
  // blank, because rank 0 does not exist; for the last rank the third one is.
  for (int32_t rank = rows.ownRank - 1; rank <= rows.ownRank + 1; ++rank) {
    const bool filled = rank >= 1 && static_cast<std::size_t>(rank) <= entries.size();
    // Gives e something to refer to on blank rows, whose picture is then the default of
    // BoardEntry.
    const BoardEntry none;
    const BoardEntry& e = filled ? entries[static_cast<std::size_t>(rank - 1)] : none;
    rows.nearNames.push_back(filled ? e.name : "");
    rows.nearScores.push_back(filled ? Text(e.score) : "");
    rows.nearPictures.push_back(e.picture);
  }
  return rows;
}

// Walks the connections until the index yields none. Connections without an identity or a
// signed-in player are passed over, so null means that the account is not sailing now.
game::Player* StandinServer::SignedInShip(int32_t playerId) const {
  for (size_t i = 0; auto* connection = server_->Connection(i); ++i) {
    auto* identity = connection->identity();
    auto* player = identity ? identity->GetComponent<game::Player>() : nullptr;
    if (player && player->GirisYapildi && player->oyuncununid.get() == playerId) return player;
  }
  return nullptr;
}

// Builds the unsorted entries of one board; RankBoard does the ordering. The fleet boards have a
// single entry that sums all accounts, so sinkings of 3 and 4 make a total of 7.
std::vector<BoardEntry> StandinServer::BoardEntries(int32_t kind) {
  std::vector<BoardEntry> entries;
  if (kind == kFleetSinkBoard || kind == kFleetExperienceBoard) {
    // Every account sails in the one fleet, which is its own board.
    int64_t total = 0;
    for (const Account& a : accounts_.all()) {
      total += kind == kFleetSinkBoard ? social_->tallies[a.playerId].playerShips : wallets_->Of(a.playerId).experience;
    }
    entries.push_back({SocialState::kFleetName, total, kFleet, 0});
    return entries;
  }
  for (const Account& a : accounts_.all()) {
    const SocialState::Tally& tally = social_->tallies[a.playerId];
    int64_t score = 0;
    // Kinds 3 and 9 have returned above. Kinds 4, 5 and 8 keep the score 0, so RankBoard lists
    // their accounts by id.
    switch (kind) {
      case 0: score = wallets_->Of(a.playerId).experience; break;
      case 1: score = ships_->Of(a.playerId).warPoints; break;
      case 2: score = wallets_->Of(a.playerId).elitePoints; break;
      case 6: score = tally.systemShips; break;
      case 7: score = tally.monsters; break;
      default: break;  // quests, daily logins and chests: the stand-in keeps none
    }
    // A ship at sea shows the model it uses now; an account that is not signed in shows
    // kShipModel.
    const game::Player* ship = SignedInShip(a.playerId);
    entries.push_back({a.name, score, a.playerId, ship ? ship->hangiGemi.get() : kShipModel});
  }
  return entries;
}

// Must name the same id that BoardEntries stores for the kind. Otherwise RankBoard would not find
// the player's entry and would report a rank past the end.
int32_t StandinServer::OwnBoardId(const game::Player& player, int32_t kind) {
  return kind == kFleetSinkBoard || kind == kFleetExperienceBoard ? kFleet : player.oyuncununid.get();
}

// The request arrives on SignInRequests, but the reply is a SocialCalls one. An account without a
// blacklist gets an empty list.
void StandinServer::AnswerBlacklist() {
  server_->Answer<&game::SignInRequests::KaraListeGosterSql>([this](net::NetworkConnection&, game::SignInRequests& on) {
    auto* player = on.GetComponent<game::Player>();
    if (!player || !player->GirisYapildi) return;
    server_->Reply<&SocialCalls::KaraListeGosterDonenVeriSonucu>(*player,
                                                                 social_->blacklists[player->oyuncununid.get()]);
  });
}

void StandinServer::AnswerSocial() {
  auto signedIn = [](SocialCalls& on) -> game::Player* {
    auto* player = on.GetComponent<game::Player>();
    return player && player->GirisYapildi ? player : nullptr;
  };
  server_->Answer<&SocialCalls::KaraListeEkleCikarSql>(
      [=, this](net::NetworkConnection&, SocialCalls& on, int32_t id, int32_t action) {
        game::Player* player = signedIn(on);
        if (!player) return;
        // Looked up in all accounts, not just the signed-in ones, so an offline player can be
        // blacklisted too.
        const bool known = std::ranges::any_of(accounts_.all(), [id](const Account& a) { return a.playerId == id; });
        social_->Change(player->oyuncununid.get(), id, action, known);
        // Sent even when Change did nothing; it does not say whether the list changed.
        server_->Reply<&SocialCalls::KaraListeEkleDonenVeriSonucu>(*player);
      });
  server_->Answer<&SocialCalls::ProfilGoster>([=, this](net::NetworkConnection&, SocialCalls& on, int32_t id) {
    if (game::Player* player = signedIn(on)) SendProfile(*player, id);
  });
  // Answers the first page together with the player's own rank and neighbours. Later pages come
  // through the next handler, which sends rows only.
  server_->Answer<&SocialCalls::SiralamaGetirSql>([=, this](net::NetworkConnection&, SocialCalls& on, int32_t kind) {
    game::Player* player = signedIn(on);
    if (!player || kind < 0 || kind >= kBoards) return;
    BoardRows rows = RankBoard(BoardEntries(kind), OwnBoardId(*player, kind), 1);
    server_->Reply<&SocialCalls::SiralamanadonenveriTargetRpc>(*player, rows.names, rows.scores, rows.ownRank, kind,
                                                               rows.nearNames, rows.nearScores, rows.nearPictures,
                                                               rows.ids);
  });
  server_->Answer<&SocialCalls::SiralamaBaskaLigGetirSql>(
      [=, this](net::NetworkConnection&, SocialCalls& on, int32_t kind, int32_t page) {
        game::Player* player = signedIn(on);
        // Page 1 belongs to the handler above, so a lower page than 2 gets no reply.
        if (!player || kind < 0 || kind >= kBoards || page < 2) return;
        BoardRows rows = RankBoard(BoardEntries(kind), OwnBoardId(*player, kind), page);
        server_->Reply<&SocialCalls::SiralamaBaskaLigGetirDonenveriTargetRpc>(*player, rows.names, rows.scores,
                                                                             rows.ids);
      });
  server_->Answer<&SocialCalls::CasusNeredeBulSQL>([=, this](net::NetworkConnection&, SocialCalls& on, int32_t kim) {
    if (game::Player* player = signedIn(on)) SendLocation(*player, kim);
  });
}

void StandinServer::SendProfile(game::Player& to, int32_t id) {
  const auto account = std::ranges::find(accounts_.all(), id, &Account::playerId);
  // An unknown id gets no reply. The check stands before the stores are read, because ships_->Of
  // would create an entry for any id it is asked for.
  if (account == accounts_.all().end()) return;
  const Wallet& wallet = wallets_->Of(id);
  const Ships& ships = ships_->Of(id);
  const SocialState::Tally& tally = social_->tallies[id];
  // The client gets 17 counters; the first three are filled and the rest stay 0.
  std::vector<int32_t> counts(17, 0);
  counts[0] = tally.systemShips;
  counts[1] = tally.playerShips;
  counts[2] = tally.monsters;
  // May be null, since the profile of an offline account is shown as well; the model then falls
  // back to kShipModel.
  const game::Player* ship = SignedInShip(id);
  // The combat values are those every stand-in ship sails with; the
  // stand-in keeps no registration dates.
  server_->Reply<&SocialCalls::ProfilDonenVeriSonucu>(
      to, account->name, std::string(SocialState::kFleetName), Text(wallet.experience), Text(kCannonDamage),
      Text(static_cast<int64_t>(kHitChance * 100)), Text(static_cast<int64_t>(kRange)),
      Text(static_cast<int64_t>(kCannonInterval)), Text(shipHealth_), Text(static_cast<int64_t>(shipSpeed_)),
      std::string("0"), Text(wallet.elitePoints), Text(ships.warPoints), std::string("0"), std::string("0"),
      std::string(), counts, int32_t{ship ? ship->hangiGemi.get() : kShipModel}, std::vector<int32_t>{0});
}

void StandinServer::SendLocation(game::Player& to, int32_t kim) {
  // Checked before the search, so the asker gets the same negative reply for a protected player as
  // for one who is offline. Only the log tells the two apart.
  const bool refused = std::ranges::find(game::kLocatorProtectedIds, kim) != game::kLocatorProtectedIds.end();
  const game::Player* located = refused ? nullptr : SignedInShip(kim);
  if (refused) engine::Log::Plain("the locator refuses protected player " + std::to_string(kim));
  if (!located) {
    server_->Reply<&SocialCalls::CasusNeredeBulDonenVeri>(to, false, std::string(), int32_t{0});
    return;
  }
  // The grid coordinate sits at the places the client reads it at: the
  // column 15 characters from the end, the row 10 from it.
  const engine::Vector3 at = located->transform().position();
  const int map = located->harita.get();
  // The ending is part of the format. ", online" is 8 characters long, so the row is read from 2
  // characters before it and the column from 7 before it. Changing the ending shifts both, while
  // the length of the player's name in front does not matter.
  const std::string text = located->oyuncuadi.get() + " " + game::GetMapCoordinate(std::to_string(map)) + " " +
                           game::KonumCıktıAl(at.x, at.y) + ", online";
  server_->Reply<&SocialCalls::CasusNeredeBulDonenVeri>(to, true, text, int32_t{map});
}

}  // namespace standin
