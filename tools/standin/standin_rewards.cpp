// Kill rewards in the simplest fair form: when a shot sinks a ship, the
// shooter is told of the kill with a small fixed number of war points and a
// small fixed reward, the sunk player is told who sank it, and every client
// sees the kill effect on the sunk ship. When a shot sinks an NPC that has a
// kill notice, the shooter alone is credited with the NPC's level rewards
// in the wallet, and every client hears the notice that names the shooter.
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "npc/kill_notices.h"
#include "npc/npc_classes.h"
#include "sailing/combat_notices.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::CombatNotices;
using game::NpcKillNotices;

constexpr int32_t kPearlWord = 199;
// The standard bots whose coin reward is pearls rather than gold.
constexpr int32_t kPearlKinds[] = {6, 10, 14, 18};
// Our choice: one key piece or crystal for the shot that sinks.
constexpr int32_t kKillersShare = 1;

std::string Whole(float value) { return std::to_string(static_cast<int64_t>(value)); }

bool PaysPearls(int32_t npcid) {
  for (int32_t kind : kPearlKinds) {
    if (kind == npcid) return true;
  }
  return false;
}

}  // namespace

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

bool StandinServer::SendKillNotice(game::Player& killer, game::NpcController& npc, const std::string& name) {
  using namespace game;
  ServerGameManager* manager = Manager();
  if (!manager) return false;
  const int32_t id = killer.oyuncununid.get();
  const auto experience = static_cast<int64_t>(npc.tpOdul);
  auto credit = [&](Currency currency, int64_t amount) { wallets_->Credit(id, currency, amount); };
  const std::string xp = Whole(npc.tpOdul), gold = std::to_string(npc.paraOdul);
  const std::string pearls = std::to_string(npc.inciOdul), bronze = std::to_string(npc.bronzOdul);
  const std::string share = std::to_string(kKillersShare);
  // The special maps' counter before this kill.
  auto counted = [&] { return specialKills_[killer.harita.get()]++; };
  if (dynamic_cast<BotKontrol*>(&npc)) {
    credit(Currency::Experience, experience);
    credit(PaysPearls(npc.NpcIDCek()) ? Currency::Pearls : Currency::Gold, npc.paraOdul);
    server_->Broadcast<&NpcKillNotices::StandartNpcKesildi>(*manager, id, name, xp, gold, int32_t{npc.NpcIDCek()});
  } else if (dynamic_cast<EventBotKontrol*>(&npc)) {
    credit(Currency::Experience, experience);
    credit(Currency::Bronze, npc.bronzOdul);
    credit(Currency::Pearls, npc.inciOdul);
    server_->Broadcast<&NpcKillNotices::EventNpcKesildi>(*manager, id, name, xp, bronze, npc.inciOdul, kPearlWord);
  } else if (dynamic_cast<EtkinlikYaratikKontrol*>(&npc)) {
    credit(Currency::Experience, experience);
    credit(Currency::Pearls, npc.inciOdul);
    credit(Currency::Bronze, npc.bronzOdul);
    server_->Broadcast<&NpcKillNotices::EventNpcYaratikBildiri>(*manager, id, name, xp, pearls, bronze);
  } else if (dynamic_cast<XmasEventNpcKontrol*>(&npc)) {
    credit(Currency::Experience, experience);
    credit(Currency::Pearls, npc.inciOdul);
    server_->Broadcast<&NpcKillNotices::XmasEventNpcYaratikBildiri>(*manager, id, name, xp, pearls, counted());
  } else if (dynamic_cast<RaidMapBotKontrol*>(&npc)) {
    credit(Currency::Experience, experience);
    credit(Currency::Pearls, npc.inciOdul);
    server_->Broadcast<&NpcKillNotices::RaidNpcKesildi>(*manager, id, name, xp, pearls, counted());
  } else if (dynamic_cast<AnahtarParcaBotKontrol*>(&npc)) {
    credit(Currency::Experience, experience);
    server_->Broadcast<&NpcKillNotices::AnahtarParcasiNpcKesildi>(*manager, id, name, xp, share, id);
  } else if (dynamic_cast<DragonKontrol*>(&npc)) {
    credit(Currency::Pearls, npc.inciOdul);
    server_->Broadcast<&NpcKillNotices::DragonNpcKesildi>(*manager, id, name, pearls, share, id);
  } else {
    return false;
  }
  return true;
}

}  // namespace standin
