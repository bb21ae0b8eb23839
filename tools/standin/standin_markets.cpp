// The auction, the black market and the country ship market in the
// simplest fair form. The auction takes bids in gold, each above the
// item's highest, charges the bidder at once and gives the one outbid his
// gold back; at a round's end every client hears the winners, who get
// their prizes. The black market moves a listed ship out of its seller's
// hands until it is sold or withdrawn, and sells only what the buyer was
// last shown. Country ships cost a fixed price in bronze.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/player.h"
#include "economy/auction.h"
#include "economy/black_market.h"
#include "economy/country_ships.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/network_connection.h"
#include "ship/ship_models.h"
#include "tools/standin/standin_chat.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

// Both ship markets answer with these two results. The black market's reply adds one of the reload
// values below: own ships after listing or withdrawing, the market after a purchase.
constexpr int32_t kTransactionSuccessful = 117;
constexpr int32_t kTransactionFailed = 118;
constexpr int32_t kReloadOwnShips = 1, kReloadMarket = 2;
constexpr int kRoundMinutes = game::AuctionScreen::kRoundMinutes;

// Scans the special ship entries for the model, so a model number sent by a client can be listed
// only if it is one of them.
bool BlackMarketModel(int32_t model) {
  for (int entry = 0; entry < game::kSpecialShipEntries; ++entry) {
    if (game::BlackMarketShipModel(entry) == model) return true;
  }
  return false;
}

}  // namespace

// The lookup needs both the seller's current listing and the buyer's stored look; if either is
// absent the answer is null. The two are then compared whole (seller, name, model and price), so a
// price moved from 500 to 5000 no longer matches. The pointer leads into market.bySeller and dies
// when that entry is erased.
const Listing* ListingAsShown(const BlackMarket& market, int32_t buyer, int32_t seller) {
  const auto listing = market.bySeller.find(seller);
  const auto look = market.shown.find(buyer);
  if (listing == market.bySeller.end() || look == market.shown.end()) return nullptr;
  const auto seen = look->second.find(seller);
  return seen != look->second.end() && seen->second == listing->second ? &listing->second : nullptr;
}

// Ownership checks pass this to OwnsModel beside the model, so both markets judge what a player
// owns with his elite points counted.
int64_t StandinServer::EliteOf(int32_t playerId) { return wallets_->Of(playerId).elitePoints; }

void StandinServer::AnswerMarkets() {
  AnswerAuction();
  AnswerBlackMarket();
  AnswerCountryShips();
}

void StandinServer::SendAuction(game::Player& player) {
  const AuctionRound& round = markets_->auction;
  // Clamped at 0, because a request can arrive after the round's time is up but before
  // AuctionFrame has ended it.
  const double left = std::max(0.0, auctionLength_ - (server_->scene().time().timeAsDouble() - round.startedAt));
  // The client is told minutes gone, not minutes left. A started minute counts as left: with 90 s
  // to go, ceil(1.5) is 2 and the reply says kRoundMinutes - 2. The inner min keeps the result
  // from going below 0 when auctionLength_ is longer than kRoundMinutes.
  const int32_t elapsed = kRoundMinutes - static_cast<int32_t>(std::min<double>(kRoundMinutes, std::ceil(left / 60)));
  server_->Reply<&game::ShipAuction::IhaleMenuYenileSQLVeriDonus>(
      player, std::vector<std::string>(round.bidderName.begin(), round.bidderName.end()),
      std::vector<std::string>(round.lastWinner.begin(), round.lastWinner.end()), elapsed,
      ships_->Of(player.oyuncununid.get()).code);
}

void StandinServer::AnswerAuction() {
  // As in the other handlers here, a request without a signed-in player is dropped with no reply.
  server_->Answer<&game::ShipAuction::IhaleMenuYenileSQL>([this](net::NetworkConnection&, game::ShipAuction& part) {
    if (game::Player* player = SignedInPlayer(part)) SendAuction(*player);
  });
  server_->Answer<&game::ShipAuction::IhaleEsyaTeklifVerSQL>([this](net::NetworkConnection&, game::ShipAuction& part,
                                                                    int32_t gelenMiktar, int32_t hangiUrun) {
    game::Player* player = SignedInPlayer(part);
    if (!player) return;
    AuctionRound& round = markets_->auction;
    const int32_t id = player->oyuncununid.get();
    // Items are numbered from 1 on the wire and from 0 in the arrays. The index is used only after
    // the range check below has passed.
    const size_t item = static_cast<size_t>(hangiUrun - 1);
    // The order matters: the range check guards the array access, and Charge comes last because it
    // takes the gold, so a bid refused for another reason costs nothing. An item without bids
    // stands at 0, so the first bid must be at least 1, and an equal bid loses to the earlier one.
    if (hangiUrun < 1 || hangiUrun > AuctionRound::kItems || gelenMiktar <= round.bid[item] ||
        !wallets_->Charge(id, Currency::Gold, gelenMiktar)) {
      engine::Log::Plain("bid of " + std::to_string(gelenMiktar) + " on auction item " + std::to_string(hangiUrun) +
                         " by player " + std::to_string(id) + " refused");
      return;
    }
    // Must run before the bid and bidder are overwritten, since it pays back the old amount to the
    // old bidder. A player may outbid himself: going from 100 to 150 he needs the full 150 first,
    // then gets 100 back.
    if (round.bidder[item] != 0) wallets_->Credit(round.bidder[item], Currency::Gold, round.bid[item]);
    round.bid[item] = gelenMiktar;
    round.bidder[item] = id;
    round.bidderName[item] = player->oyuncuadi.get();
    server_->Reply<&game::ShipAuction::IhaleEsyaTeklifVerSQLVeriDonus>(*player);
  });
}

void StandinServer::AuctionFrame() {
  if (server_->scene().time().timeAsDouble() - markets_->auction.startedAt >= auctionLength_) EndAuctionRound();
}

// Pays the prizes, announces the winners, then starts the next round. The order is needed because
// the first two steps read the bidders that the last one clears. The winning bids were charged
// when made, so no gold moves here.
void StandinServer::EndAuctionRound() {
  AuctionRound& round = markets_->auction;
  for (size_t item = 0; item < AuctionRound::kItems; ++item) {
    const int32_t winner = round.bidder[item];
    // An item nobody bid on gives no prize; its 0 still goes out in the broadcast, so each
    // position there matches its item.
    if (winner == 0) continue;
    Wallet& w = wallets_->Of(winner);
    switch (item) {
      case 0: w.materials[3] += 20000; break;
      case 1: w.materials[8] += 500; break;
      case 2: ++equipment_->Of(winner).topDepo[1]; break;
      case 3: wallets_->Credit(winner, Currency::Coins, 5); break;
      case 4: {
        Ships& s = ships_->Of(winner);
        // The ship code takes the elite flag as a factor, so it is multiplied in only when absent;
        // a second win leaves the code as it is.
        if (!game::HasFlag(s.code, game::kFlagElite)) s.code *= game::kFlagElite;
        break;
      }
      case 5: w.materials[2] += 20000; break;
      case 6: w.materials[4] += 500; break;
      case 7: w.materials[5] += 500; break;
    }
  }
  // Without a manager there is no one to broadcast through, but the prizes are already paid and
  // the new round still starts.
  if (ServerGameManager* manager = Manager()) {
    server_->Broadcast<&game::AuctionScreen::TenderBittiBildirimi>(
        *manager, std::vector<int32_t>(round.bidder.begin(), round.bidder.end()));
  }
  engine::Log::Plain("auction round ended");
  AuctionRound next;
  // Only the names are carried over, for SendAuction to show as the last winners; bids and bidders
  // start again at zero. An item without a bid passes on an empty name.
  next.lastWinner = round.bidderName;
  next.startedAt = server_->scene().time().timeAsDouble();
  round = std::move(next);
}

void StandinServer::SendOwnSpecialShips(game::Player& player) {
  const int32_t id = player.oyuncununid.get();
  const Ships& s = ships_->Of(id);
  std::vector<int32_t> owned;
  // One 1 or 0 for each special ship entry, in entry order, so the position in the list tells the
  // client which ship is meant.
  for (int entry = 0; entry < game::kSpecialShipEntries; ++entry) owned.push_back(s.OwnsModel(*game::BlackMarketShipModel(entry), EliteOf(id)) ? 1 : 0);
  server_->Reply<&game::ShipBlackMarket::KaraBorsaElimizdekinleriGosterVeriSonucu>(
      player, owned, int32_t{markets_->blackMarket.bySeller.contains(id) ? 1 : 0});
}

void StandinServer::AnswerBlackMarket() {
  using game::ShipBlackMarket;
  // The handlers below capture this helper by value, since they run after this function has
  // returned and its locals are gone.
  auto result = [this](game::Player& player, bool done, int32_t reload) {
    server_->Reply<&ShipBlackMarket::KaraBorsaSQLVeriDonus>(player, done ? kTransactionSuccessful : kTransactionFailed, reload);
  };
  server_->Answer<&ShipBlackMarket::KaraBorsaElimizdekinleriGosterSQL>([this](net::NetworkConnection&, ShipBlackMarket& part) {
    if (game::Player* player = SignedInPlayer(part)) SendOwnSpecialShips(*player);
  });
  server_->Answer<&ShipBlackMarket::KaraBorsayaEsyayiKoy>([this, result](net::NetworkConnection&, ShipBlackMarket& part,
                                                                         int32_t gelenMiktar, int32_t gelenUrun) {
    game::Player* player = SignedInPlayer(part);
    if (!player) return;
    const int32_t id = player->oyuncununid.get();
    Ships& s = ships_->Of(id);
    // A seller may have one listing at a time. Without that last test a second listing would
    // overwrite the first, whose ship has already left his collection, and that ship would be
    // lost.
    const bool listable = gelenMiktar >= game::kLowestListingPrice && gelenMiktar <= game::kHighestListingPrice &&
                          BlackMarketModel(gelenUrun) && s.OwnsModel(gelenUrun, EliteOf(id)) &&
                          !markets_->blackMarket.bySeller.contains(id);
    if (listable) {
      // The ship is held by the listing alone from here on, until a withdrawal returns it or a
      // sale passes it to the buyer.
      s.SetCollected(gelenUrun, false);
      markets_->blackMarket.bySeller[id] = Listing{id, player->oyuncuadi.get(), gelenUrun, gelenMiktar};
      engine::Log::Plain("player " + std::to_string(id) + " listed ship " + std::to_string(gelenUrun) + " for " +
                         std::to_string(gelenMiktar));
    }
    result(*player, listable, kReloadOwnShips);
  });
  server_->Answer<&ShipBlackMarket::KaraBorsadanEsyayiKaldirSQL>([this, result](net::NetworkConnection&, ShipBlackMarket& part) {
    game::Player* player = SignedInPlayer(part);
    if (!player) return;
    auto& listings = markets_->blackMarket.bySeller;
    const auto listing = listings.find(player->oyuncununid.get());
    const bool found = listing != listings.end();
    if (found) {
      // The ship goes back before the erase, because the model is read through the iterator that
      // the erase makes invalid.
      ships_->Of(listing->first).SetCollected(listing->second.model, true);
      listings.erase(listing);
    }
    result(*player, found, kReloadOwnShips);
  });
  server_->Answer<&ShipBlackMarket::KaraBorsaMarketAcSQL>([this](net::NetworkConnection&, ShipBlackMarket& part) {
    game::Player* player = SignedInPlayer(part);
    if (!player) return;
    std::vector<int32_t> sellers, models, prices;
    std::vector<std::string> names;
    // The four lists run in parallel: index i in each describes the same listing. The asker's own
    // listing is among them.
    for (const auto& [seller, listing] : markets_->blackMarket.bySeller) {
      sellers.push_back(seller);
      names.push_back(listing.sellerName);
      models.push_back(listing.model);
      prices.push_back(listing.price);
    }
    // A full copy, replacing the buyer's earlier look, so later changes to the listings cannot
    // alter what he is recorded as having seen.
    markets_->blackMarket.shown[player->oyuncununid.get()] = markets_->blackMarket.bySeller;
    server_->Reply<&ShipBlackMarket::KaraBorsaMarketAcSQLVeriDonus>(*player, static_cast<int32_t>(sellers.size()), sellers,
                                                                     names, models, prices);
  });
  server_->Answer<&ShipBlackMarket::KaraBorsaMarkketenSatinAlSunucuSQL>([this, result](net::NetworkConnection&,
                                                                                       ShipBlackMarket& part,
                                                                                       int32_t gelenTalep) {
    game::Player* buyer = SignedInPlayer(part);
    if (!buyer) return;
    const int32_t id = buyer->oyuncununid.get();
    // The wire names only the seller: what is sold must be what was shown.
    const Listing* listing = ListingAsShown(markets_->blackMarket, id, gelenTalep);
    const bool asShown = listing != nullptr;
    // The null test comes first because the later ones read the listing, and Charge comes last so
    // that coins are taken only when nothing else stands in the way. A player can buy neither his
    // own listing nor a model he already owns.
    const bool sold = asShown && gelenTalep != id && !ships_->Of(id).OwnsModel(listing->model, EliteOf(id)) &&
                      wallets_->Charge(id, Currency::Coins, listing->price);
    if (!sold) {
      engine::Log::Plain("black-market purchase of player " + std::to_string(gelenTalep) + "'s listing by player " +
                         std::to_string(id) + (asShown ? " refused" : " refused: the listing changed or is gone"));
      result(*buyer, false, kReloadMarket);
      return;
    }
    // Copied because listing points into the map entry that the next line erases, while the
    // payment, the ship and the log still need its values.
    const Listing bought = *listing;
    markets_->blackMarket.bySeller.erase(gelenTalep);
    // The tax is rounded down, in the seller's favour: at a rate of 10, a price of 99 gives a tax
    // of 9 and the seller gets 90. He is paid by id, so he need not be signed in.
    wallets_->Credit(bought.seller, Currency::Coins, bought.price - bought.price * kBlackMarketTax / 100);
    ships_->Of(id).SetCollected(bought.model, true);
    engine::Log::Plain("player " + std::to_string(id) + " bought ship " + std::to_string(bought.model) + " from player " +
                       std::to_string(bought.seller) + " for " + std::to_string(bought.price));
    result(*buyer, true, kReloadMarket);
  });
}

void StandinServer::AnswerCountryShips() {
  using game::ShipCountryShips;
  auto send = [this](game::Player& player) {
    const int32_t id = player.oyuncununid.get();
    std::vector<int32_t> owned;
    // Ownership is listed in model order from the first country ship, so position 0 stands for
    // kFirstCountryShip.
    for (int32_t model = game::kFirstCountryShip; model < game::kFirstCountryShip + game::kCountryShips; ++model) {
      owned.push_back(ships_->Of(id).OwnsModel(model, EliteOf(id)) ? 1 : 0);
    }
    const int64_t bronze = wallets_->Of(id).bronze;
    // The wallet counts bronze in 64 bits but the reply carries 32, so 3000000000 is shown as
    // 2147483647 instead of wrapping to a negative number. The wallet itself is unchanged.
    server_->Reply<&ShipCountryShips::CountryShipsGosterVeriSonucu>(
        player, owned, static_cast<int32_t>(std::min<int64_t>(bronze, std::numeric_limits<int32_t>::max())));
  };
  server_->Answer<&ShipCountryShips::CountryShipsGosterSQL>([send](net::NetworkConnection&, ShipCountryShips& part) {
    if (game::Player* player = SignedInPlayer(part)) send(*player);
  });
  server_->Answer<&ShipCountryShips::CountryShipMarkettenUrunAlSQL>([this](net::NetworkConnection&, ShipCountryShips& part,
                                                                           int32_t paketID) {
    game::Player* player = SignedInPlayer(part);
    if (!player) return;
    const int32_t id = player->oyuncununid.get();
    Ships& s = ships_->Of(id);
    const bool known = paketID >= game::kFirstCountryShip && paketID < game::kFirstCountryShip + game::kCountryShips;
    // Charge is reached only for a known model the player lacks, so an unknown id or a repeated
    // purchase costs no bronze.
    const bool bought = known && !s.OwnsModel(paketID, EliteOf(id)) && wallets_->Charge(id, Currency::Bronze, kCountryShipBronze);
    if (bought) s.SetCollected(paketID, true);
    server_->Reply<&ShipCountryShips::CountryShipMarketBildirimGeriDonus>(*player,
                                                                          bought ? kTransactionSuccessful : kTransactionFailed);
  });
}

}  // namespace standin
