// The wallet's server half and the markets, bag and codes that charge and
// reward it, in the simplest fair form: fixed prices, paid in full or not
// at all, and a purchase only by a signed-in ship.
#include "tools/standin/standin_wallet.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "economy/gift_codes.h"
#include "economy/material_bag.h"
#include "economy/premium_market.h"
#include "economy/wallet.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "tools/standin/standin_season.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

// The replies below send these codes to the client as plain numbers; the two markets, the codes
// and the premium offers share them, so changing one changes several answers.
constexpr int32_t kTransactionSuccessful = 117;
constexpr int32_t kTransactionFailed = 118;
constexpr int32_t kCongratulations = 133;
constexpr int32_t kWrongCode = 52;
constexpr int32_t kNotEnoughPearls = 507;
// Both the cap that Credit stops at and the bound that CostOf tests a product against.
constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

// A request's item id is the row number in the price tables, so moving a row changes what that id
// sells and for how much.
struct Price {
  Currency currency;
  int64_t each;
  // Where the item goes: a MaterialId, or -1 for one kept apart.
  int material;
};

// The material market by its index; Mojo is no hotbar item.
constexpr Price kConsumablePrices[] = {
    {Currency::Gold, 10, 2},   {Currency::Gold, 15, 3},   {Currency::Gold, 10, 1},    {Currency::Gold, 100, 8},
    {Currency::Gold, 50, 4},   {Currency::Gold, 50, 5},   {Currency::Gold, 200, 7},   {Currency::Gold, 200, 6},
    {Currency::Pearls, 20, 14}, {Currency::Pearls, 20, 15}, {Currency::Pearls, 50, -1},
};
// The ship parts by their market index: bronze for gold, silver for pearls.
constexpr Price kShipPartPrices[] = {{Currency::Gold, 1000, 0},  {Currency::Pearls, 100, 1}, {Currency::Gold, 2000, 0},
                                     {Currency::Pearls, 200, 1}, {Currency::Gold, 500, 0},   {Currency::Pearls, 50, 1}};
// The bag's prices are the ones its screen shows; the pirate key is not sold.
constexpr Price kBagPrices[] = {
    {Currency::Pearls, 1000000, -1}, {Currency::Gold, 30000, 10}, {Currency::Gold, 5000, 9}};
// No purchase of more than this many at once.
constexpr int64_t kMostAtOnce = 1000000;

// The default values mean an offer with no purchase limit of its own here: prime 1 marks nothing
// and counter -1 counts nothing.
struct OfferRule {
  int32_t prime = 1;
  // The limited counter it raises (an index of Wallet::limited), or -1,
  // and how many of it the account may buy.
  int counter = -1;
  // Read only when counter is 0 or more. The offer is sold out once the counter reaches it.
  int32_t limit = 0;
};
// The braces fill prime, counter and limit in that order, so offer 6 gives prime 1, counter 3 and
// limit 6. Any id not listed, even a negative one, gets the default rule, so the caller must check
// separately that the offer exists.
OfferRule RuleOf(int32_t id) {
  switch (id) {
    case 0: return {2};
    case 1: return {3};
    case 19: return {5};
    case 20: return {7};
    case 4: return {1, 1, 2};
    case 5: return {1, 2, 2};
    case 6: return {1, 3, 6};
    case 7: return {1, 4, 10};
    default: return {};
  }
}
// Indexed by offer id minus 4, so it needs one entry for each of offers 4 to 7; offer 6 pays
// 1250000 pearls.
constexpr int64_t kPearlChests[] = {200000, 450000, 1250000, 2750000};

std::vector<std::string> Texts(const auto& counts) {
  std::vector<std::string> texts;
  for (int64_t c : counts) texts.push_back(std::to_string(c));
  return texts;
}

// Gives null both when the part has no Player beside it and when that player has not signed in.
// The handlers then return without a reply, and no wallet is made for the request.
game::Player* SignedIn(engine::Component& part) {
  auto* player = part.GetComponent<game::Player>();
  return player && player->GirisYapildi ? player : nullptr;
}

}  // namespace

// Returns a reference so that Charge and Credit can change the balance in place. ElitePoints
// leaves the switch for the last return, which gives every path a value.
int64_t& Wallet::Balance(Currency currency) {
  switch (currency) {
    case Currency::Gold: return gold;
    case Currency::Pearls: return pearls;
    case Currency::Coins: return coins;
    case Currency::Bronze: return bronze;
    case Currency::Silver: return silver;
    case Currency::Experience: return experience;
    case Currency::ElitePoints: break;
  }
  return elitePoints;
}

std::vector<std::string> Wallet::MaterialTexts() const { return Texts(materials); }

bool WalletStore::Charge(int32_t playerId, Currency currency, int64_t amount) {
  int64_t& balance = Of(playerId).Balance(currency);
  // The test for a negative amount does two jobs: it stops a charge from adding to the balance,
  // and it refuses the -1 that CostOf returns for a cost that is too large.
  if (amount < 0 || balance < amount) return false;
  balance -= amount;
  return true;
}

void WalletStore::Credit(int32_t playerId, Currency currency, int64_t amount) {
  // Leaves before Of is called, so a credit of nothing does not create a wallet.
  if (amount <= 0) return;
  int64_t& balance = Of(playerId).Balance(currency);
  // The room left is worked out by subtraction, because adding first could overflow, which is
  // undefined for signed numbers. With a balance 3 below kLargest and an amount of 10, the result
  // is kLargest.
  balance = balance > kLargest - amount ? kLargest : balance + amount;
}

int64_t CostOf(int64_t price, int64_t count) {
  if (price < 0 || count < 0) return -1;
  // Dividing tests the product without computing it, and the check on count avoids dividing by
  // zero. For a price of kLargest and a count of 2, the price exceeds kLargest / 2, so the answer
  // is -1.
  if (count != 0 && price > kLargest / count) return -1;
  return price * count;
}

void StandinServer::SendWallet(game::Player& player) {
  const Wallet& w = wallets_->Of(player.oyuncununid.get());
  server_->Reply<&game::ShipWallet::AltinVeElmasimiziGuncelleVeriSonucu>(player, w.gold, w.pearls, w.experience,
                                                                          w.elitePoints);
}

// The answer that the sign-in sequence's wallet request waited for.
void StandinServer::AnswerWallet() {
  server_->Answer<&game::SignInRequests::AltinVeElmasimiziGuncelleSQL>(
      [this](net::NetworkConnection&, game::SignInRequests& ship) {
        // Until the player is signed in, the request gets no reply.
        if (game::Player* player = SignedIn(ship)) SendWallet(*player);
      });
}

bool StandinServer::Pay(game::Player& player, Currency currency, int64_t each, int64_t count) {
  // A count of 0 would cost 0 and pass as paid, so it is refused here. Callers rely on this: after
  // a successful Pay the count is between 1 and kMostAtOnce and can be added to a stock as it is.
  if (count < 1 || count > kMostAtOnce) return false;
  return wallets_->Charge(player.oyuncununid.get(), currency, CostOf(each, count));
}

void StandinServer::AnswerMaterialMarket() {
  server_->Answer<&game::ShipWallet::MalzemeMenusunuGuncelleSQL>([this](net::NetworkConnection&, game::ShipWallet& part) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    const Wallet& w = wallets_->Of(player->oyuncununid.get());
    std::vector<int64_t> owned;
    // The amounts go out in market order, not MaterialId order: the first is materials[2], and the
    // last, with material -1, is mojo.
    for (const Price& p : kConsumablePrices) owned.push_back(p.material < 0 ? w.mojo : w.materials[static_cast<size_t>(p.material)]);
    server_->Reply<&game::ShipWallet::MalzemeMenusunuGuncelleVeriSonucu>(*player, Texts(owned));
  });
  server_->Answer<&game::ShipWallet::MalzemeSatinAlSQL>([this](net::NetworkConnection&, game::ShipWallet& part,
                                                               int32_t id, int32_t adet) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    // The sign is tested before the cast, since a negative id would turn into a huge size_t.
    const bool known = id >= 0 && static_cast<size_t>(id) < std::size(kConsumablePrices);
    const Price* price = known ? &kConsumablePrices[id] : nullptr;
    // An unknown id stops at the null test and never reaches Pay. Past this block the price is set
    // and the money is already taken, so the goods must be handed over.
    if (!price || !Pay(*player, price->currency, price->each, adet)) {
      server_->Reply<&game::ShipWallet::MarketBildirimGeriDonus>(
          *player, price && price->currency == Currency::Pearls ? kNotEnoughPearls : kTransactionFailed);
      return;
    }
    // Buying 100 of id 0 takes 1000 gold and adds 100 to materials[2].
    Wallet& w = wallets_->Of(player->oyuncununid.get());
    (price->material < 0 ? w.mojo : w.materials[static_cast<size_t>(price->material)]) += adet;
    engine::Log::Plain("player " + std::to_string(player->oyuncununid.get()) + " bought " + std::to_string(adet) +
                       " of consumable " + std::to_string(id));
    server_->Reply<&game::ShipWallet::MarketBildirimGeriDonus>(*player, kTransactionSuccessful);
    server_->Reply<&game::ShipWallet::OyuncununMalzemeleriGuncelle>(*player);
  });
  // A ship part goes into the depot, bronze or silver as the index says.
  server_->Answer<&game::ShipWallet::TopYelkenMastSatinAlSQL>([this](net::NetworkConnection&, game::ShipWallet& part,
                                                                     int32_t id, int32_t gelenMiktar) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    const bool known = id >= 0 && static_cast<size_t>(id) < std::size(kShipPartPrices);
    const Price* price = known ? &kShipPartPrices[id] : nullptr;
    if (!price || !Pay(*player, price->currency, price->each, gelenMiktar)) {
      server_->Reply<&game::ShipWallet::MarketBildirimGeriDonus>(
          *player, price && price->currency == Currency::Pearls ? kNotEnoughPearls : kTransactionFailed);
      return;
    }
    Equipment& e = equipment(player->oyuncununid.get());
    // The order must match kShipPartPrices, because the same id indexes both. Id 3 costs 200
    // pearls a piece and lands in yelkenDepo[1].
    int32_t* depot[] = {&e.topDepo[0], &e.topDepo[1], &e.yelkenDepo[0], &e.yelkenDepo[1], &e.direkDepo[0], &e.direkDepo[1]};
    int32_t& held = *depot[id];
    // Depot counts are 32-bit, so the sum stops at the largest value. Pay has made sure that
    // gelenMiktar is at least 1, so the subtraction cannot overflow.
    held = held > std::numeric_limits<int32_t>::max() - gelenMiktar ? std::numeric_limits<int32_t>::max() : held + gelenMiktar;
    engine::Log::Plain("player " + std::to_string(player->oyuncununid.get()) + " bought " + std::to_string(gelenMiktar) +
                       " of ship part " + std::to_string(id));
    server_->Reply<&game::ShipWallet::MarketBildirimGeriDonus>(*player, kTransactionSuccessful);
  });
}

void StandinServer::AnswerBag() {
  auto sendBag = [this](game::Player& player) {
    const Wallet& w = wallets_->Of(player.oyuncununid.get());
    // The first three follow the ids of kBagPrices: name items, materials[10], materials[9].
    // Pirate keys come last, as they have no price row.
    const std::vector<int64_t> counts{w.nameItems, w.materials[10], w.materials[9], w.pirateKeys};
    server_->Reply<&game::ShipBag::CantaMalzemeleriGuncelleVeriSonucu>(player, Texts(counts));
  };
  // sendBag is captured by copy because the local lambda is gone once AnswerBag returns, while the
  // handler runs later.
  server_->Answer<&game::ShipBag::CantaMalzemeleriGuncelleSQL>([this, sendBag](net::NetworkConnection&, game::ShipBag& part) {
    if (game::Player* player = SignedIn(part)) sendBag(*player);
  });
  server_->Answer<&game::ShipBag::CantadanMalzemeSatinAlSQL>([this](net::NetworkConnection&, game::ShipBag& part,
                                                                    int32_t gelenMalzeme, int32_t gelenmiktar) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    const bool known = gelenMalzeme >= 0 && static_cast<size_t>(gelenMalzeme) < std::size(kBagPrices);
    const Price* price = known ? &kBagPrices[gelenMalzeme] : nullptr;
    // Without a known item the test ends at the null price, and paid is false with nothing
    // charged.
    const bool paid = price && Pay(*player, price->currency, price->each, gelenmiktar);
    if (paid) {
      Wallet& w = wallets_->Of(player->oyuncununid.get());
      (price->material < 0 ? w.nameItems : w.materials[static_cast<size_t>(price->material)]) += gelenmiktar;
    }
    server_->Reply<&game::ShipBag::CantadanMalzemeSatinAlVeriSonucu>(*player, paid);
  });
}

// One gift code and one event code, each once per account.
void StandinServer::AnswerCodes() {
  server_->Answer<&game::ShipCodes::KodYolla>([this](net::NetworkConnection&, game::ShipCodes& part, const std::string& kod) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    Wallet& w = wallets_->Of(player->oyuncununid.get());
    // An empty configured code turns the feature off; without that test an empty entry would match
    // it. A code already used gets the same answer as a wrong one.
    const bool good = !accounts_.giftCode.empty() && kod == accounts_.giftCode && !w.giftCodeUsed;
    if (good) {
      w.giftCodeUsed = true;
      // Credit looks up the same wallet that w refers to. The reference stays valid, since a
      // std::map does not move its entries.
      wallets_->Credit(player->oyuncununid.get(), Currency::Gold, kGiftGold);
      wallets_->Credit(player->oyuncununid.get(), Currency::Pearls, kGiftPearls);
      SendWallet(*player);
    }
    server_->Reply<&game::ShipCodes::KodDonenveri>(*player, good ? kCongratulations : kWrongCode);
  });
  server_->Answer<&game::ShipCodes::EtkinlikKodYolla>([this](net::NetworkConnection&, game::ShipCodes& part,
                                                             const std::string& kod) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    Wallet& w = wallets_->Of(player->oyuncununid.get());
    const bool good = !accounts_.eventCode.empty() && kod == accounts_.eventCode && !w.eventCodeUsed;
    if (good) {
      w.eventCodeUsed = true;
      wallets_->Credit(player->oyuncununid.get(), Currency::Bronze, kEventBronze);
      // Consumables are no Currency, so they are added to the wallet directly and not through
      // Credit.
      w.materials[2] += kEventFlameBalls;
    }
    server_->Reply<&game::ShipCodes::EtkinlikKodDonenveri>(*player, good ? kCongratulations : kWrongCode);
  });
}

void StandinServer::SendPremiumMarket(game::Player& player) {
  const Wallet& w = wallets_->Of(player.oyuncununid.get());
  const std::string left = w.premium ? "30d" : "";
  // Coins are held in 64 bits but sent in 32, so a larger balance is shown as the largest int32_t.
  server_->Reply<&game::ShipPremium::TazmorMarketAcVeriSonucu>(
      player, static_cast<int32_t>(std::min<int64_t>(w.coins, std::numeric_limits<int32_t>::max())), left, w.primeFlags,
      std::vector<int32_t>{0}, int32_t{w.seasonPass ? 1 : 0}, w.seasonLevel, w.limited);
}

void StandinServer::AnswerPremiumMarket() {
  server_->Answer<&game::ShipPremium::TazmorMarketAcSQL>([this](net::NetworkConnection&, game::ShipPremium& part) {
    if (game::Player* player = SignedIn(part)) SendPremiumMarket(*player);
  });
  server_->Answer<&game::ShipPremium::OzelMarkettenUrunAlSQL>([this](net::NetworkConnection&, game::ShipPremium& part,
                                                                     int32_t paketID) {
    game::Player* player = SignedIn(part);
    if (!player) return;
    const int32_t id = player->oyuncununid.get();
    Wallet& w = wallets_->Of(id);
    const OfferRule rule = RuleOf(paketID);
    const bool known = paketID >= 0 && paketID < game::TazmorMarket::kOffers;
    // An offer was bought if its prime divides primeFlags. Starting from 1, buying offers 0 and 1
    // gives 2 * 3 = 6; 6 % 5 is not 0, so offer 19 stays open. The test for a prime above 1 is
    // needed because everything divides by 1. limited[5] works the same way with 11, which is why
    // it starts at 1 and not 0.
    const bool soldOut = (rule.prime > 1 && w.primeFlags % rule.prime == 0) ||
                         (rule.counter >= 0 && w.limited[static_cast<size_t>(rule.counter)] >= rule.limit) ||
                         (paketID == 8 && w.limited[5] % 11 == 0) || (paketID == 10 && w.seasonPass) ||
                         (paketID == 11 && w.seasonLevel >= SeasonState::kMaxLevel);
    // Charge comes last in the condition, so an unknown or sold-out offer costs nothing. Every
    // offer has the same price, kOfferCoins.
    if (!known || soldOut || !wallets_->Charge(id, Currency::Coins, kOfferCoins)) {
      server_->Reply<&game::ShipPremium::TazmorMarketBildirimGeriDonus>(*player, kTransactionFailed);
      return;
    }
    // The sold-out test lets each prime in only once, so the product never passes 2 * 3 * 5 * 7 =
    // 210.
    if (rule.prime > 1) w.primeFlags *= rule.prime;
    if (rule.counter >= 0) ++w.limited[static_cast<size_t>(rule.counter)];
    if (paketID >= 4 && paketID <= 7) wallets_->Credit(id, Currency::Pearls, kPearlChests[paketID - 4]);
    if (paketID == 0 || paketID == 1 || paketID == 19) {
      wallets_->Credit(id, Currency::Gold, kGiftGold);
      w.materials[0] += kEventFlameBalls;
    }
    if (paketID == 8) w.limited[5] *= 11;
    if (paketID == 10) w.seasonPass = true;
    if (paketID == 11) ++w.seasonLevel;
    if (paketID == 2 || paketID == 3) {
      // SendPremiumMarket reads this flag to fill in the remaining time.
      w.premium = true;
      server_->Reply<&game::ShipPremium::PremiumBonuslariniVerGeriDonus>(*player, true);
    }
    server_->Reply<&game::ShipPremium::TazmorMarketBildirimGeriDonus>(*player, kTransactionSuccessful);
    server_->Reply<&game::ShipPremium::OzelMarkettenUrunAlDonenVeri>(*player, paketID);
  });
}

// Registers the market, bag, code and premium handlers; AnswerWallet is not called here.
void StandinServer::AnswerEconomy() {
  AnswerMaterialMarket();
  AnswerBag();
  AnswerCodes();
  AnswerPremiumMarket();
}

}  // namespace standin
