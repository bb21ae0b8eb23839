/*
 * Exercises the purchase and ownership rules of Ships directly against a WalletStore, with no
 * server or signed-in player. One test follows the gold through accepted and refused purchases,
 * the other moves the elite points across a threshold.
 */
#include "tools/standin/standin_shipyard.h"

#include <gtest/gtest.h>

#include "ship/levels.h"
#include "ship/ship_models.h"
#include "tools/standin/standin_wallet.h"

namespace standin {
namespace {

constexpr int32_t kPlayer = 1001;

TEST(StandinShips, AShipIsBoughtOnceOutOfTheWalletOrNotAtAll) {
  WalletStore wallets;
  // Enough for place 0 at 500000, which leaves 700000, too little for place 1 at 1000000.
  wallets.SetStartGold(1200000);
  Ships ships;
  EXPECT_TRUE(ships.Buy(0, wallets, kPlayer));
  EXPECT_EQ(wallets.Of(kPlayer).gold, 700000);
  EXPECT_TRUE(game::HasFlag(ships.code, game::kFlagGold2));
  EXPECT_FALSE(ships.Buy(0, wallets, kPlayer)) << "owned already";
  EXPECT_FALSE(ships.Buy(1, wallets, kPlayer)) << "1.000.000 is more than is left";
  EXPECT_FALSE(ships.Buy(4, wallets, kPlayer));
  EXPECT_EQ(wallets.Of(kPlayer).gold, 700000);
  EXPECT_FALSE(game::HasFlag(ships.code, game::kFlagGold3));
}

TEST(StandinShips, EliteLevelsOwnedFollowTheElitePoints) {
  Ships ships;
  ships.code = game::kFlagElite;
  const int32_t second = game::kFirstEliteShipLevel + 1;
  // Entry 0 is the step from elite level 1 to 2, so one point less must still refuse the second
  // level.
  const int64_t reached = game::EliteThresholds()[0];
  EXPECT_TRUE(ships.OwnsLevel(game::kFirstEliteShipLevel, 0));
  EXPECT_FALSE(ships.OwnsLevel(second, reached - 1));
  EXPECT_TRUE(ships.OwnsLevel(second, reached));
  EXPECT_TRUE(ships.OwnsModel(*game::EliteLevelModel(2), reached));
  EXPECT_FALSE(ships.OwnsLevel(1, reached)) << "Gold Ship 2 is not bought";
}

}  // namespace
}  // namespace standin
