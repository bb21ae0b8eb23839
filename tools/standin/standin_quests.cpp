// The daily quests' server half, in the simplest fair form: one quest at a
// time, taken for the map level the ship is on; sinks, hits and kills on the
// two maps of that level count toward the scene's target, and the scene's
// reward of that level is paid into the wallet. A kind given up or completed
// stays closed for 20 hours. The pirate exam counts the sinks, kills, chests
// and admiral hits of the player's level; with all six tasks done the
// level's rewards are paid and the level rises.
#include "tools/standin/standin_quests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/player.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "events/daily_quests.h"
#include "events/quests_exam.h"
#include "net/network_connection.h"
#include "npc/npc_classes.h"
#include "sailing/materials.h"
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

// The exam rewards' MaterialIds after experience, gold and pearls: flame
// and firework cannonballs.
constexpr int kFlameBalls = 2, kFireworkBalls = 3;

}  // namespace

int ExamTaskOf(int level, ExamEvent event, int npcid) {
  if (level < 1 || level > game::QuestTracker::kExamLevels) return -1;
  switch (event) {
    case ExamEvent::StandardSink: {
      const int task = npcid - 2 * (level - 1);
      return task >= 0 && task <= 2 ? task : -1;
    }
    case ExamEvent::MonsterKill: return npcid == level - 1 ? 3 : -1;
    case ExamEvent::ChestOpened: return 4;
    case ExamEvent::AdmiralHit: return npcid == level - 1 ? 5 : -1;
  }
  return -1;
}

int32_t StandinServer::LevelOf(const game::Player& player) {
  return static_cast<int32_t>(game::KullaniciLevelHesapla(wallets_->Of(player.oyuncununid.get()).experience));
}

void StandinServer::CountExam(game::Player& player, const game::NpcController& npc, int64_t hasar) {
  const int level = LevelOf(player);
  const int npcid = npc.NpcIDCek();
  if (dynamic_cast<const game::AdmiralController*>(&npc)) {
    CountExamTask(player, ExamTaskOf(level, ExamEvent::AdmiralHit, npcid), hasar);
    return;
  }
  if (npc.Can.get() > 0 || npc.kind().boss) return;
  if (dynamic_cast<const game::BotKontrol*>(&npc)) {
    CountExamTask(player, ExamTaskOf(level, ExamEvent::StandardSink, npcid), 1);
  } else if (dynamic_cast<const game::YaratikKontrol*>(&npc)) {
    CountExamTask(player, ExamTaskOf(level, ExamEvent::MonsterKill, npcid), 1);
  }
}

void StandinServer::CountQuestChest(game::Player& player) {
  CountDailyQuest(player, 3, 1);
  CountExamTask(player, ExamTaskOf(LevelOf(player), ExamEvent::ChestOpened, 0), 1);
}

void StandinServer::CountExamTask(game::Player& player, int task, int64_t amount) {
  const int32_t level = LevelOf(player);
  if (task < 0 || task >= ExamProgress::kTasks || level < 1 || level > game::QuestTracker::kExamLevels) return;
  const auto row = static_cast<size_t>(level - 1);
  auto target = [&](int i) { return QuestTarget(game::kExamTargets[row][static_cast<size_t>(i)]); };
  auto& done = events_->Exam(player.oyuncununid.get()).At(level);
  int32_t& count = done[static_cast<size_t>(task)];
  count = static_cast<int32_t>(std::min<int64_t>(count + amount, target(task)));
  for (int i = 0; i < ExamProgress::kTasks; ++i) {
    if (done[static_cast<size_t>(i)] < target(i)) return;
  }
  // Every task done: the level's rewards, and at least the experience
  // that reaches the next level. The silver cannons are left out: the
  // stand-in keeps no cannons to give.
  const int32_t id = player.oyuncununid.get();
  const auto& reward = game::kExamRewards[row];
  Wallet& wallet = wallets_->Of(id);
  const int64_t next = game::LevelBandi(level).max;
  wallets_->Credit(id, Currency::Experience, std::max<int64_t>(reward[0], next - wallet.experience));
  wallets_->Credit(id, Currency::Gold, reward[1]);
  wallets_->Credit(id, Currency::Pearls, reward[2]);
  wallet.materials[kFlameBalls] += reward[3];
  wallet.materials[kFireworkBalls] += reward[4];
  engine::Log::Plain("player " + std::to_string(id) + " passes the pirate exam of level " + std::to_string(level));
  server_->Reply<&game::ShipQuestTracker::KorsanGorevlerineEklemeYapDonenVeriSonucu>(player, LevelOf(player));
}

int32_t StandinServer::QuestMinutes(const DailyQuestState& q, int kind) const {
  const double closed = q.closedAt[static_cast<size_t>(kind)];
  if (closed < 0) return kNeverClosed;
  const double now = server_->scene().time().timeAsDouble();
  return static_cast<int32_t>(std::min<double>((now - closed) / kMinute, kNeverClosed));
}

void StandinServer::SendQuestInfo(game::Player& player, int32_t shown) {
  const DailyQuestState& q = events_->Quest(player.oyuncununid.get());
  std::vector<int32_t> minutes;
  for (int kind = 0; kind < DailyQuests::kKinds; ++kind) minutes.push_back(QuestMinutes(q, kind));
  const bool known = shown >= 0 && shown < DailyQuests::kKinds;
  server_->Reply<&ShipDailyQuests::GunlukGorevlerBilgiGosterDonenVeriSonucu>(
      player, int32_t{q.running}, shown, std::to_string(known ? minutes[static_cast<size_t>(shown)] : kNeverClosed),
      int32_t{q.level}, LevelOf(player), int32_t{q.progress}, minutes);
}

void StandinServer::CountDailyQuest(game::Player& player, int kind, int64_t amount) {
  SeasonSeesDailyKind(player, kind, amount);
  DailyQuestState& q = events_->Quest(player.oyuncununid.get());
  // Only the level's two world maps count: every other map reads as level 1.
  const int map = player.harita.get();
  if (q.running != kind || map < 1 || map > game::kWorldMaps || game::GetHarita(map) != q.level) return;
  const auto at = static_cast<size_t>(q.level - 1);
  const int target = QuestTarget(game::kDailyQuestTargets[static_cast<size_t>(kind)][at]);
  q.progress = static_cast<int32_t>(std::min<int64_t>(q.progress + amount, target));
  if (q.progress < target) return;
  const int32_t id = player.oyuncununid.get();
  wallets_->Credit(id, Currency::Experience, game::kDailyQuestExperience[at]);
  wallets_->Credit(id, Currency::Gold, game::kDailyQuestGold[at]);
  wallets_->Credit(id, Currency::Pearls, game::kDailyQuestPearls[at]);
  q.running = -1;
  q.closedAt[static_cast<size_t>(kind)] = server_->scene().time().timeAsDouble();
  engine::Log::Plain("player " + std::to_string(id) + " completes daily quest " + std::to_string(kind));
  server_->Reply<&ShipDailyQuests::GunlukGorevlerineEklemeYapDonenVeriSonucu>(
      player, int32_t{game::kDailyQuestExperience[at]}, int32_t{game::kDailyQuestGold[at]},
      int32_t{game::kDailyQuestPearls[at]});
  SendQuestInfo(player, kind);
}

// The exam's window and the side menu get the progress of the player's
// level, with the daily quest's state.
void StandinServer::AnswerQuestTracker() {
  auto progress = [this](game::Player& p) {
    const auto& done = events_->Exam(p.oyuncununid.get()).At(LevelOf(p));
    return std::vector<int32_t>(done.begin(), done.end());
  };
  server_->Answer<&game::ShipQuestTracker::KorsanSinaviGorevBilgiGosterSQL>(
      [this, progress](net::NetworkConnection&, game::ShipQuestTracker& part) {
        if (game::Player* p = SignedInPlayer(part)) {
          server_->Reply<&game::ShipQuestTracker::GorevBilgiGosterDonenVeriSonucu>(*p, progress(*p), LevelOf(*p));
        }
      });
  server_->Answer<&game::ShipQuestTracker::KenarMenuGorevBilgiGosterSQL>(
      [this, progress](net::NetworkConnection&, game::ShipQuestTracker& part) {
        game::Player* p = SignedInPlayer(part);
        if (!p) return;
        const DailyQuestState& q = events_->Quest(p->oyuncununid.get());
        server_->Reply<&game::ShipQuestTracker::KenarMenuGorevBilgiGosterDonenVeriSonucu>(*p, progress(*p), LevelOf(*p),
                                                                                          q.running, q.level, q.progress);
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
    if (known && q.running == -1 && QuestMinutes(q, kind) >= DailyQuests::kOpenAfterMinutes) {
      q = {kind, game::GetHarita(p->harita.get()), 0, q.closedAt};
    }
    SendQuestInfo(*p, kind);
  });
  server_->Answer<&ShipDailyQuests::GunlukGorevVazgecSQL>([this](net::NetworkConnection&, ShipDailyQuests& part, int32_t kind) {
    game::Player* p = SignedInPlayer(part);
    if (!p) return;
    DailyQuestState& q = events_->Quest(p->oyuncununid.get());
    if (q.running >= 0 && q.running == kind) {
      q.closedAt[static_cast<size_t>(kind)] = server_->scene().time().timeAsDouble();
      q.running = -1;
      q.progress = 0;
    }
    SendQuestInfo(*p, kind);
  });
}

}  // namespace standin
