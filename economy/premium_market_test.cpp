/*
 * Feeds market replies to the client and checks which offers stay visible, what the texts say and
 * which requests follow. MarketReply builds a reply whose defaults hide nothing beyond what the
 * prime code does, so each test changes only the values it is about. Hidden once-only offers carry
 * over between replies, so tests that loop over cases call ShowEveryOffer first.
 */
#include "economy/premium_market.h"

#include "economy/economy_test_world.h"
#include "engine/ui_graphics.h"

namespace game {
namespace {

class PremiumTest : public EconomyTest {
 protected:
  TazmorMarket& market() { return *gm().GetComponent<TazmorMarket>(); }
  // The last default counter is 1 because 0 is divisible by 11 and would hide special offer 8. The
  // other defaults leave the season offers and the special ship visible.
  void MarketReply(int32_t coins, int32_t primes, std::vector<int32_t> counters = {0, 0, 0, 0, 0, 1},
                   int32_t seasonPass = 0, int32_t seasonLevel = 0, std::vector<int32_t> ships = {0},
                   const std::string& left = "") {
    game_.server().Reply<&ShipPremium::TazmorMarketAcVeriSonucu>(OnServer(), coins, left, primes, ships, seasonPass,
                                                                 seasonLevel, counters);
    Settle();
  }
  bool Special(size_t k) { return market().tazmorMarketOzelNesneler[k]->activeSelf(); }
  // Any number other than 1 means the second package.
  bool Starter(int n) {
    return (n == 1 ? market().tazmorMarketBaslangicPaketi1 : market().tazmorMarketBaslangicPaketi2)->activeSelf();
  }
};

// Each of the primes 2, 3, 5 and 7 dividing the code stands for a once-only
// offer bought: starter packages 1 and 2, special offers 9 and 10.
TEST_F(PremiumTest, OnceOnlyOffersHideByThePrimesOfTheCode) {
  struct Case {
    int32_t code;
    bool starter1, starter2, offer9, offer10;
  };
  // The codes cover no prime, two pairs of primes (6 is 2 times 3, 35 is 5 times 7), a single
  // prime, and 0, which every prime divides.
  const Case cases[] = {
      {1, true, true, true, true},  {6, false, false, true, true}, {35, true, true, false, false},
      {2, false, true, true, true}, {0, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Without this reset, the offers hidden by code 6 would still be hidden when 35 is checked.
    market().ShowEveryOffer();
    MarketReply(1500, c.code);
    EXPECT_EQ(Starter(1), c.starter1) << c.code;
    EXPECT_EQ(Starter(2), c.starter2) << c.code;
    EXPECT_EQ(Special(9), c.offer9) << c.code;
    EXPECT_EQ(Special(10), c.offer10) << c.code;
  }
  // The label shows the balance with dots, while the ship keeps the plain number.
  EXPECT_EQ(market().tazmorCoinText->text, "1.500");
  EXPECT_EQ(ship->GetComponent<ShipPremium>()->oyuncuTazmorCoin, 1500);
}

TEST_F(PremiumTest, HiddenOffersStayHiddenUntilTheNextSignIn) {
  MarketReply(0, 6);
  // Code 1 hides nothing, so the package could only reappear if the reply showed offers again.
  MarketReply(0, 1);
  EXPECT_FALSE(Starter(1)) << "a later reply only hides";
  market().ShowEveryOffer();
  EXPECT_TRUE(Starter(1));
}

TEST_F(PremiumTest, SeasonFlagsAndTheSpecialShip) {
  struct Case {
    int32_t pass, level, ownsShip;
    bool offer0, offer1, ship;
  };
  // Levels 29 and 30 sit on either side of the limit. The last case has level 31 without a pass,
  // which shows that the two season offers are hidden independently.
  const Case cases[] = {{0, 29, 0, true, true, true}, {1, 30, 1, false, false, false}, {0, 31, 0, true, false, true}};
  for (const Case& c : cases) {
    market().ShowEveryOffer();
    MarketReply(0, 1, {0, 0, 0, 0, 0, 1}, c.pass, c.level, {c.ownsShip});
    EXPECT_EQ(Special(0), c.offer0) << c.level;
    EXPECT_EQ(Special(1), c.offer1) << c.level;
    EXPECT_EQ(market().tazmorMarketOzelGemiler[0]->activeSelf(), c.ship) << c.level;
  }
}

TEST_F(PremiumTest, LimitedOffersShowTheirCountersAndHideWhenSoldOut) {
  // The first value is not read. The rest are one of two, two of two, five of six and ten of ten,
  // then 22, which is divisible by 11 and so marks offer 8 as bought.
  MarketReply(0, 1, {0, 1, 2, 5, 10, 22});
  const auto& counters = market().tazmorMarketOzelTextler;
  EXPECT_EQ(counters[0]->text, "Owned: 1 / 2");
  EXPECT_EQ(counters[0]->color, engine::Color(0, 1, 0, 1));
  EXPECT_TRUE(Special(4));
  EXPECT_EQ(counters[1]->text, "Owned: 2 / 2");
  EXPECT_EQ(counters[1]->color, engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(Special(5));
  EXPECT_TRUE(Special(6));
  EXPECT_EQ(counters[2]->text, "Owned: 10 / 10");
  EXPECT_EQ(counters[2]->color, engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(Special(7));
  EXPECT_FALSE(Special(8));
  // Unlike the once-only offers these come back when the counts allow.
  MarketReply(0, 1, {0, 0, 0, 0, 0, 1});
  EXPECT_TRUE(Special(5));
  EXPECT_TRUE(Special(8));
}

TEST_F(PremiumTest, AShortCounterListChangesNoLimitedOffer) {
  // Offer 4 is hidden by hand first. If the missing counters were read as zeros it would be shown
  // again, so its staying hidden proves the short list was skipped.
  market().tazmorMarketOzelNesneler[4]->SetActive(false);
  MarketReply(0, 1, {0, 0});
  EXPECT_FALSE(Special(4));
}

TEST_F(PremiumTest, TheVipCaptionsCarryTheTimeLeft) {
  MarketReply(0, 1, {0, 0, 0, 0, 0, 1}, 0, 0, {0}, "12d 4h");
  EXPECT_EQ(market().premiumKalanZaman30Text->text, "Vip (30 Days) <color=lime>[12d 4h]</color>");
  EXPECT_EQ(market().premiumKalanZaman90Text->text, "Vip (90 Days) <color=lime>[12d 4h]</color>");
  // The second reply has no time left, so the caption must lose the suffix the first one gave it.
  MarketReply(0, 1);
  EXPECT_EQ(market().premiumKalanZaman30Text->text, "Vip (30 Days)");
}

TEST_F(PremiumTest, EachOfferAsksItsOwnQuestion) {
  struct Case {
    int id;
    const char* question;
  };
  // The rows take in the different table forms: a plain name, an amount after the name, a phrase
  // without a text id, an amount before it, a spaced bracket, and the two packages whose digit is
  // replaced.
  const Case cases[] = {
      {0, "Would you like to buy? <color=yellow>[Starter Package 1]</color>"},
      {5, "Would you like to buy? <color=yellow>[Chest Of Pearl 450.000]</color>"},
      {10, "Would you like to buy? <color=yellow>[Tazmor Pass]</color>"},
      {13, "Would you like to buy? <color=yellow>[45 Pirate Key]</color>"},
      {17, "Would you like to buy? <color=yellow>[ Baron Booster]</color>"},
      {19, "Would you like to buy? <color=yellow>[ Starter Package 3]</color>"},
      {20, "Would you like to buy? <color=yellow>[ Starter Package 4]</color>"},
  };
  for (const Case& c : cases) {
    Press("TazmorMarket/Teklifler/Teklif" + std::to_string(c.id));
    EXPECT_EQ(market().tazmorAlinacakEsyaText->text, c.question);
    EXPECT_EQ(market().tazmorAlincakEsyaID, c.id);
  }
  // 22 is the first id past the table. The question stays that of offer 20, but the id is stored
  // all the same, so offer 4 is pressed next to give the confirmation a known id.
  market().TazmorEsyaAlmaArayuzGetir(22);
  EXPECT_EQ(market().tazmorAlinacakEsyaText->text, cases[6].question) << "an unknown id keeps the text";
  Press("TazmorMarket/Teklifler/Teklif4");
  Press("TazmorMarket/TazmorSatinAlma/Evet");
  EXPECT_EQ(Heard(), std::vector<std::string>{"offer 4"});
}

// After a purchase the client asks for what that offer changed, then for
// the market.
TEST_F(PremiumTest, APurchasePullsWhatTheOfferChangedThenTheMarket) {
  struct Case {
    int32_t id;
    std::vector<std::string> pulled;
    int32_t premium;
  };
  // Offer 9 is in the table but has no refresh of its own, and 99 is not in the table at all; both
  // ask only for the market. Offer 3 sets the premium flag without any extra request.
  const Case cases[] = {
      {0, {"wallet", "hotbar", "premium market"}, 0}, {19, {"wallet", "hotbar", "premium market"}, 0},
      {4, {"wallet", "premium market"}, 0},           {14, {"hotbar", "premium market"}, 0},
      {17, {"inventory", "premium market"}, 0},       {9, {"premium market"}, 0},
      {99, {"premium market"}, 0},                    {3, {"premium market"}, 1},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that the flag checked afterwards can only come from that case's
    // reply.
    ship->oyuncupremium = 0;
    game_.server().Reply<&ShipPremium::OzelMarkettenUrunAlDonenVeri>(OnServer(), c.id);
    EXPECT_EQ(Heard(), c.pulled) << c.id;
    EXPECT_EQ(ship->oyuncupremium, c.premium) << c.id;
  }
}

TEST_F(PremiumTest, TheNoticeShowsItsTextAndPullsNothing) {
  game_.server().Reply<&ShipPremium::TazmorMarketBildirimGeriDonus>(OnServer(), 117);
  // A notice only reports, unlike the purchase reply, which always ends by asking for the market.
  EXPECT_TRUE(Heard().empty());
  EXPECT_TRUE(Shown("TazmorMarket/TazmorBildirim"));
  EXPECT_EQ(market().tazmorMarketSatinAlmaBilidirmText->text, "Transaction successful");
}

TEST_F(PremiumTest, ThePremiumFlagFollowsItsReply) {
  game_.server().Reply<&ShipPremium::PremiumBonuslariniVerGeriDonus>(OnServer(), true);
  Settle();
  EXPECT_EQ(ship->oyuncupremium, 1);
  // Sent after the flag has been 1, so the final 0 comes from this reply and not from the starting
  // value.
  game_.server().Reply<&ShipPremium::PremiumBonuslariniVerGeriDonus>(OnServer(), false);
  Settle();
  EXPECT_EQ(ship->oyuncupremium, 0);
}

// The panel is already visible while the request has only been heard and no market reply has been
// sent, so opening does not wait for the server.
TEST_F(PremiumTest, OpeningTheMarketAsksForIt) {
  Press("TazmorMarketButon");
  EXPECT_TRUE(Shown("TazmorMarket"));
  EXPECT_EQ(Heard(), std::vector<std::string>{"premium market"});
}

}  // namespace
}  // namespace game
