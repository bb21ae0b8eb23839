#pragma once
// The stand-in's wallet of each account: balances, consumables, bag items
// and premium purchases, kept while the stand-in runs,
// from fixed start values. Every feature that charges or rewards goes
// through Charge and Credit.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

enum class Currency { Gold, Pearls, Coins, Bronze, Silver, Experience, ElitePoints };

struct Wallet {
  static constexpr int64_t kStartGold = 100000;
  static constexpr int64_t kStartPearls = 5000;
  static constexpr int64_t kStartCoins = 1000;
  static constexpr int64_t kStartBronze = 0;
  // Enough to try the Divod-ori-Zuvur shop, whose silver is earned nowhere
  // on the stand-in.
  static constexpr int64_t kStartSilver = 1000;
  // Level 2: the game keeps the chat shut at level 1, and a new account on
  // the stand-in should be able to talk.
  static constexpr int64_t kStartExperience = 10000;
  static constexpr int kMaterials = 17;

  int64_t gold = kStartGold;
  int64_t pearls = kStartPearls;
  int64_t coins = kStartCoins;
  int64_t bronze = kStartBronze;
  int64_t silver = kStartSilver;
  int64_t experience = kStartExperience;
  int64_t elitePoints = 0;
  // Hotbar consumables by the client's MaterialId, what every account starts
  // with (our choice). The market, the bag, the codes and the hotbar all
  // count from here, so a purchase shows in the hotbar amounts.
  static constexpr std::array<int64_t, kMaterials> kStartMaterials = {1000, 50, 20, 20, 5, 5, 3, 3, 5,
                                                                      1,    2,  10, 10, 10, 2, 2, 10};
  std::array<int64_t, kMaterials> materials = kStartMaterials;
  int64_t mojo = 0;
  int64_t nameItems = 0;
  int64_t pirateKeys = 0;
  // Premium purchases: once-only offers as a product of primes, the limited
  // offers' counters as the market reply sends them, and the premium flag.
  int32_t primeFlags = 1;
  std::vector<int32_t> limited{0, 0, 0, 0, 0, 1};
  bool seasonPass = false;
  int32_t seasonLevel = 0;
  bool premium = false;
  bool giftCodeUsed = false;
  bool eventCodeUsed = false;

  int64_t& Balance(Currency currency);
  // The hotbar amounts as the client is sent them, by MaterialId.
  std::vector<std::string> MaterialTexts() const;
};

class WalletStore {
 public:
  Wallet& Of(int32_t playerId) {
    auto [at, made] = byPlayer_.try_emplace(playerId);
    if (made) at->second.gold = startGold_;
    return at->second;
  }
  void SetStartGold(int64_t gold) { startGold_ = gold; }
  // Takes `amount` (at least 0); false, and nothing taken, when the balance
  // is short.
  bool Charge(int32_t playerId, Currency currency, int64_t amount);
  // Adds `amount` (at least 0), stopping at the largest balance.
  void Credit(int32_t playerId, Currency currency, int64_t amount);

 private:
  std::map<int32_t, Wallet> byPlayer_;
  int64_t startGold_ = Wallet::kStartGold;
};

// The cost of `count` items at `price` each, or -1 when it is beyond any
// balance.
int64_t CostOf(int64_t price, int64_t count);

}  // namespace standin
