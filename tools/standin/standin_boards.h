#pragma once
// The stand-in's event and season points of each account, kept while it
// runs, which its boards rank.
#include <cstdint>
#include <map>

namespace standin {

class BoardScores {
 public:
  // What one system ship or monster sunk is worth on a board.
  static constexpr int64_t kKillPoints = 10;
  struct Scores {
    int64_t event = 0;
    int64_t season = 0;
  };

  Scores& Of(int32_t playerId) { return scores_[playerId]; }
  // A kill by `playerId`: the season's points always, the event's while
  // the event runs.
  void Kill(int32_t playerId, bool eventRunning);

 private:
  std::map<int32_t, Scores> scores_;
};

}  // namespace standin
