// The timed event, the token shops, the daily login and the server date, in
// the simplest fair form: one event on a fixed cycle whose flags every
// signed-in client is told at each turn, fixed prices paid in full or
// refused, one-time goods once per account, and one daily reward per UTC
// day.
#include "tools/standin/standin_events.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "engine/date_time_text.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "events/daily_login.h"
#include "events/event_flags.h"
#include "events/token_shops.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ShipDailyLogin;
using game::ShipTokenShops;
using game::SignInRequests;

// The outcome codes that the purchase notices of all three shops carry.
constexpr int32_t kTransactionSuccessful = 117;
constexpr int32_t kTransactionFailed = 118;
// These are the first index into ShopGoods::count, which has room for three shops. Slot 2 is
// shared with the pirate chest page, which reads and lowers the count of item 11 there, so the
// numbers must stay in step.
constexpr int kEventShop = 0, kSecondEventShop = 1, kSkullBonesShop = 2;
// The daily reward, our choice: gold and flame cannonballs.
constexpr int64_t kDailyGold = 1000;
constexpr int32_t kDailyFlameBalls = 10;
// The place of flame cannonballs in a wallet's materials, the same one that item 0 of the event
// shop fills.
constexpr int kFlameBalls = 2;

// One shop item: its price, and where it goes: a hotbar MaterialId, or -1
// for goods the shop keeps itself.
struct Good {
  // Also the index into the shop's row of ShopGoods::count, so it must stay below kItems (16).
  int id;
  // The price of a single piece; the number bought is handed to Pay separately.
  int64_t price;
  int material;
  // Such an item is sold one at a time and refused while the account's count of it is above 0.
  bool oneTime = false;
};
// Items 0 to 7 are the consumables of the material market.
constexpr Good kEventGoods[] = {{0, 2, 2},  {1, 3, 3},   {2, 2, 1},   {3, 10, 8},       {4, 5, 4},
                                {5, 5, 5},  {6, 20, 7},  {7, 20, 6},  {8, 5000, -1, true}, {9, 8000, -1, true},
                                {10, 5, -1}, {11, 5, -1}, {15, 50, 15}};
// Nothing here goes to the hotbar, which is why this shop's menu reply leaves out the consumables.
constexpr Good kSecondEventGoods[] = {{0, 4, -1}, {1, 100, -1}, {2, 200, -1},
                                      {3, 5000, -1, true}, {4, 8000, -1, true}, {5, 3000, -1, true}};
// Items 0 to 7 fill the same hotbar slots as in the event shop, at lower prices and paid in
// silver.
constexpr Good kSkullBonesGoods[] = {{0, 1, 2},  {1, 2, 3},  {2, 1, 1},  {3, 5, 8},         {4, 3, 4},         {5, 3, 5},
                                     {6, 10, 7}, {7, 10, 6}, {8, 900, -1, true}, {9, 900, -1, true}, {10, 3, -1},
                                     {11, 100, -1, true}, {12, 900, -1, true}};
// The consumables' MaterialIds, in the order of items 0 to 7.
constexpr int kConsumables[] = {2, 3, 1, 8, 4, 5, 7, 6};

// Searches by id because ids are not positions: the event shop jumps from 11 to 15. The id comes
// from the client, so an unknown one gives null, which buy refuses. The pointer leads into a
// constant table and stays valid.
template <size_t N>
const Good* GoodOf(const Good (&goods)[N], int id) {
  for (const Good& g : goods) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

// Turns a purchase count into the owned mark that the shop screens receive for one-time items.
std::string Flag(int64_t bought) { return bought > 0 ? "1" : "0"; }

// Whole days since the epoch, with the part of the running day cut off, so the number steps up at
// midnight UTC whatever the local time zone.
int64_t Today() {
  using namespace std::chrono;
  return duration_cast<days>(engine::DeviceClock::Now().time_since_epoch()).count();
}

// Pads day, month, hour and minute to two digits. With a four-digit year the text has 16
// characters, well within the buffer.
std::string DateText() {
  const engine::LocalDateTime t = engine::ToLocalDateTime(engine::DeviceClock::Now(), "UTC");
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", t.day, t.month, t.year, t.hour, t.minute);
  return text;
}

}  // namespace

// The remainder is the position within one cycle. With the defaults a cycle lasts 720 seconds: 599
// runs, 600 is closed, and 720 gives 0 and runs again. The sum of both lengths must not be zero.
bool EventCycle::RunsAt(double seconds) const {
  return std::fmod(seconds, running + closed) < running;
}

// Day 29 becomes 30, and the claim after that starts again at 1. A missed day does not set the
// count back, since the gap to the last claim is not looked at. Callers check MayClaim first; this
// call does not.
void DailyLoginDays::Claim(int64_t today) {
  days = days >= kCalendar ? 1 : days + 1;
  lastClaim = today;
}

// The walk ends at the first index without a connection. A connection that has no identity, no
// signed-in player or is not ready is skipped and does not end it.
template <class Each>
void StandinServer::ForEachSignedIn(Each each) {
  for (size_t i = 0; auto* connection = server_->Connection(i); ++i) {
    auto* identity = connection->identity();
    auto* player = identity ? identity->GetComponent<game::Player>() : nullptr;
    if (player && player->GirisYapildi && connection->isReady()) each(*player);
  }
}

// The second event's shop is always open; that event itself never runs.
void StandinServer::SendEventFlags(game::Player& player) {
  // Sends the state that EventFrame last stored, not a fresh reading of the clock, so a client
  // that asks gets the same flags as those told at the turn.
  server_->Reply<&game::ShipEventFlags::EtkinlikVarmiVeriSonucu>(player, eventRunning_, eventRunning_, false, true);
}

// Has to be called again and again to notice a turn. It compares the cycle with the stored state
// and returns early while they agree, so clients are told once per turn and not on every call.
void StandinServer::EventFrame() {
  const bool runs = accounts_.eventCycle.RunsAt(server_->scene().time().timeAsDouble());
  if (runs == eventRunning_) return;
  // Stored before the broadcast, because SendEventFlags reads this field.
  eventRunning_ = runs;
  engine::Log::Plain(runs ? "the timed event begins" : "the timed event ends");
  ForEachSignedIn([this](game::Player& player) { SendEventFlags(player); });
}

// Covers clients that sign in between two turns: they ask for the flags and need not wait for the
// next broadcast.
void StandinServer::AnswerEvents() {
  server_->Answer<&SignInRequests::EtkinlikVarmiKontrolEtSQL>([this](net::NetworkConnection&, SignInRequests& ship) {
    if (game::Player* player = SignedInPlayer(ship)) SendEventFlags(*player);
  });
}

void StandinServer::AnswerDailyLogin() {
  // Looking up an account that never claimed creates it with 0 days and a last claim of -1, so its
  // first reward shows as open.
  auto sendState = [this](game::Player& player) {
    const DailyLoginDays& d = events_->Days(player.oyuncununid.get());
    server_->Reply<&ShipDailyLogin::DailyLoginKontrolSunucuVeriDonus>(player, int32_t{d.days},
                                                                      int32_t{d.MayClaim(Today()) ? 1 : 0});
  };
  server_->Answer<&SignInRequests::DailyLoginKontrolSunucu>([this, sendState](net::NetworkConnection&, SignInRequests& ship) {
    if (game::Player* player = SignedInPlayer(ship)) sendState(*player);
  });
  server_->Answer<&ShipDailyLogin::DailyLoginOdulAlSunucu>([this](net::NetworkConnection&, ShipDailyLogin& part) {
    game::Player* player = SignedInPlayer(part);
    if (!player) return;
    const int32_t id = player->oyuncununid.get();
    DailyLoginDays& d = events_->Days(id);
    // Read once, so that the check and the stored claim use the same day even if midnight passes
    // in between.
    const int64_t today = Today();
    // A second claim on one day is not answered: the claim has no refusal.
    if (!d.MayClaim(today)) return;
    // Marks the day before paying, which makes a repeated request stop at the check above.
    d.Claim(today);
    wallets_->Credit(id, Currency::Gold, kDailyGold);
    wallets_->Of(id).materials[kFlameBalls] += kDailyFlameBalls;
    server_->Reply<&ShipDailyLogin::DailyLoginOdulAlSunucuVeriDonus>(*player);
  });
  server_->Answer<&ShipDailyLogin::SunucuTarihZamanCekSQL>([this](net::NetworkConnection&, ShipDailyLogin& part) {
    if (game::Player* player = SignedInPlayer(part)) server_->Reply<&ShipDailyLogin::SunucuTarihZamanCekKontrolDonus>(*player, DateText());
  });
}

// Registers a menu and a purchase handler for each of the three shops. They share the helpers
// below, captured by copy because the handlers run long after this function has returned.
void StandinServer::AnswerTokenShops() {
  // The owned values each shop's reply carries, in the places its screen
  // reads them.
  auto owned = [this](game::Player& player, int shop) {
    const Wallet& w = wallets_->Of(player.oyuncununid.get());
    const auto& goods = events_->Goods(player.oyuncununid.get()).count[static_cast<size_t>(shop)];
    std::vector<std::string> values;
    // The two shops that sell consumables begin their reply with the eight hotbar stocks, in item
    // order and not in slot order: item 3 reads slot 8.
    if (shop != kSecondEventShop) {
      for (int material : kConsumables) values.push_back(std::to_string(w.materials[static_cast<size_t>(material)]));
    }
    if (shop == kEventShop) {
      // Items 10 and 11 are reported as one sum, so this shop sends 8 + 3 = 11 values.
      for (const std::string& v : {Flag(goods[8]), Flag(goods[9]), std::to_string(goods[10] + goods[11])}) values.push_back(v);
    } else if (shop == kSecondEventShop) {
      for (const std::string& v : {std::to_string(goods[0]), std::to_string(goods[1]), std::to_string(goods[2]), Flag(goods[3])}) {
        values.push_back(v);
      }
    } else {
      // The order differs from the item ids: 11 comes before 10. Changing it would put the values
      // in the wrong places on the screen.
      for (const std::string& v : {Flag(goods[8]), Flag(goods[9]), Flag(goods[11]), std::to_string(goods[10]), Flag(goods[12])}) {
        values.push_back(v);
      }
    }
    return values;
  };
  auto balance = [this](game::Player& player, Currency currency) {
    const int64_t b = wallets_->Of(player.oyuncununid.get()).Balance(currency);
    // The reply takes a 32-bit balance, so a larger one is shown as INT32_MAX. The wallet itself
    // is not changed.
    return static_cast<int32_t>(std::min<int64_t>(b, INT32_MAX));
  };
  // Pays and hands over one purchase; false when refused.
  auto buy = [this](game::Player& player, int shop, const Good* good, int32_t adet, Currency currency) {
    // The null check has to precede the lookup below, which uses the good's id as an index.
    if (!good || (good->oneTime && adet != 1)) return false;
    const int32_t id = player.oyuncununid.get();
    // A reference into the store, so adding to it further down records the purchase. The entry is
    // created with zero counts on an account's first visit.
    int64_t& goods = events_->Goods(id).count[static_cast<size_t>(shop)][static_cast<size_t>(good->id)];
    if (good->oneTime && goods > 0) return false;
    // Payment is the last check: a refusal for any earlier reason costs nothing, and once it
    // succeeds the goods are handed over without another way out.
    if (!Pay(player, currency, good->price, adet)) return false;
    if (good->material >= 0) {
      // Consumables go into the wallet and are not counted in the shop's goods, so each stock is
      // kept in one place.
      wallets_->Of(id).materials[static_cast<size_t>(good->material)] += adet;
    } else {
      goods += adet;
    }
    engine::Log::Plain("player " + std::to_string(id) + " bought " + std::to_string(adet) + " of token shop " +
                       std::to_string(shop) + " item " + std::to_string(good->id));
    return true;
  };

  server_->Answer<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleSQL>([=, this](net::NetworkConnection&, ShipTokenShops& part) {
    if (game::Player* p = SignedInPlayer(part)) {
      server_->Reply<&ShipTokenShops::EtkinlikMarketMenusunuGuncelleVeriSonucu>(*p, owned(*p, kEventShop), balance(*p, Currency::Bronze));
    }
  });
  server_->Answer<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlSQL>(
      [=, this](net::NetworkConnection&, ShipTokenShops& part, int32_t paketID, int32_t adet) {
        game::Player* p = SignedInPlayer(part);
        if (!p) return;
        // The event's shop sells only while the event runs.
        if (!eventRunning_ || !buy(*p, kEventShop, GoodOf(kEventGoods, paketID), adet, Currency::Bronze)) {
          // While the event is closed buy is not called at all, so nothing has been charged when
          // this notice goes out.
          server_->Reply<&ShipTokenShops::EtkinlikMarketBildirimGeriDonus>(*p, kTransactionFailed);
          return;
        }
        // A granted purchase gets two replies, the notice and then the signal that the purchase
        // was made; a refused one gets the notice alone.
        server_->Reply<&ShipTokenShops::EtkinlikMarketBildirimGeriDonus>(*p, kTransactionSuccessful);
        server_->Reply<&ShipTokenShops::EtkinlikOzelMarkettenUrunAlDonenVeri>(*p);
      });
  server_->Answer<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleSQL>([=, this](net::NetworkConnection&, ShipTokenShops& part) {
    if (game::Player* p = SignedInPlayer(part)) {
      server_->Reply<&ShipTokenShops::FarkliEtkinlikMarketMenusunuGuncelleVeriSonucu>(*p, owned(*p, kSecondEventShop),
                                                                                    balance(*p, Currency::Bronze));
    }
  });
  server_->Answer<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlSQL>(
      [=, this](net::NetworkConnection&, ShipTokenShops& part, int32_t paketID, int32_t adet) {
        game::Player* p = SignedInPlayer(part);
        if (!p) return;
        // Unlike the first event's shop, this one does not look at eventRunning_, though it takes
        // the same bronze balance.
        if (!buy(*p, kSecondEventShop, GoodOf(kSecondEventGoods, paketID), adet, Currency::Bronze)) {
          server_->Reply<&ShipTokenShops::FarkliEtkinlikMarketBildirimGeriDonus>(*p, kTransactionFailed);
          return;
        }
        server_->Reply<&ShipTokenShops::FarkliEtkinlikMarketBildirimGeriDonus>(*p, kTransactionSuccessful);
        server_->Reply<&ShipTokenShops::FarkliEtkinlikOzelMarkettenUrunAlDonenVeri>(*p);
      });
  server_->Answer<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleSQL>([=, this](net::NetworkConnection&, ShipTokenShops& part) {
    if (game::Player* p = SignedInPlayer(part)) {
      server_->Reply<&ShipTokenShops::SkullBonesMarketMenusunuGuncelleVeriSonucu>(*p, owned(*p, kSkullBonesShop),
                                                                                balance(*p, Currency::Silver));
    }
  });
  server_->Answer<&ShipTokenShops::SkullBonesOzelMarkettenUrunAlSQL>(
      [=, this](net::NetworkConnection&, ShipTokenShops& part, int32_t paketID, int32_t adet) {
        game::Player* p = SignedInPlayer(part);
        if (!p) return;
        // Charged in silver and answered with a single notice either way.
        const bool paid = buy(*p, kSkullBonesShop, GoodOf(kSkullBonesGoods, paketID), adet, Currency::Silver);
        server_->Reply<&ShipTokenShops::SkullBonesMarketBildirimGeriDonus>(*p, paid ? kTransactionSuccessful : kTransactionFailed);
      });
}

void StandinServer::AnswerTimedEvents() {
  AnswerTokenShops();
  AnswerDailyQuests();
}

}  // namespace standin
