#include "tools/standin/standin_wallet.h"

#include <gtest/gtest.h>

#include <limits>

namespace standin {
namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

// A charge takes all or nothing; a credit never wraps past the largest
// balance; a cost too large for any balance is refused.
TEST(WalletStore, ChargesTakeAllOrNothingAndCreditsNeverWrap) {
  WalletStore store;
  EXPECT_TRUE(store.Charge(1, Currency::Gold, 500));
  EXPECT_EQ(store.Of(1).gold, Wallet::kStartGold - 500);
  EXPECT_FALSE(store.Charge(1, Currency::Gold, Wallet::kStartGold));
  EXPECT_FALSE(store.Charge(1, Currency::Pearls, -1)) << "a negative charge would pay the player";
  EXPECT_EQ(store.Of(1).gold, Wallet::kStartGold - 500);
  EXPECT_EQ(store.Of(2).gold, Wallet::kStartGold) << "each account its own wallet";
  store.Credit(2, Currency::Bronze, kMost);
  store.Credit(2, Currency::Bronze, 10);
  EXPECT_EQ(store.Of(2).bronze, kMost);
  store.Credit(2, Currency::Coins, -50);
  EXPECT_EQ(store.Of(2).coins, Wallet::kStartCoins);

  EXPECT_EQ(CostOf(10, 50), 500);
  EXPECT_EQ(CostOf(kMost, 2), -1);
  EXPECT_FALSE(store.Charge(1, Currency::Gold, CostOf(1000000, kMost)));
}

}  // namespace
}  // namespace standin
