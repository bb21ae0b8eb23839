/*
 * Checks the prices and limits of Progression directly against a WalletStore, without a server or
 * client. Each test begins with a new wallet and a new Progression, then works through a sequence
 * in which later steps build on the balances and levels left by earlier ones, so the order
 * matters. Both the returned text id and the state are compared, to show that a refusal takes
 * nothing.
 */
#include "tools/standin/standin_progression.h"

#include <gtest/gtest.h>

#include "scene/progression.h"
#include "tools/standin/standin_wallet.h"

namespace standin {
namespace {

constexpr int32_t kPlayer = 1001;

class ProgressionRules : public testing::Test {
 protected:
  // A reference into the store, so a test can set a balance as well as read it.
  Wallet& wallet() { return wallets.Of(kPlayer); }
  WalletStore wallets;
  Progression p;
};

TEST_F(ProgressionRules, ASkillLevelIsPaidInFullOrRefused) {
  EXPECT_EQ(p.RaiseSkill(0, wallets, kPlayer), 117);
  EXPECT_EQ(p.skills[0], 1);
  EXPECT_EQ(wallet().gold, Wallet::kStartGold - 25000);
  EXPECT_EQ(p.RaiseSkill(0, wallets, kPlayer), 117) << "50.000 for the second level";
  EXPECT_EQ(wallet().gold, Wallet::kStartGold - 75000);
  EXPECT_EQ(p.RaiseSkill(0, wallets, kPlayer), 118) << "75.000 is more than is left";
  EXPECT_EQ(p.skills[0], 2);
  EXPECT_EQ(wallet().gold, Wallet::kStartGold - 75000);
  p.skills[1] = 10;
  // With gold for any price, a refusal can come only from the top level of skill 1 or from an id
  // outside 0 to 14.
  wallet().gold = 1000000000;
  for (int32_t refused : {1, 15, -1}) EXPECT_EQ(p.RaiseSkill(refused, wallets, kPlayer), 118) << refused;
}

TEST_F(ProgressionRules, TalentPointsTakeAllThreePricesAndLimitTheLevels) {
  const auto first = game::TalentPointPrices()[0];
  EXPECT_EQ(p.RaiseTalent(0), 118) << "no point bought";
  EXPECT_EQ(p.BuyTalentPoint(wallets, kPlayer), 117);
  EXPECT_EQ(wallet().gold, Wallet::kStartGold - first.gold);
  EXPECT_EQ(wallet().pearls, Wallet::kStartPearls - first.pearls);
  EXPECT_EQ(p.crystals, Progression::kStartCrystals - first.crystals);
  EXPECT_EQ(p.RaiseTalent(0), 117);
  EXPECT_EQ(p.RaiseTalent(1), 118) << "the one point is spent";
  wallet().pearls = 0;
  EXPECT_EQ(p.BuyTalentPoint(wallets, kPlayer), 507);
  EXPECT_EQ(p.talentPoints, 1);
  p.talentPoints = 37;
  wallet().pearls = 1000000000;
  EXPECT_EQ(p.BuyTalentPoint(wallets, kPlayer), 118) << "all 37 bought";
  // 100 crystals pay for one reset but not for two.
  p.crystals = 100;
  EXPECT_EQ(p.ResetTalents(), 117);
  EXPECT_EQ(p.talents[0], 0);
  EXPECT_EQ(p.ResetTalents(), 118) << "no crystals left";
}

TEST_F(ProgressionRules, TheDeckPaysGoldThenPearlsAndCrewIsHiredOnce) {
  EXPECT_EQ(p.RaiseDeck(wallets, kPlayer), 118) << "30.000.000 gold is more than a new wallet";
  wallet().gold = 30000000;
  EXPECT_EQ(p.RaiseDeck(wallets, kPlayer), 117);
  EXPECT_EQ(p.deck, 1);
  EXPECT_EQ(wallet().gold, 0);
  // Jumps to a level whose next step is priced in pearls; the answer 507 shows which currency was
  // asked for.
  p.deck = 8;
  EXPECT_EQ(p.RaiseDeck(wallets, kPlayer), 507);
  wallet().pearls = 500000;
  EXPECT_EQ(p.RaiseDeck(wallets, kPlayer), 117);
  EXPECT_EQ(p.deck, 9);
  p.deck = 16;
  wallet().pearls = 100000000;
  EXPECT_EQ(p.RaiseDeck(wallets, kPlayer), 118) << "the top level";

  wallet().gold = Progression::kCrewGold;
  EXPECT_EQ(p.HireCrew(2, wallets, kPlayer), 117);
  EXPECT_EQ(p.crew, (std::vector<int32_t>{0, 0, 1, 0, 0}));
  // The gold is filled up again so that the refusal comes from the crew flag and not from the
  // price.
  wallet().gold = Progression::kCrewGold;
  EXPECT_EQ(p.HireCrew(2, wallets, kPlayer), 118) << "hired already";
  EXPECT_EQ(p.HireCrew(5, wallets, kPlayer), 118);
}

TEST_F(ProgressionRules, ACraftTakesWhatItsRequirementsName) {
  EXPECT_EQ(p.Craft(0, wallets, kPlayer), 507) << "50.000 pearls are needed";
  EXPECT_EQ(p.materials[0], 3) << "nothing taken";
  // All three requirements of craft 2 are materials, so the lack of pearls that stopped craft 0
  // does not matter.
  EXPECT_EQ(p.Craft(2, wallets, kPlayer), 117);
  EXPECT_EQ(p.materials, (std::vector<int32_t>{2, 60, 0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(p.Craft(3, wallets, kPlayer), 118) << "the six of item 2 are used up";
  wallet().pearls = 50000;
  // Takes all 60 of item 1 and exactly the 50.000 pearls, the case where both just suffice.
  EXPECT_EQ(p.Craft(1, wallets, kPlayer), 117);
  EXPECT_EQ(p.materials[1], 0);
  EXPECT_EQ(wallet().pearls, 0);
  // There are seven crafts, so 7 is the first id past the end.
  EXPECT_EQ(p.Craft(7, wallets, kPlayer), 118);
}

}  // namespace
}  // namespace standin
