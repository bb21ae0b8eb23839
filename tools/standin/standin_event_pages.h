#pragma once
// The stand-in's Divod-ori-Zuvur event pages: each account's event damage,
// the two rewards it claimed, its pirate chests, and the latest chest
// openings of all its accounts, kept while the stand-in runs.
#include <array>
#include <cstdint>
#include <deque>
#include <map>

#include "tools/standin/standin_wallet.h"

namespace standin {

// What one pirate chest may give: an amount of an item named by its
// TextId, paid as a hotbar material or a wallet balance.
struct PiratePrize {
  int32_t amount;
  int32_t item;
  // A hotbar MaterialId, or -1 for the balance of `currency`.
  int material;
  Currency currency = Currency::Gold;
};

struct PirateChestOpening {
  int32_t playerId;
  PiratePrize prize;
};

class TeamEventStore {
 public:
  // Reward 1 needs the goal the home page shows, reward 2 twenty-five times
  // it; each is paid once per account (our choice).
  static constexpr int64_t kGoal = 100000;
  static constexpr int64_t kSecondGoal = 25 * kGoal;
  static constexpr std::array<int64_t, 2> kRewardAmounts = {5000, 125000};
  // Pirate chests each account starts with, besides those the silver shop
  // sells.
  static constexpr int64_t kStartChests = 10;
  // How many openings of all accounts are kept.
  static constexpr size_t kLatest = 20;
  // The chests give these in turn, counted over every account's openings.
  static const std::array<PiratePrize, 4> kPrizes;

  struct Account {
    int64_t damage = 0;
    std::array<bool, 2> claimed{};
    int64_t chests = kStartChests;
  };

  Account& Of(int32_t playerId) { return accounts_[playerId]; }
  // Damage dealt to another player's ship.
  void AddDamage(int32_t playerId, int64_t hasar);
  // Whether reward 1 or 2 may be claimed now.
  bool MayClaim(int32_t playerId, int32_t reward);
  // The reward code of a claim: the reward itself when granted, 0 when not
  // reached, already claimed or unknown.
  int32_t Claim(int32_t playerId, int32_t reward);
  // The next prize, kept as the newest of the latest openings; the caller
  // has taken the chest and pays the prize.
  const PiratePrize& Open(int32_t playerId);
  // Newest first.
  const std::deque<PirateChestOpening>& latest() const { return latest_; }

 private:
  std::map<int32_t, Account> accounts_;
  std::deque<PirateChestOpening> latest_;
  uint64_t opened_ = 0;
};

}  // namespace standin
