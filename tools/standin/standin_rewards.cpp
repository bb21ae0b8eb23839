// Kill rewards in the simplest fair form: when a shot sinks a ship, the
// shooter is told of the kill with a small fixed number of war points and a
// small fixed reward, the sunk player is told who sank it, and every client
// sees the kill effect on the sunk ship.
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "sailing/combat_notices.h"
#include "tools/standin/standin_server.h"

namespace standin {

using game::CombatNotices;

void StandinServer::Sunk(game::Player& shooter, game::Player& sunk) {
  engine::Log::Plain(shooter.oyuncuadi.get() + " sank " + sunk.oyuncuadi.get());
  ++social_->tallies[shooter.oyuncununid.get()].playerShips;
  server_->Reply<&CombatNotices::OldurulenOyuncuSonOlayYazdir>(shooter, sunk.oyuncuadi.get(), kKillWarPoints, int32_t{0});
  server_->Reply<&CombatNotices::OldurulenOyuncuSonOlayYazdir>(sunk, shooter.oyuncuadi.get(), kKillWarPoints, int32_t{2});
  server_->Reply<&CombatNotices::OdulDonusu>(shooter, sunk.oyuncuadi.get(), std::to_string(kKillExperience),
                                             std::to_string(kKillPearls), std::string(), std::string(),
                                             kKillRewardKind);
  server_->Broadcast<&CombatNotices::OdulDonusuLevelAtlamaEfekti>(sunk,
                                                                  engine::Ref<engine::Transform>(&sunk.transform()));
}

}  // namespace standin
