// The shipyard's server half: sells the ships of the buy places for fixed
// prices out of the wallet, switches the ship level and the model in use among the owned
// ones and answers the ship-level and appearance tabs.
#include "tools/standin/standin_shipyard.h"

#include <string>

#include "core/player.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "scene/texts.h"
#include "ship/levels.h"
#include "ship/rank_rewards.h"
#include "ship/ship_models.h"
#include "ship/shipyard.h"
#include "tools/standin/standin_server.h"
#include "tools/standin/standin_wallet.h"

namespace standin {
namespace {

// Indexed by buy place, in step with Ships::kPrices: place 3 costs 5000000 gold and sets
// kFlagElite. OwnsLevel reads entries 0 to 2 for level ids 1 to 3, so a new order here would
// change both what is sold and what counts as owned.
constexpr int32_t kPlaceFlags[4] = {game::kFlagGold2, game::kFlagGold3, game::kFlagGold4, game::kFlagElite};
// Indexes into Wallet::materials.
constexpr std::size_t kFlameBalls = 2, kFireworkBalls = 3;

// What the elite ladder's logbook line names for level k.
void PayEliteReward(WalletStore& wallets, int32_t playerId, int32_t k) {
  // The caller passes the zero-based level just claimed, so k = 0 pays 50000 of each ball and
  // 100000 pearls, and k = 3 pays 65000 and 130000. The cast comes before the multiplication to
  // keep the whole sum in 64 bits.
  const int64_t balls = 5000 * static_cast<int64_t>(k) + 50000;
  Wallet& wallet = wallets.Of(playerId);
  wallet.materials[kFlameBalls] += balls;
  wallet.materials[kFireworkBalls] += balls;
  wallets.Credit(playerId, Currency::Pearls, 10000 * static_cast<int64_t>(k) + 100000);
}

}  // namespace

bool Ships::Buy(int32_t place, WalletStore& wallets, int32_t playerId) {
  // The range check must come first, since place comes straight from the client's request and
  // indexes both kPlaceFlags and kPrices.
  if (place < 0 || place > 3) return false;
  const int32_t flag = kPlaceFlags[place];
  // Ownership is tested before Charge, so asking again for an owned ship takes no gold. Charge is
  // the last condition: once it succeeds, nothing can still refuse the sale.
  if (game::HasFlag(code, flag) || !wallets.Charge(playerId, Currency::Gold, kPrices[place])) return false;
  // The code is a product of flags that starts at 1, so a purchase multiplies its flag in. The
  // ownership test above keeps the same flag from entering twice.
  code *= flag;
  return true;
}

// Level id 0 belongs to everyone, ids 1 to 3 need the flag of buy place id - 1, and the special
// level needs its own flag. Any other id is tried as an elite level.
bool Ships::OwnsLevel(int32_t id, int64_t elitePoints) const {
  if (id == 0) return true;
  if (id >= 1 && id <= 3) return game::HasFlag(code, kPlaceFlags[id - 1]);
  if (id == game::kSpecialShipLevel) return game::HasFlag(code, game::kFlagSpecial);
  // Turns the id into a ladder level counted from 1: kFirstEliteShipLevel + 1 gives level 2. That
  // level needs the elite flag and enough elite points, so the flag alone does not open the whole
  // line.
  const int level = id - game::kFirstEliteShipLevel + 1;
  return level >= 1 && level <= game::kEliteLevels && game::HasFlag(code, game::kFlagElite) &&
         level <= game::ElitPuanProfilLeveliniHesapla(elitePoints);
}

bool Ships::OwnsModel(int32_t model, int64_t elitePoints) const {
  // Models 0 to 3 share their numbers with the level ids, so they go to OwnsLevel unchanged.
  if (model >= 0 && model <= 3) return OwnsLevel(model, elitePoints);
  if (model == game::kSpecialShipModel) return OwnsLevel(game::kSpecialShipLevel, elitePoints);
  // Maps an elite model back to its level id, so that a model follows the same flag and points
  // rule as the level. The first match decides, and the collected ships are then not looked at.
  for (int level = 1; level <= game::kEliteLevels; ++level) {
    if (game::EliteLevelModel(level) == model) return OwnsLevel(game::kFirstEliteShipLevel + level - 1, elitePoints);
  }
  for (int index = 0; index < game::kCollectedShips; ++index) {
    // Only the value 1 counts as owned.
    if (game::CollectedShipModel(index) == model) return collected[static_cast<std::size_t>(index)] == 1;
  }
  return false;
}

void StandinServer::AnswerShipyard() {
  // Null when the object has no Player or the player has not signed in. The handlers then return
  // without a reply, so no account entry is touched for them.
  auto signedIn = [](game::ShipyardCalls& part) -> game::Player* {
    auto* player = part.GetComponent<game::Player>();
    return player && player->GirisYapildi ? player : nullptr;
  };
  // The explicit reference return type matters: without it the lambda would return a copy, and a
  // purchase or level change would be lost. Of creates a default entry on an account's first use.
  auto ships = [this](game::Player& player) -> Ships& { return ships_->Of(player.oyuncununid.get()); };
  auto elitePoints = [this](game::Player& player) { return wallets_->Of(player.oyuncununid.get()).elitePoints; };
  server_->Answer<&game::ShipyardCalls::TersaneAcSQL>([=, this](net::NetworkConnection&, game::ShipyardCalls& part) {
    if (auto* player = signedIn(part)) server_->Reply<&game::ShipyardCalls::TersaneAcVeriDonus>(*player, ships(*player).code);
  });
  server_->Answer<&game::ShipyardCalls::TersaneSatinAlSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part, int32_t id) {
        auto* player = signedIn(part);
        if (!player) return;
        if (ships(*player).Buy(id, *wallets_, player->oyuncununid.get())) {
          engine::Log::Plain("player " + std::to_string(player->oyuncununid.get()) + " bought ship place " +
                             std::to_string(id));
          // The shipyard asks for no wallet after a purchase; the balance is told here.
          SendWallet(*player);
        }
        // Sent after a refused purchase too; it carries no result.
        server_->Reply<&game::ShipyardCalls::TersaneSatinAlVeriDonus>(*player);
      });
  server_->Answer<&game::ShipyardCalls::EnvanterTersaneAcSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part) {
        auto* player = signedIn(part);
        if (!player) return;
        const Ships& s = ships(*player);
        server_->Reply<&game::ShipyardCalls::EnvanterTersaneAcVeriSonucu>(*player, elitePoints(*player), s.code,
                                                                           s.shipLevel);
      });
  server_->Answer<&game::ShipyardCalls::GemiSeviyesiniDegistirSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part, int32_t id) {
        auto* player = signedIn(part);
        if (!player) return;
        Ships& s = ships(*player);
        // An id that is not owned leaves the level as it was. The reply below carries the level in
        // use, so a refused client gets the old value back.
        if (s.OwnsLevel(id, elitePoints(*player))) s.shipLevel = id;
        player->hangiElitGemiKullaniyor = s.shipLevel;
        server_->Reply<&game::ShipyardCalls::GemiSeviyesiniDegistirVeriDonus>(*player, s.shipLevel);
      });
  server_->Answer<&game::ShipyardCalls::EnvanterGorunumAcSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part) {
        auto* player = signedIn(part);
        if (!player) return;
        const Ships& s = ships(*player);
        server_->Reply<&game::ShipyardCalls::EnvanterGorunumAcVeriSonucu>(*player, elitePoints(*player), s.code,
                                                                           s.collected);
      });
  // OwnsModel gets the full 32-bit number before it is narrowed to uint8_t, so a request for 256
  // is looked up as 256 and not as model 0. The reply goes out whether or not the model changed.
  server_->Answer<&game::ShipyardCalls::GemiGorunumDegistirSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part, int32_t model) {
        auto* player = signedIn(part);
        if (!player) return;
        // Every client sees the new model through the synchronised field.
        if (ships(*player).OwnsModel(model, elitePoints(*player))) player->hangiGemi.Set(static_cast<uint8_t>(model));
        server_->Reply<&game::ShipyardCalls::GemiGorunumDegistirVeriDonus>(*player);
      });
  // The reward ladders are registered from here, so one call of AnswerShipyard sets up both groups
  // of answers.
  AnswerRankRewards();
}

// Each ladder pays its levels in order, once each, when the points reach the
// level's threshold, into the wallet: the elite ladder the cannonballs and
// pearls its logbook line names, the war ladder elite points.
void StandinServer::AnswerRankRewards() {
  auto signedIn = [](game::RankRewardCalls& part) -> game::Player* {
    auto* player = part.GetComponent<game::Player>();
    return player && player->GirisYapildi ? player : nullptr;
  };
  server_->Answer<&game::RankRewardCalls::ElitPuanOdulMenuGetirSQL>(
      [=, this](net::NetworkConnection&, game::RankRewardCalls& part) {
        if (auto* player = signedIn(part)) {
          server_->Reply<&game::RankRewardCalls::ElitPuanOdulMenuGetirGeriDonus>(
              *player, ships_->Of(player->oyuncununid.get()).eliteClaimed);
        }
      });
  server_->Answer<&game::RankRewardCalls::OyuncuyaElitPuanAtlamaOduluVerSQL>(
      [=, this](net::NetworkConnection&, game::RankRewardCalls& part, int32_t level) {
        auto* player = signedIn(part);
        if (!player) return;
        const int32_t id = player->oyuncununid.get();
        Ships& s = ships_->Of(id);
        const auto thresholds = game::EliteThresholds();
        // The level must be exactly the next one to claim, which rules out skipping and claiming
        // twice. eliteClaimed starts at 0 and only grows here, so a negative level fails the first
        // test and never reaches the index. Level 0 needs thresholds[0].
        if (level != s.eliteClaimed || static_cast<std::size_t>(level) >= thresholds.size() ||
            wallets_->Of(id).elitePoints < thresholds[static_cast<std::size_t>(level)]) {
          return;
        }
        // Counted before the payout, so a repeated request for the same level fails the check
        // above.
        ++s.eliteClaimed;
        PayEliteReward(*wallets_, id, level);
        server_->Reply<&game::RankRewardCalls::ElitPuanAtlaOdulGeriDonus>(*player, level);
      });
  server_->Answer<&game::RankRewardCalls::SavasPuanOdulMenuGetirSQL>(
      [=, this](net::NetworkConnection&, game::RankRewardCalls& part) {
        if (auto* player = signedIn(part)) {
          const Ships& s = ships_->Of(player->oyuncununid.get());
          server_->Reply<&game::RankRewardCalls::SavasPuanOdulMenuGetirGeriDonus>(*player, s.warClaimed, s.warPoints);
        }
      });
  server_->Answer<&game::RankRewardCalls::OyuncuyaSavasPuaniLevelAtlamaOduluVer>(
      [=, this](net::NetworkConnection&, game::RankRewardCalls& part, int32_t level) {
        auto* player = signedIn(part);
        if (!player) return;
        Ships& s = ships_->Of(player->oyuncununid.get());
        const auto thresholds = game::WarPointThresholds();
        // Unlike on the elite ladder, level n is measured against entry n + 1: the first claim,
        // level 0, needs thresholds[1]. The bound is therefore tested on level + 1, and before the
        // array is read.
        if (level != s.warClaimed || level + 1 >= game::kWarPointLevels ||
            s.warPoints < thresholds[static_cast<std::size_t>(level + 1)]) {
          return;
        }
        ++s.warClaimed;
        // Level 0 pays 5000 elite points and level 1 pays 10000. The elite ladder and the
        // ownership of elite ships are measured in the same currency.
        wallets_->Credit(player->oyuncununid.get(), Currency::ElitePoints, 5000 * (static_cast<int64_t>(level) + 1));
        server_->Reply<&game::RankRewardCalls::SavalPuaniLevelAtlaOdulGeriDonus>(*player, level);
      });
}

}  // namespace standin
