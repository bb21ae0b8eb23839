// The daily quests' server half, in the simplest fair form: one quest at a
// time, taken for the map level the ship is on; sinks, hits and kills on the
// two maps of that level count toward the scene's target, and the scene's
// reward of that level is paid into the wallet. A kind given up or completed
// stays closed for 20 hours.
#include <algorithm>
#include <string>
#include <vector>

#include "core/player.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "events/daily_quests.h"
#include "events/quests_exam.h"
#include "net/network_connection.h"
#include "sailing/map_layout.h"
#include "scene/quests.h"
#include "ship/levels.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::DailyQuests;
using game::ShipDailyQuests;

constexpr double kMinute = 60;
// What a kind that never closed reports: a day, open.
constexpr int32_t kNeverClosed = 1440;

}  // namespace

// Whole minutes since the kind was closed, at most 1440. Closed at second 600 and asked at second
// 4230, it gives 3630 / 60 = 60.5, cut to 60. The kind must be a valid index; callers check that
// first.
int32_t StandinServer::QuestMinutes(const DailyQuestState& q, int kind) const {
  const double closed = q.closedAt[static_cast<size_t>(kind)];
  // A negative time means the kind has not been closed yet.
  if (closed < 0) return kNeverClosed;
  const double now = server_->scene().time().timeAsDouble();
  // The cap is applied while the value is still a double, so a very long wait cannot overflow the
  // cast.
  return static_cast<int32_t>(std::min<double>((now - closed) / kMinute, kNeverClosed));
}

// Sends the whole quest state with the minutes of every kind, and is the shared answer to showing,
// starting and giving up a quest.
void StandinServer::SendQuestInfo(game::Player& player, int32_t shown) {
  const DailyQuestState& q = events_->Quest(player.oyuncununid.get());
  std::vector<int32_t> minutes;
  for (int kind = 0; kind < DailyQuests::kKinds; ++kind) minutes.push_back(QuestMinutes(q, kind));
  // The kind shown comes from the client and may be out of range. It is sent back as it came, but
  // its waiting time is then the 1440 of an open kind instead of a read past the vector.
  const bool known = shown >= 0 && shown < DailyQuests::kKinds;
  const int32_t level = static_cast<int32_t>(game::KullaniciLevelHesapla(wallets_->Of(player.oyuncununid.get()).experience));
  server_->Reply<&ShipDailyQuests::GunlukGorevlerBilgiGosterDonenVeriSonucu>(
      player, int32_t{q.running}, shown, std::to_string(known ? minutes[static_cast<size_t>(shown)] : kNeverClosed),
      int32_t{q.level}, level, int32_t{q.progress}, minutes);
}

void StandinServer::CountDailyQuest(game::Player& player, int kind, int64_t amount) {
  // Stands before the early returns, so the season is told of the amount even when no daily quest
  // counts it.
  SeasonSeesDailyKind(player, kind, amount);
  DailyQuestState& q = events_->Quest(player.oyuncununid.get());
  // Only the running kind counts, and only while the ship is on a map of the level the quest was
  // taken for.
  if (q.running != kind || game::GetHarita(player.harita.get()) != q.level) return;
  // Levels start at 1 and the tables at 0, so level 1 reads entry 0.
  const auto at = static_cast<size_t>(q.level - 1);
  const int target = game::kDailyQuestTargets[static_cast<size_t>(kind)][at];
  // Added in 64 bits and capped: at 8 of 10, an amount of 5 gives 10, not 13.
  q.progress = static_cast<int32_t>(std::min<int64_t>(q.progress + amount, target));
  if (q.progress < target) return;
  const int32_t id = player.oyuncununid.get();
  wallets_->Credit(id, Currency::Experience, game::kDailyQuestExperience[at]);
  wallets_->Credit(id, Currency::Gold, game::kDailyQuestGold[at]);
  wallets_->Credit(id, Currency::Pearls, game::kDailyQuestPearls[at]);
  // With no quest running, further sinks or hits return early above, so the reward is paid once.
  q.running = -1;
  q.closedAt[static_cast<size_t>(kind)] = server_->scene().time().timeAsDouble();
  engine::Log::Plain("player " + std::to_string(id) + " completes daily quest " + std::to_string(kind));
  server_->Reply<&ShipDailyQuests::GunlukGorevlerineEklemeYapDonenVeriSonucu>(
      player, int32_t{game::kDailyQuestExperience[at]}, int32_t{game::kDailyQuestGold[at]},
      int32_t{game::kDailyQuestPearls[at]});
  // Sent after the quest is closed, so the client gets the kind with its wait just begun.
  SendQuestInfo(player, kind);
}

// The stand-in counts no exam task: the exam and the side menu show no
// progress, and the daily quest's state as it stands.
void StandinServer::AnswerQuestTracker() {
  auto level = [this](game::Player& p) {
    return static_cast<int32_t>(game::KullaniciLevelHesapla(wallets_->Of(p.oyuncununid.get()).experience));
  };
  // One zero for each exam task. The handlers keep their own copies, as this vector ends with the
  // function.
  const std::vector<int32_t> none(game::QuestTracker::kTasks, 0);
  server_->Answer<&game::ShipQuestTracker::KorsanSinaviGorevBilgiGosterSQL>(
      [this, level, none](net::NetworkConnection&, game::ShipQuestTracker& part) {
        if (game::Player* p = SignedInPlayer(part)) server_->Reply<&game::ShipQuestTracker::GorevBilgiGosterDonenVeriSonucu>(*p, none, level(*p));
      });
  server_->Answer<&game::ShipQuestTracker::KenarMenuGorevBilgiGosterSQL>(
      [this, level, none](net::NetworkConnection&, game::ShipQuestTracker& part) {
        game::Player* p = SignedInPlayer(part);
        if (!p) return;
        const DailyQuestState& q = events_->Quest(p->oyuncununid.get());
        server_->Reply<&game::ShipQuestTracker::KenarMenuGorevBilgiGosterDonenVeriSonucu>(*p, none, level(*p), q.running, q.level,
                                                                                          q.progress);
      });
}

void StandinServer::AnswerDailyQuests() {
  AnswerQuestTracker();
  server_->Answer<&ShipDailyQuests::GunlukGorevlerBilgiGosterSQL>(
      [this](net::NetworkConnection&, ShipDailyQuests& part, int32_t kind) {
        if (game::Player* p = SignedInPlayer(part)) SendQuestInfo(*p, kind);
      });
  server_->Answer<&ShipDailyQuests::GunlukGorevBaslatSQL>([this](net::NetworkConnection&, ShipDailyQuests& part, int32_t kind) {
    game::Player* p = SignedInPlayer(part);
    if (!p) return;
    DailyQuestState& q = events_->Quest(p->oyuncununid.get());
    const bool known = kind >= 0 && kind < DailyQuests::kKinds;
    // The kind is checked first because QuestMinutes uses it as an index. One that was never
    // closed reports 1440 minutes and so passes the wait.
    if (known && q.running == -1 && QuestMinutes(q, kind) >= DailyQuests::kOpenAfterMinutes) {
      // Fixes the level to that of the map the ship is on now and starts at 0. The closing times
      // are handed back in, or the waits of the other kinds would be lost.
      q = {kind, game::GetHarita(p->harita.get()), 0, q.closedAt};
    }
    // Sent whether or not the quest began; after a refusal the client simply gets the unchanged
    // state.
    SendQuestInfo(*p, kind);
  });
  server_->Answer<&ShipDailyQuests::GunlukGorevVazgecSQL>([this](net::NetworkConnection&, ShipDailyQuests& part, int32_t kind) {
    game::Player* p = SignedInPlayer(part);
    if (!p) return;
    DailyQuestState& q = events_->Quest(p->oyuncununid.get());
    // The test for 0 or more matters when nothing runs: a request for kind -1 would equal the idle
    // value -1 and write before the start of closedAt.
    if (q.running >= 0 && q.running == kind) {
      q.closedAt[static_cast<size_t>(kind)] = server_->scene().time().timeAsDouble();
      q.running = -1;
      q.progress = 0;
    }
    SendQuestInfo(*p, kind);
  });
}

}  // namespace standin
