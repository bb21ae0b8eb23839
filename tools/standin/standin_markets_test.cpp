#include "tools/standin/standin_markets.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

// A black-market purchase names only the seller, so the stand-in sells a
// listing only as the buyer last saw it.
TEST(BlackMarketRule, AListingIsSoldOnlyAsTheBuyerLastSawIt) {
  const Listing shown{7, "captain", 16, 500};
  struct Case {
    const char* what;
    bool looked;
    bool listed;
    Listing now;
    bool sold;
  };
  const Case cases[] = {
      {"as shown", true, true, shown, true},
      {"never looked at the market", false, true, shown, false},
      {"withdrawn since", true, false, shown, false},
      {"the price raised since", true, true, {7, "captain", 16, 5000}, false},
      {"another ship since", true, true, {7, "captain", 17, 500}, false},
  };
  for (const Case& c : cases) {
    BlackMarket market;
    if (c.looked) market.shown[9][7] = shown;
    if (c.listed) market.bySeller[7] = c.now;
    const Listing* sold = ListingAsShown(market, 9, 7);
    EXPECT_EQ(sold != nullptr, c.sold) << c.what;
    if (sold) {
      EXPECT_EQ(*sold, c.now) << c.what;
    }
    EXPECT_EQ(ListingAsShown(market, 9, 8), nullptr) << "no listing of that seller";
  }
}

}  // namespace
}  // namespace standin
