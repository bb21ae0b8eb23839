#pragma once
// The stand-in's ships of each account: the ownership code, the ship level
// and model in use, the collected appearance ships, the war points and the
// reward levels claimed, kept while the stand-in runs. Gold and elite
// points are the wallet's.
#include <cstdint>
#include <map>
#include <vector>

namespace standin {

class WalletStore;

struct Ships {
  // Gold Ships 2 to 4 and the elite line, by buy place, in gold.
  static constexpr int64_t kPrices[4] = {500000, 1000000, 2000000, 5000000};

  int32_t code = 1;
  int32_t shipLevel = 0;
  int32_t warPoints = 0;
  // Levels of each reward ladder claimed, from level 0 up.
  int32_t eliteClaimed = 0;
  int32_t warClaimed = 0;
  std::vector<int32_t> collected = std::vector<int32_t>(109, 0);

  // Buys the ship of a place 0 to 3 once out of the account's wallet; false,
  // and nothing paid, when owned, unknown or too dear.
  bool Buy(int32_t place, WalletStore& wallets, int32_t playerId);
  // Whether the account may sail with a ship level id or with a model; the
  // elite levels owned follow the elite points.
  bool OwnsLevel(int32_t shipLevelId, int64_t elitePoints) const;
  bool OwnsModel(int32_t model, int64_t elitePoints) const;
};

class ShipStore {
 public:
  Ships& Of(int32_t playerId) { return byPlayer_[playerId]; }

 private:
  std::map<int32_t, Ships> byPlayer_;
};

}  // namespace standin
