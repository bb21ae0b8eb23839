// The Divod-ori-Zuvur event's pages on the stand-in, in the simplest fair
// form: damage dealt to other players' ships counts, each reward is paid
// once when its goal is reached, and a pirate chest gives the next prize of
// a fixed round, counted over the openings of every account.
#include "tools/standin/standin_event_pages.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/player.h"
#include "engine/log.h"
#include "events/event_pages.h"
#include "net/network_connection.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ShipEventPages;

// The shop's pirate chest (item 11 of the silver shop), kept with its goods.
constexpr size_t kSilverShop = 2, kShopChest = 11;
// Sent to the client as the item of an opening's answer; the wallet is paid by material or
// currency instead.
constexpr int32_t kFlameBallText = 99, kFireworkBallText = 100, kSilverText = 540, kPearlText = 199;
// Indexes into a wallet's materials, so they must match the places the shops and the daily login
// use for the same cannonballs.
constexpr int kFlameBalls = 2, kFireworkBalls = 3;

game::Player* SignedIn(engine::Component& part) {
  auto* player = part.GetComponent<game::Player>();
  return player && player->GirisYapildi ? player : nullptr;
}

}  // namespace

// The row order is the order of the round. Rows with a material of 0 or more are paid into that
// hotbar slot and their currency is not read; rows with -1 are paid into the balance of their
// currency.
const std::array<PiratePrize, 4> TeamEventStore::kPrizes = {{
    {1500, kFlameBallText, kFlameBalls},
    {500, kFireworkBallText, kFireworkBalls},
    {250, kSilverText, -1, Currency::Silver},
    {2500, kPearlText, -1, Currency::Pearls},
}};

// Zero and negative damage is ignored, so an account's total never falls through this call.
void TeamEventStore::AddDamage(int32_t playerId, int64_t hasar) {
  if (hasar > 0) Of(playerId).damage += hasar;
}

// The range check comes first because reward - 1 is used as an index into the two claimed flags.
// Reward 1 is due from 100,000 damage and reward 2 from 2,500,000, each independent of whether the
// other was taken.
bool TeamEventStore::MayClaim(int32_t playerId, int32_t reward) {
  if (reward != 1 && reward != 2) return false;
  const Account& account = Of(playerId);
  return !account.claimed[static_cast<size_t>(reward - 1)] && account.damage >= (reward == 1 ? kGoal : kSecondGoal);
}

// Sets the flag but pays nothing: the caller must credit the reward when the result is not 0,
// since a repeated call returns 0.
int32_t TeamEventStore::Claim(int32_t playerId, int32_t reward) {
  if (!MayClaim(playerId, reward)) return 0;
  Of(playerId).claimed[static_cast<size_t>(reward - 1)] = true;
  return reward;
}

// The counter is shared by all accounts, so the fifth opening overall (opened_ at 4) gives row 0
// again whoever makes it. The list keeps a copy of the prize, while the returned reference points
// into the fixed table and stays valid after the entry drops off.
const PiratePrize& TeamEventStore::Open(int32_t playerId) {
  const PiratePrize& prize = kPrizes[opened_++ % kPrizes.size()];
  latest_.push_front({playerId, prize});
  if (latest_.size() > kLatest) latest_.pop_back();
  return prize;
}

void StandinServer::CountTeamEventDamage(const game::Player& shooter, int32_t hasar) {
  teamEvent_->AddDamage(shooter.oyuncununid.get(), hasar);
}

int64_t StandinServer::PirateChestsOf(int32_t playerId) {
  return teamEvent_->Of(playerId).chests + events_->Goods(playerId).count[kSilverShop][kShopChest];
}

void StandinServer::AnswerEventPages() {
  // The handler below outlives this function, so it captures this helper by copy.
  auto sendHome = [this](game::Player& p) {
    const int32_t id = p.oyuncununid.get();
    // The flag covers reward 1 alone; the damage is the running total, which goes on growing past
    // the goal.
    server_->Reply<&ShipEventPages::SkullAndBonesAnaSayfaGosterVeriDonus>(p, teamEvent_->MayClaim(id, 1),
                                                                          teamEvent_->Of(id).damage);
  };
  server_->Answer<&ShipEventPages::SkullAndBonesAnaSayfaGosterSQL>([=](net::NetworkConnection&, ShipEventPages& part) {
    if (game::Player* p = SignedIn(part)) sendHome(*p);
  });
  server_->Answer<&ShipEventPages::SkullAndBonesOdulAlSQL>(
      [this](net::NetworkConnection&, ShipEventPages& part, int32_t gelenDeger) {
        game::Player* p = SignedIn(part);
        if (!p) return;
        const int32_t id = p->oyuncununid.get();
        const int32_t code = teamEvent_->Claim(id, gelenDeger);
        if (code != 0) {
          // Code 1 reads 5,000 and code 2 reads 125,000; the same amount is paid in silver and in
          // pearls.
          const int64_t amount = TeamEventStore::kRewardAmounts[static_cast<size_t>(code - 1)];
          wallets_->Credit(id, Currency::Silver, amount);
          wallets_->Credit(id, Currency::Pearls, amount);
          engine::Log::Plain("player " + std::to_string(id) + " claimed Divod-ori-Zuvur reward " + std::to_string(code));
        }
        // Sent after a refused claim too, with code 0.
        server_->Reply<&ShipEventPages::SkullAndBonesOdulAlVeriDonus>(*p, code);
      });
  server_->Answer<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGoster>([this](net::NetworkConnection&,
                                                                                 ShipEventPages& part) {
    game::Player* p = SignedIn(part);
    if (!p) return;
    const int64_t chests = PirateChestsOf(p->oyuncununid.get());
    // The count is 64 bits wide and the reply takes 32, so larger counts are shown as INT32_MAX
    // instead of wrapping.
    server_->Reply<&ShipEventPages::SkullAndBonesKorsanSandigiSayfaGosterVeriDonus>(
        *p, static_cast<int32_t>(std::min<int64_t>(chests, INT32_MAX)));
  });
  server_->Answer<&ShipEventPages::SkullAndBonesKorsanSandigiAcSQL>([this](net::NetworkConnection& from,
                                                                           ShipEventPages& part) {
    game::Player* p = SignedIn(part);
    if (!p) return;
    const int32_t id = p->oyuncununid.get();
    // The opening has no refusal: without a chest nothing is answered.
    if (PirateChestsOf(id) <= 0) {
      engine::Log::Warning("pirate chest refused for connection " + std::to_string(from.id()) + ": none held");
      return;
    }
    // The start stock first, so the shop's chest stays bought while any is left.
    int64_t& start = teamEvent_->Of(id).chests;
    // The check above found a positive sum, so with the start stock at 0 the shop's counter is at
    // least 1 and cannot drop below zero here.
    if (start > 0) {
      --start;
    } else {
      --events_->Goods(id).count[kSilverShop][kShopChest];
    }
    // The chest is already taken at this point, as Open only advances the round and records the
    // prize.
    const PiratePrize& prize = teamEvent_->Open(id);
    if (prize.material >= 0) {
      wallets_->Of(id).materials[static_cast<size_t>(prize.material)] += prize.amount;
    } else {
      wallets_->Credit(id, prize.currency, prize.amount);
    }
    server_->Reply<&ShipEventPages::SkullAndBonesKorsanSandigiAcVeriDonus>(*p, prize.amount, prize.item);
  });
}

}  // namespace standin
