// The NPCs' server half in the simplest fair form: a few standard bots and
// monsters near the start point of the start map, on open sea. Bots sail to
// a new point near home now and then; a cannon shot in reach hits an NPC for
// the ship's fixed damage, capped at what it has left; a hit bot holds still
// in combat and fires back at its attacker in its range and interval, never
// taking a ship below 1. At 0 the killer gets the class's reward reply and
// every client the kill effect; 3 s later the NPC is revived at a new spot
// and sent to every client anew, since a client keeps a sunk copy hidden.
#include <algorithm>
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "npc/npc_classes.h"
#include "pathfinding/grid_search.h"
#include "sailing/cannon_fire.h"
#include "sailing/map_layout.h"
#include "scene/npc.h"
#include "texts/extra_data.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::NpcController;

struct Placement {
  std::string_view templateName;
  int npcid;
  engine::Vector3 offset;  // from the start point
};
constexpr Placement kNpcs[] = {
    {game::kBotTemplate, 0, {90, 40, 0}},         {game::kBotTemplate, 1, {-70, 90, 0}},
    {game::kBotTemplate, 2, {130, -80, 0}},       {game::kMonsterTemplate, 0, {40, -60, 0}},
    {game::kMonsterTemplate, 1, {-120, -40, 0}},
};
// Bots wander within this of home, every so many seconds.
constexpr float kWander = 150;
constexpr double kMoveEveryMin = 8, kMoveEveryMax = 15;
constexpr int kSnap = 10;

std::string Amount(float value) { return std::to_string(static_cast<int64_t>(value)); }

// The name the killer's reward names, from the client's own English lists.
std::string NameOf(const NpcController& npc) {
  const int id = npc.NpcIDCek();
  if (npc.kind().name == game::NpcName::StandardList && id >= 0 && id < 21) {
    return std::string(game::extra_data::Cell(game::extra_data::kStandardNpcNames, id, 0));
  }
  if (npc.kind().name == game::NpcName::MonsterList && id >= 0 && id < 10) {
    return std::string(game::extra_data::Cell(game::extra_data::kMonsterNames, id, 0));
  }
  return npc.gemiadioyuncularacik;
}

}  // namespace

void StandinServer::SpawnNpcs() {
  const engine::Vector2 origin = game::MapOrigin(startMap_);
  const engine::Vector3 start{origin.x + kStart.x, origin.y + kStart.y, 0};
  for (const Placement& p : kNpcs) {
    const engine::Vector3 at = start + p.offset;
    if (NpcController* npc = SpawnNpc(p.templateName, p.npcid, at)) {
      Npc entry;
      entry.npc = npc;
      entry.templateName = std::string(p.templateName);
      entry.home = npc->transform().position();
      npcs_.push_back(std::move(entry));
    }
  }
  MakeSpawners();
  AddBoss(1, 1);
  for (Npc& entry : npcs_) {
    if (entry.bossKind > 0 && !entry.npc) entry.npc = SpawnBoss(entry);
  }
}

NpcController* StandinServer::SpawnNpc(std::string_view templateName, int npcid, engine::Vector3 at, int map) {
  const engine::Vector3Int cell = game::FindNearestWalkableCell(*sea_, at, kSnap);
  if (!sea_->HasTile(cell)) {
    engine::Log::Plain("NPC " + std::string(templateName) + " not placed: no open sea near its spot");
    return nullptr;
  }
  const engine::Vector3 centre = sea_->GetCellCenterWorld(cell);
  engine::GameObject* object = server_->scene().Instantiate(templateName, centre);
  auto* npc = object ? object->GetComponent<NpcController>() : nullptr;
  auto* identity = object ? object->GetComponent<net::NetworkIdentity>() : nullptr;
  if (!npc || !identity) return nullptr;
  npc->serverTilemap = sea_;
  npc->DegiskenleriAyarla(std::string(templateName) + std::to_string(npcid), 1.0f, npcid, map ? map : startMap_);
  npc->gemiadioyuncularacik = NameOf(*npc);
  npc->gidilecekkonum = centre;
  if (npc->gidileceksonkonum) npc->gidileceksonkonum->Set(centre);
  npc->revived = [this](NpcController& again) { revived_.push_back(&again); };
  server_->server().Spawn(*identity, templateName);
  return npc;
}

// A revived NPC goes to every client as a new object with its full state.
void StandinServer::SendAnew(NpcController& npc) {
  for (Npc& entry : npcs_) {
    if (entry.npc.get() != &npc) continue;
    const engine::Vector3 at = npc.transform().position();
    const int npcid = npc.NpcIDCek();
    if (auto* identity = npc.GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*identity);
    entry.npc = SpawnNpc(entry.templateName, npcid, at);
    entry.nextMove = 0;
  }
}

bool StandinServer::ShotAtNpc(net::NetworkConnection& from, game::Player& shooter, engine::GameObject& target) {
  auto* npc = target.GetComponent<NpcController>();
  if (!npc) return false;
  const double now = server_->scene().time().timeAsDouble();
  const auto last = lastShot_.find(shooter.netId());
  const bool waited = last == lastShot_.end() || now - last->second >= kShotInterval - engine::kTimeSlack;
  const bool inReach =
      engine::Vector3::Distance(shooter.transform().position(), npc->transform().position()) <= kCannonRange;
  if (!waited || !inReach || npc->gemiOldumu || shooter.Can.get() < 1) return true;
  lastShot_[shooter.netId()] = now;
  auto* cannon = shooter.GetComponent<game::CannonFire>();
  const int32_t hasar = cannon ? cannon->HasarVerirkenNegatifOlmasin(&target, kCannonDamage) : kCannonDamage;
  npc->SonSaldiranOyuncuDegerAta(&shooter.gameObject());
  if (npc->savasdurumukontrolsayacbaslatildi && !npc->savasdurumukontrolsayacbaslatildi->get()) {
    npc->savasdurumukontrolsayacbaslatildi->Set(true);
    npc->SavasDurumuKontrolSayacDurum(false, true);
    npc->StartCombatTimer();
  }
  Npc* entry = EntryOf(*npc);
  if (entry && entry->bossKind > 0) {
    BossHit(*entry, shooter, hasar);
  } else {
    npc->NpcninCaniniAzalt(hasar);
  }
  const bool isMonster = dynamic_cast<game::YaratikKontrol*>(npc) != nullptr;
  // Damage to system ships and to monsters, then sinks and kills.
  CountDailyQuest(shooter, isMonster ? 4 : 1, hasar);
  CountExam(shooter, *npc, hasar);
  engine::Log::Plain(shooter.oyuncuadi.get() + " hits " + npc->gemiadioyuncularacik + " for " +
                     std::to_string(hasar) + ", " + std::to_string(npc->Can.get()) + " left");
  if (cannon) {
    server_->Broadcast<&game::CannonFire::RpcGulleYarat>(shooter, engine::Ref<engine::GameObject>(&target), int32_t{0},
                                                         hasar, false, false, false, int32_t{0},
                                                         engine::Ref<engine::GameObject>(&shooter.gameObject()));
    server_->Reply<&game::CannonFire::GulleYaratGeriDonus>(shooter);
  }
  if (npc->Can.get() > 0 || (entry && entry->bossKind > 0)) return true;
  const std::string name = npc->gemiadioyuncularacik;
  CountDailyQuest(shooter, isMonster ? 2 : 0, 1);
  CountBoardKill(shooter);
  SocialState::Tally& tally = social_->tallies[shooter.oyuncununid.get()];
  if (BonusShipSunk(from, shooter, *npc)) {
    // A bonus-room ship's reply counts its wave, and the ship leaves.
  } else if (auto* bot = dynamic_cast<game::BotKontrol*>(npc)) {
    ++tally.systemShips;
    server_->Reply<&game::BotKontrol::OdulDonusu>(*bot, &from, name, Amount(bot->tpOdul), Amount(bot->paraOdul));
    server_->Broadcast<&game::BotKontrol::OdulDonusuLevelAtlamaEfekti>(*bot, engine::Ref<engine::Transform>(&shooter.transform()));
  } else if (auto* monster = dynamic_cast<game::YaratikKontrol*>(npc)) {
    ++tally.monsters;
    server_->Reply<&game::YaratikKontrol::OdulDonusu>(*monster, &from, name, Amount(monster->tpOdul),
                                                      Amount(monster->paraOdul));
    server_->Broadcast<&game::YaratikKontrol::OdulDonusuLevelAtlamaEfekti>(*monster,
                                                                           engine::Ref<engine::Transform>(&shooter.transform()));
  }
  engine::Log::Plain(shooter.oyuncuadi.get() + " sinks " + name);
  return true;
}

void StandinServer::NpcFrame() {
  std::vector<engine::Ref<NpcController>> revived;
  revived.swap(revived_);
  for (const auto& npc : revived) {
    if (npc) SendAnew(*npc);
  }
  const double now = server_->scene().time().timeAsDouble();
  for (Npc& entry : npcs_) {
    if (entry.bossKind > 0) BossFrame(entry, now);
    NpcController* npc = entry.npc.get();
    if (!npc || npc->gemiOldumu || !npc->kind().shoots) continue;
    const bool fighting = npc->savasdurumukontrolsayacbaslatildi && npc->savasdurumukontrolsayacbaslatildi->get();
    game::Player* foe = npc->sonsaldiranoyuncuscript.get();
    if (fighting && foe && now >= entry.nextShot && foe->Can.get() > 1 &&
        engine::Vector3::Distance(foe->transform().position(), npc->transform().position()) <= npc->menzil) {
      entry.nextShot = now + npc->saldirihizi;
      const int32_t hasar = std::min(npc->hasar, foe->Can.get() - 1);
      npc->GulleHasarVer(&foe->gameObject(), hasar);
      FireBack(*npc, *foe, hasar);
    }
    if (fighting || now < entry.nextMove || entry.bossKind > 0) continue;
    entry.nextMove = now + engine::Random::Range(static_cast<float>(kMoveEveryMin), static_cast<float>(kMoveEveryMax));
    const engine::Vector3 wish = entry.home + engine::Vector3{engine::Random::Range(-kWander, kWander),
                                                              engine::Random::Range(-kWander, kWander), 0};
    const engine::Vector3Int cell = game::FindNearestWalkableCell(*sea_, wish, kSnap);
    if (!sea_->HasTile(cell) || !npc->gidileceksonkonum) continue;
    npc->gidileceksonkonum->Set(sea_->GetCellCenterWorld(cell));
    // The server's instance plans the same route as the clients.
    npc->SyncGemiyiKonumaYolla({}, {});
  }
}

}  // namespace standin
