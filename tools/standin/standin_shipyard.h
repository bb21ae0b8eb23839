#pragma once
// The stand-in's ships of each account: the ownership code, the ship level
// and model in use, the collected appearance ships and the elite and war
// points, kept while the stand-in runs.
#include <cstdint>
#include <map>
#include <vector>

namespace standin {

struct Ships {
  // Until the stand-in keeps a wallet, every account pays out of this.
  static constexpr int64_t kFixedBalance = 10000000;
  // Gold Ships 2 to 4 and the elite line, by buy place.
  static constexpr int64_t kPrices[4] = {500000, 1000000, 2000000, 5000000};

  int32_t code = 1;
  int32_t shipLevel = 0;
  int64_t gold = kFixedBalance;
  int64_t elitePoints = 0;
  int32_t warPoints = 0;
  // Levels of each reward ladder claimed, from level 0 up.
  int32_t eliteClaimed = 0;
  int32_t warClaimed = 0;
  std::vector<int32_t> collected = std::vector<int32_t>(109, 0);

  // Buys the ship of a place 0 to 3 once; false when owned, unknown or too dear.
  bool Buy(int32_t place);
  // Whether the account may sail with a ship level id or with a model.
  bool OwnsLevel(int32_t shipLevelId) const;
  bool OwnsModel(int32_t model) const;
  // Gives or takes a collected ship by its model; false for a model the
  // collected ships do not hold.
  bool SetCollected(int32_t model, bool owned);
};

class ShipStore {
 public:
  // Every account starts with one special ship, each account's another
  // (by its player id), so that the black market has something to sell.
  Ships& Of(int32_t playerId);

 private:
  std::map<int32_t, Ships> byPlayer_;
};

}  // namespace standin
