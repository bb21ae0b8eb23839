// The shipyard's server half: sells the ships of the buy places for fixed
// prices, switches the ship level and the model in use among the owned
// ones and answers the ship-level and appearance tabs.
#include "tools/standin/standin_shipyard.h"

#include <string>

#include "core/player.h"
#include "economy/black_market.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "scene/texts.h"
#include "ship/levels.h"
#include "ship/rank_rewards.h"
#include "ship/ship_models.h"
#include "ship/shipyard.h"
#include "tools/standin/accounts.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

constexpr int32_t kPlaceFlags[4] = {game::kFlagGold2, game::kFlagGold3, game::kFlagGold4, game::kFlagElite};


}  // namespace

bool Ships::Buy(int32_t place) {
  if (place < 0 || place > 3) return false;
  const int32_t flag = kPlaceFlags[place];
  if (game::HasFlag(code, flag) || gold < kPrices[place]) return false;
  gold -= kPrices[place];
  code *= flag;
  return true;
}

bool Ships::OwnsLevel(int32_t id) const {
  if (id == 0) return true;
  if (id >= 1 && id <= 3) return game::HasFlag(code, kPlaceFlags[id - 1]);
  if (id == game::kSpecialShipLevel) return game::HasFlag(code, game::kFlagSpecial);
  const int level = id - game::kFirstEliteShipLevel + 1;
  return level >= 1 && level <= game::kEliteLevels && game::HasFlag(code, game::kFlagElite) &&
         level <= game::ElitPuanProfilLeveliniHesapla(elitePoints);
}

bool Ships::OwnsModel(int32_t model) const {
  if (model >= 0 && model <= 3) return OwnsLevel(model);
  if (model == game::kSpecialShipModel) return OwnsLevel(game::kSpecialShipLevel);
  for (int level = 1; level <= game::kEliteLevels; ++level) {
    if (game::EliteLevelModel(level) == model) return OwnsLevel(game::kFirstEliteShipLevel + level - 1);
  }
  for (int index = 0; index < game::kCollectedShips; ++index) {
    if (game::CollectedShipModel(index) == model) return collected[static_cast<std::size_t>(index)] == 1;
  }
  return false;
}

Ships& ShipStore::Of(int32_t playerId) {
  auto [at, added] = byPlayer_.try_emplace(playerId);
  if (added) {
    const int64_t entry = (int64_t{playerId} - Accounts::kFirstPlayerId) % game::kSpecialShipEntries;
    at->second.SetCollected(*game::BlackMarketShipModel(static_cast<int>(entry < 0 ? -entry : entry)), true);
  }
  return at->second;
}

bool Ships::SetCollected(int32_t model, bool owned) {
  for (int index = 0; index < game::kCollectedShips; ++index) {
    if (game::CollectedShipModel(index) != model) continue;
    collected[static_cast<std::size_t>(index)] = owned ? 1 : 0;
    return true;
  }
  return false;
}

void StandinServer::AnswerShipyard() {
  auto signedIn = [](game::ShipyardCalls& part) -> game::Player* {
    auto* player = part.GetComponent<game::Player>();
    return player && player->GirisYapildi ? player : nullptr;
  };
  auto ships = [this](game::Player& player) -> Ships& { return ships_->Of(player.oyuncununid.get()); };
  server_->Answer<&game::ShipyardCalls::TersaneAcSQL>([=, this](net::NetworkConnection&, game::ShipyardCalls& part) {
    if (auto* player = signedIn(part)) server_->Reply<&game::ShipyardCalls::TersaneAcVeriDonus>(*player, ships(*player).code);
  });
  server_->Answer<&game::ShipyardCalls::TersaneSatinAlSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part, int32_t id) {
        auto* player = signedIn(part);
        if (!player) return;
        if (ships(*player).Buy(id)) {
          engine::Log::Plain("player " + std::to_string(player->oyuncununid.get()) + " bought ship place " +
                             std::to_string(id));
        }
        server_->Reply<&game::ShipyardCalls::TersaneSatinAlVeriDonus>(*player);
      });
  server_->Answer<&game::ShipyardCalls::EnvanterTersaneAcSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part) {
        auto* player = signedIn(part);
        if (!player) return;
        const Ships& s = ships(*player);
        server_->Reply<&game::ShipyardCalls::EnvanterTersaneAcVeriSonucu>(*player, s.elitePoints, s.code, s.shipLevel);
      });
  server_->Answer<&game::ShipyardCalls::GemiSeviyesiniDegistirSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part, int32_t id) {
        auto* player = signedIn(part);
        if (!player) return;
        Ships& s = ships(*player);
        if (s.OwnsLevel(id)) s.shipLevel = id;
        player->hangiElitGemiKullaniyor = s.shipLevel;
        server_->Reply<&game::ShipyardCalls::GemiSeviyesiniDegistirVeriDonus>(*player, s.shipLevel);
      });
  server_->Answer<&game::ShipyardCalls::EnvanterGorunumAcSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part) {
        auto* player = signedIn(part);
        if (!player) return;
        const Ships& s = ships(*player);
        server_->Reply<&game::ShipyardCalls::EnvanterGorunumAcVeriSonucu>(*player, s.elitePoints, s.code, s.collected);
      });
  server_->Answer<&game::ShipyardCalls::GemiGorunumDegistirSQL>(
      [=, this](net::NetworkConnection&, game::ShipyardCalls& part, int32_t model) {
        auto* player = signedIn(part);
        if (!player) return;
        // Every client sees the new model through the synchronised field.
        if (ships(*player).OwnsModel(model)) player->hangiGemi.Set(static_cast<uint8_t>(model));
        server_->Reply<&game::ShipyardCalls::GemiGorunumDegistirVeriDonus>(*player);
      });
  AnswerRankRewards();
}

// Each ladder pays its levels in order, once each, when the points reach the
// level's threshold; rewards reach no stand-in wallet yet.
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
        Ships& s = ships_->Of(player->oyuncununid.get());
        const auto thresholds = game::EliteThresholds();
        if (level != s.eliteClaimed || static_cast<std::size_t>(level) >= thresholds.size() ||
            s.elitePoints < thresholds[static_cast<std::size_t>(level)]) {
          return;
        }
        ++s.eliteClaimed;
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
        if (level != s.warClaimed || level + 1 >= game::kWarPointLevels ||
            s.warPoints < thresholds[static_cast<std::size_t>(level + 1)]) {
          return;
        }
        ++s.warClaimed;
        s.elitePoints += 5000 * (static_cast<int64_t>(level) + 1);
        server_->Reply<&game::RankRewardCalls::SavalPuaniLevelAtlaOdulGeriDonus>(*player, level);
      });
}

}  // namespace standin
