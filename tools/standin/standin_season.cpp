// The season's server half in the simplest fair form: every season quest
// counts what the stand-in sees of it (hits on system ships and monsters,
// monster kills and the health its repair restores), against the client
// scene's targets; each quest completed raises the season level by one, up
// to 30, and opens one more quest. A row of either track is claimed in
// order once the level reaches it, the pass track only with the season
// ticket, and is paid into the wallet. The season ends on the last day of
// the current month (UTC).
#include "tools/standin/standin_season.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/player.h"
#include "engine/date_time_text.h"
#include "engine/log.h"
#include "events/season.h"
#include "net/network_connection.h"
#include "scene/season.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ShipSeason;

constexpr int kFlameBalls = 2;
// A day past every month's end, which the date brings to its last day.
constexpr int kLastDay = 31;
// The daily-quest kinds' season quests: 0 (sinks) has none of its own.
constexpr std::array<int, 5> kDailyKindQuests = {-1, 4, 27, 26, 25};

game::Player* SignedIn(engine::Component& part) {
  auto* player = part.GetComponent<game::Player>();
  return player && player->GirisYapildi ? player : nullptr;
}

int32_t Capped(int64_t amount) {
  return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

std::string SeasonEndDate() {
  const engine::LocalDateTime today = engine::ToLocalDateTime(engine::DeviceClock::Now(), "UTC");
  return game::SeasonEndDateText(kLastDay, today.month, today.year);
}

}  // namespace

int32_t SeasonState::Stage() const {
  const auto done = static_cast<int32_t>(std::count(completed.begin(), completed.end(), true));
  return std::min<int32_t>(kOpenAtStart + done, kQuests);
}

bool SeasonState::Add(int quest, int64_t amount, int64_t target) {
  if (quest < 0 || quest >= kQuests || amount <= 0) return false;
  const auto q = static_cast<size_t>(quest);
  progress[q] = std::min(progress[q] + amount, std::numeric_limits<int64_t>::max() / 2);
  if (completed[q] || progress[q] < target) return false;
  completed[q] = true;
  return true;
}

int SeasonQuestOfDailyKind(int kind) {
  return kind >= 0 && kind < static_cast<int>(kDailyKindQuests.size()) ? kDailyKindQuests[static_cast<size_t>(kind)] : -1;
}

void StandinServer::SeasonSeesDailyKind(game::Player& player, int kind, int64_t amount) {
  CountSeason(player, SeasonQuestOfDailyKind(kind), amount);
}

void StandinServer::CountSeason(game::Player& player, int quest, int64_t amount) {
  if (quest < 0 || quest >= SeasonState::kQuests) return;
  const int32_t id = player.oyuncununid.get();
  if (!seasons_->Of(id).Add(quest, amount, game::kSeasonQuestTargets[static_cast<size_t>(quest)])) return;
  Wallet& w = wallets_->Of(id);
  w.seasonLevel = std::min(w.seasonLevel + 1, SeasonState::kMaxLevel);
  engine::Log::Plain("player " + std::to_string(id) + " completes season quest " + std::to_string(quest) +
                     ", season level " + std::to_string(w.seasonLevel));
}

void StandinServer::SendSeasonProgress(game::Player& player) {
  const int32_t id = player.oyuncununid.get();
  const SeasonState& s = seasons_->Of(id);
  server_->Reply<&ShipSeason::SezonProgressGosterDonenVeriSonucu>(player, wallets_->Of(id).seasonLevel, s.claimedFree,
                                                                   s.claimedPass, SeasonEndDate());
}

void StandinServer::ClaimSeasonRow(game::Player& player, int32_t row, bool pass) {
  const int32_t id = player.oyuncununid.get();
  SeasonState& s = seasons_->Of(id);
  const Wallet& w = wallets_->Of(id);
  int32_t& claimed = pass ? s.claimedPass : s.claimedFree;
  if (row != claimed || row >= std::min(w.seasonLevel, SeasonState::kMaxLevel) || (pass && !w.seasonPass)) {
    engine::Log::Plain("player " + std::to_string(id) + " may not claim season row " + std::to_string(row) +
                       (pass ? " of the pass" : ""));
    SendSeasonProgress(player);
    return;
  }
  ++claimed;
  const int64_t times = row + 1;
  if (pass) {
    wallets_->Credit(id, Currency::Pearls, SeasonState::kPassPearls * times);
    wallets_->Of(id).materials[kFlameBalls] += SeasonState::kPassFlameBalls * times;
  } else {
    wallets_->Credit(id, Currency::Gold, SeasonState::kFreeGold * times);
  }
  server_->Reply<&ShipSeason::SezonProgressOdulAlDonenVeriSonucu>(player);
}

void StandinServer::AnswerSeason() {
  server_->Answer<&ShipSeason::SezonGorevlerBilgiGosterSQL>([this](net::NetworkConnection&, ShipSeason& part, int32_t quest) {
    game::Player* p = SignedIn(part);
    if (!p) return;
    if (quest < 0 || quest >= SeasonState::kQuests) {
      engine::Log::Plain("no season quest " + std::to_string(quest));
      return;
    }
    const SeasonState& s = seasons_->Of(p->oyuncununid.get());
    std::vector<int32_t> progress;
    for (int64_t amount : s.progress) progress.push_back(Capped(amount));
    server_->Reply<&ShipSeason::SezonGorevlerBilgiGosterDonenVeriSonucu>(*p, quest, progress, s.Stage());
  });
  server_->Answer<&ShipSeason::SezonProgressGosterSQL>([this](net::NetworkConnection&, ShipSeason& part) {
    if (game::Player* p = SignedIn(part)) SendSeasonProgress(*p);
  });
  server_->Answer<&ShipSeason::SezonProgressOdulAlSQL>([this](net::NetworkConnection&, ShipSeason& part, int32_t row) {
    if (game::Player* p = SignedIn(part)) ClaimSeasonRow(*p, row, false);
  });
  server_->Answer<&ShipSeason::SezonProgressPassOdulAlSQL>([this](net::NetworkConnection&, ShipSeason& part, int32_t row) {
    if (game::Player* p = SignedIn(part)) ClaimSeasonRow(*p, row, true);
  });
}

}  // namespace standin
