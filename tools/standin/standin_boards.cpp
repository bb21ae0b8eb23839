// The event, season and Divod-ori-Zuvur boards in the simplest fair form:
// each account's event and season points come from the system ships and
// monsters it sinks (the event's only while the event runs), the
// Divod-ori-Zuvur board ranks by the team event's damage that its home page
// shows, and each board ranks every account of the stand-in, equal scores
// by player id. The event's fleet board ranks the fleets of those accounts
// by their members' event points.
#include "tools/standin/standin_boards.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/player.h"
#include "events/event_boards.h"
#include "net/network_connection.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"
#include "tools/standin/standin_social.h"

namespace standin {

namespace {

using game::ShipEventBoards;

game::Player* SignedIn(ShipEventBoards& on) {
  auto* player = on.GetComponent<game::Player>();
  return player && player->GirisYapildi ? player : nullptr;
}

// A board without a kind: its request and reply, and the rows a ship is
// sent.
template <auto Request, auto Reply, class Rows>
void AnswerPlayerBoard(testkit::ScriptedServer& server, Rows rows) {
  server.Answer<Request>([&server, rows](net::NetworkConnection&, ShipEventBoards& on) {
    game::Player* player = SignedIn(on);
    if (!player) return;
    const BoardRows r = rows(*player);
    server.Reply<Reply>(*player, r.names, r.scores, r.ownRank, r.nearNames, r.nearScores, r.nearPictures, r.ids);
  });
}

}  // namespace

void BoardScores::Kill(int32_t playerId, bool eventRunning) {
  Scores& s = scores_[playerId];
  s.season += kKillPoints;
  if (eventRunning) s.event += kKillPoints;
}

void StandinServer::CountBoardKill(const game::Player& shooter) {
  boards_->Kill(shooter.oyuncununid.get(), eventRunning_);
}

std::vector<BoardEntry> StandinServer::PlayerBoardEntries(const std::function<int64_t(int32_t)>& score) {
  std::vector<BoardEntry> entries;
  for (const Account& a : accounts_.all()) {
    const game::Player* ship = SignedInShip(a.playerId);
    entries.push_back({a.name, score(a.playerId), a.playerId, ship ? ship->hangiGemi.get() : kShipModel});
  }
  return entries;
}

std::vector<BoardEntry> StandinServer::FleetBoardEntries() {
  std::map<int32_t, BoardEntry> byFleet;
  for (const Account& a : accounts_.all()) {
    const Fleet* fleet = fleets_->Of(a.playerId);
    if (!fleet) continue;
    BoardEntry& entry = byFleet[fleet->id];
    entry = {fleet->name, entry.score + boards_->Of(a.playerId).event, fleet->id, fleet->picture};
  }
  std::vector<BoardEntry> entries;
  for (auto& [id, entry] : byFleet) entries.push_back(entry);
  return entries;
}

void StandinServer::AnswerBoards() {
  server_->Answer<&ShipEventBoards::EtkinlikSiralamaGetirSql>(
      [this](net::NetworkConnection&, ShipEventBoards& on, int32_t deger) {
        game::Player* player = SignedIn(on);
        if (!player) return;
        const bool fleets = deger == game::EventBoards::kFleetBoard;
        const int32_t own = player->oyuncununid.get();
        const Fleet* fleet = fleets ? fleets_->Of(own) : nullptr;
        // A player in no fleet ranks past the last fleet.
        BoardRows rows = fleets ? RankBoard(FleetBoardEntries(), fleet ? fleet->id : 0, 1)
                                : RankBoard(PlayerBoardEntries([this](int32_t id) { return boards_->Of(id).event; }),
                                            own, 1);
        const int32_t kind = fleets ? game::EventBoards::kFleetBoard : game::EventBoards::kPlayerBoard;
        server_->Reply<&ShipEventBoards::EtkinlikSiralamanadonenveriTargetRpc>(
            *player, rows.names, rows.scores, rows.ownRank, kind, rows.nearNames, rows.nearScores, rows.nearPictures,
            rows.ids);
      });
  AnswerPlayerBoard<&ShipEventBoards::SezonSiralamaGetirSql, &ShipEventBoards::SezonSiralamanadonenveriTargetRpc>(
      *server_, [this](const game::Player& player) {
        return RankBoard(PlayerBoardEntries([this](int32_t id) { return boards_->Of(id).season; }),
                         player.oyuncununid.get(), 1);
      });
  AnswerPlayerBoard<&ShipEventBoards::SkullBonesSiralamaGetirSQL,
                    &ShipEventBoards::SkullBonesSiralamanadonenveriTargetRpc>(
      *server_, [this](const game::Player& player) {
        return RankBoard(PlayerBoardEntries([this](int32_t id) { return teamEvent_->Of(id).damage; }),
                         player.oyuncununid.get(), 1);
      });
}

}  // namespace standin
