#pragma once
// The stand-in's timed event, token shops and daily login: one event on a
// fixed cycle, what each account bought in the shops beyond its hotbar
// consumables, and its daily-login calendar, kept while the stand-in runs.
#include <array>
#include <cstdint>
#include <map>

namespace standin {

// The event runs for `running` seconds from the server's start, then rests
// for `closed`, and again; its shop is open while it runs.
struct EventCycle {
  static constexpr double kRunning = 600;
  static constexpr double kClosed = 120;
  double running = kRunning;
  double closed = kClosed;

  bool RunsAt(double seconds) const;
};

// Per account: goods of the shops that are no hotbar consumable, by shop
// and item id, and the one-time items bought.
struct ShopGoods {
  static constexpr int kItems = 16;
  std::array<std::array<int64_t, kItems>, 3> count{};
};

// Per account: completed days of the 30-day calendar and the day number
// (days since 1970, UTC) of the last claim.
struct DailyLoginDays {
  static constexpr int kCalendar = 30;
  int days = 0;
  int64_t lastClaim = -1;

  // Whether today's reward is still to be claimed.
  bool MayClaim(int64_t today) const { return lastClaim != today; }
  // Counts the day; after the 30th the calendar starts again.
  void Claim(int64_t today);
};

// Per account: the running daily quest (-1 for none), the map level it was
// taken at, its progress, and the server time each kind last closed (-1:
// never).
struct DailyQuestState {
  int32_t running = -1;
  int32_t level = 1;
  int32_t progress = 0;
  std::array<double, 5> closedAt{-1, -1, -1, -1, -1};
};

// Per account: the pirate exam's six tasks as counted at one level; a
// level reached since starts them from nothing.
struct ExamProgress {
  static constexpr int kTasks = 6;
  int32_t level = 0;
  std::array<int32_t, kTasks> done{};

  std::array<int32_t, kTasks>& At(int32_t now) {
    if (now != level) {
      level = now;
      done = {};
    }
    return done;
  }
};

class EventStore {
 public:
  DailyQuestState& Quest(int32_t playerId) { return quests_[playerId]; }
  ExamProgress& Exam(int32_t playerId) { return exams_[playerId]; }
  ShopGoods& Goods(int32_t playerId) { return goods_[playerId]; }
  DailyLoginDays& Days(int32_t playerId) { return days_[playerId]; }

 private:
  std::map<int32_t, ShopGoods> goods_;
  std::map<int32_t, DailyLoginDays> days_;
  std::map<int32_t, DailyQuestState> quests_;
  std::map<int32_t, ExamProgress> exams_;
};

}  // namespace standin
