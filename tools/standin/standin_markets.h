#pragma once
// The stand-in's auction round, black market and country ship market,
// kept while the stand-in runs.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace standin {

struct AuctionRound {
  static constexpr int kItems = 8;
  // The highest bid of each item, its bidder's id (0: none) and name.
  std::array<int64_t, kItems> bid{};
  std::array<int32_t, kItems> bidder{};
  std::array<std::string, kItems> bidderName;
  // The winners of the round before.
  std::array<std::string, kItems> lastWinner;
  double startedAt = 0;
};

struct Listing {
  int32_t seller = 0;
  std::string sellerName;
  int32_t model = 0;
  int32_t price = 0;
  friend bool operator==(const Listing&, const Listing&) = default;
};

struct BlackMarket {
  // One listing per seller, by the seller's id.
  std::map<int32_t, Listing> bySeller;
  // What each buyer was last shown, by the buyer's id: a purchase must
  // match it, so a listing changed after the buyer looked is not sold.
  std::map<int32_t, std::map<int32_t, Listing>> shown;
};

// The listing of `seller` that `buyer` may take: only one unchanged since
// the buyer's last look at the market; nothing otherwise.
const Listing* ListingAsShown(const BlackMarket& market, int32_t buyer, int32_t seller);

struct MarketState {
  AuctionRound auction;
  BlackMarket blackMarket;
};

}  // namespace standin
