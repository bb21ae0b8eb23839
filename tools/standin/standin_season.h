#pragma once
// The stand-in's seasons: each account's season quest progress and the rows
// of the free and the pass track it has claimed, kept while it runs. The
// season level and the ticket are the wallet's, which the premium market
// sells.
#include <array>
#include <cstdint>
#include <map>

namespace standin {

struct SeasonState {
  static constexpr int kQuests = 30;
  static constexpr int kMaxLevel = 30;
  // The first quests are open from the start; each completed quest opens
  // one more.
  static constexpr int32_t kOpenAtStart = 3;
  // A claimed row's reward (our choice): the free track pays gold, the pass
  // track pearls and flame cannonballs, each times the row's number.
  static constexpr int64_t kFreeGold = 10000;
  static constexpr int64_t kPassPearls = 1000;
  static constexpr int64_t kPassFlameBalls = 100;

  std::array<int64_t, kQuests> progress{};
  std::array<bool, kQuests> completed{};
  int32_t claimedFree = 0;
  int32_t claimedPass = 0;

  int32_t Stage() const;
  // Adds to quest `quest` (0 to 29, else nothing); true when that completes
  // it for the first time against `target`.
  bool Add(int quest, int64_t amount, int64_t target);
};

class SeasonStore {
 public:
  SeasonState& Of(int32_t playerId) { return byPlayer_[playerId]; }

 private:
  std::map<int32_t, SeasonState> byPlayer_;
};

// The season quest that a daily-quest kind's count also moves, or -1: hits
// on system ships and on monsters, monster kills and chests.
int SeasonQuestOfDailyKind(int kind);

}  // namespace standin
