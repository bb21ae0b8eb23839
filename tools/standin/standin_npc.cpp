// The NPCs' server half in the simplest fair form: every world map a ship is
// on (and the start map from the start) keeps a few residents, three
// standard bots, two monsters and a key-piece ship, each made by its spawner
// at a random open-sea spot of the map outside the harbour around where
// ships start. Bots sail to a new point near home now and then; a cannon
// shot in reach hits an NPC for the ship's fixed damage, capped at what it
// has left; a hit bot holds still in combat and fires back at its attacker
// in its range and interval, never taking a ship below 1. At 0 every client
// hears the kill notice of the NPC's class (a monster's killer gets its own
// reply) and sees the kill effect; 3 s later a fresh one from the spawner
// takes its place, since a client keeps a sunk copy hidden.
#include <algorithm>
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "engine/ui_graphics.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "npc/npc_classes.h"
#include "npc/npc_spawners.h"
#include "pathfinding/grid_search.h"
#include "sailing/cannon_fire.h"
#include "sailing/map_layout.h"
#include "scene/npc.h"
#include "texts/extra_data.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::NpcController;
using game::NpcSpawners;

// Our choice: each map's residents, by spawner.
struct Resident {
  std::string_view templateName;
  int npcid;
  NpcController* (*spawn)(NpcSpawners&, const std::string& name, int map, int npcid);
};
constexpr Resident kResidents[] = {
    {game::kBotTemplate, 0, [](NpcSpawners& s, const std::string& n, int m, int id) { return s.StandartNpcUret(n, m, id); }},
    {game::kBotTemplate, 1, [](NpcSpawners& s, const std::string& n, int m, int id) { return s.StandartNpcUret(n, m, id); }},
    {game::kBotTemplate, 2, [](NpcSpawners& s, const std::string& n, int m, int id) { return s.StandartNpcUret(n, m, id); }},
    {game::kMonsterTemplate, 0,
     [](NpcSpawners& s, const std::string& n, int m, int id) { return s.DusmanYaratikUret(n, m, id); }},
    {game::kMonsterTemplate, 1,
     [](NpcSpawners& s, const std::string& n, int m, int id) { return s.DusmanYaratikUret(n, m, id); }},
    {game::kKeyPieceTemplate, 0,
     [](NpcSpawners& s, const std::string& n, int m, int) { return s.AnahtarParcaNpcUret(n, m); }},
};
constexpr int kWorldMaps = 20;
// A placement in the harbour is tried again this often at most.
constexpr int kHarbourTries = 20;
// Bots wander within this of home, every so many seconds.
constexpr float kWander = 150;
constexpr double kMoveEveryMin = 8, kMoveEveryMax = 15;
constexpr int kSnap = 10;

std::string Amount(float value) { return std::to_string(static_cast<int64_t>(value)); }

}  // namespace

// The client's own English lists, else the label the template writes.
std::string StandinServer::NameOf(const NpcController& npc) {
  using game::NpcName;
  namespace data = game::extra_data;
  const int id = npc.NpcIDCek();
  const NpcName list = npc.kind().name;
  if (list == NpcName::StandardList && id >= 0 && id < 21) return std::string(data::Cell(data::kStandardNpcNames, id, 0));
  if (list == NpcName::MonsterList && id >= 0 && id < 10) return std::string(data::Cell(data::kMonsterNames, id, 0));
  if (list == NpcName::AdmiralList && id >= 0 && id < 10) return std::string(data::Cell(data::kAdmiralNames, id, 0));
  if (list == NpcName::SpecialEventAdmiral && id >= 0 && id < 48) {
    return "Admiral " + std::string(data::Cell(data::kCountryNames, id, 0));
  }
  if (list == NpcName::Fixed) return std::string(npc.kind().fixedName);
  engine::Transform* label = npc.transform().Find(game::kNpcNameLabel);
  auto* text = label ? label->gameObject().GetComponent<engine::Label>() : nullptr;
  return text && !text->text.empty() ? text->text : npc.name();
}

void StandinServer::SpawnNpcs() {
  MakeSpawners();
  KeepResidents(startMap_);
  AddBoss(1, 1);
  for (Npc& entry : npcs_) {
    if (entry.bossKind > 0 && !entry.npc) entry.npc = SpawnBoss(entry);
  }
}

std::set<int> StandinServer::ShipMaps() const {
  std::set<int> maps{startMap_};
  EachSignedIn([&](net::NetworkConnection&, game::Player& ship) {
    const int map = ship.harita.get();
    if (map >= 1 && map <= kWorldMaps) maps.insert(map);
  });
  return maps;
}

bool StandinServer::InHarbour(int map, engine::Vector3 at) const {
  const engine::Vector3 start = SpawnPoint(map);
  return engine::Vector2::Distance({at.x, at.y}, {start.x, start.y}) < kHarbour;
}

// The spawn step refuses an object in the harbour; it is taken back
// unspawned and the spawner is called again.
engine::Component* StandinServer::PlaceOutsideHarbour(int map, const std::function<engine::Component*()>& make) {
  for (int attempt = 1; attempt <= kHarbourTries; ++attempt) {
    harbourOf_ = attempt < kHarbourTries ? map : 0;
    inHarbour_ = false;
    engine::Component* made = make();
    harbourOf_ = 0;
    if (!made || !inHarbour_) return made;
    engine::Destroy(&made->gameObject());
  }
  return nullptr;
}

void StandinServer::KeepResidents(int map) {
  for (int r = 0; r < static_cast<int>(std::size(kResidents)); ++r) {
    auto found = std::find_if(npcs_.begin(), npcs_.end(), [&](const Npc& e) { return e.map == map && e.resident == r; });
    if (found == npcs_.end()) {
      Npc entry;
      entry.map = map;
      entry.resident = r;
      entry.templateName = std::string(kResidents[r].templateName);
      npcs_.push_back(std::move(entry));
      found = std::prev(npcs_.end());
    }
    if (found->npc) continue;
    if (NpcController* npc = SpawnResident(map, r)) {
      found->npc = npc;
      found->home = npc->transform().position();
      found->nextMove = 0;
    }
  }
}

NpcController* StandinServer::SpawnResident(int map, int resident) {
  NpcSpawners* spawners = NpcSpawners::In(server_->scene());
  if (!spawners) return nullptr;
  const Resident& r = kResidents[resident];
  const std::string name = std::string(r.templateName) + std::to_string(r.npcid);
  auto* npc = static_cast<NpcController*>(
      PlaceOutsideHarbour(map, [&]() -> engine::Component* { return r.spawn(*spawners, name, map, r.npcid); }));
  if (!npc) return nullptr;
  // The class's own revival and removal: the object goes, a new one comes.
  npc->revived = [this](NpcController& again) { sunk_.emplace_back(&again); };
  npc->destroyOnServer = [this](NpcController& removed) { sunk_.emplace_back(&removed); };
  engine::Log::Plain(NameOf(*npc) + " sails on map " + std::to_string(map));
  return npc;
}

NpcController* StandinServer::SpawnBonusShip(int room, int npcid, game::Player& against) {
  NpcSpawners* spawners = NpcSpawners::In(server_->scene());
  NpcController* npc = spawners ? spawners->BonusDusmanHaritaGemiUret(std::string(game::kBonusShipTemplate) +
                                                                         std::to_string(npcid),
                                                                     room, npcid, &against.gameObject(), 1)
                                : nullptr;
  return npc;
}

bool StandinServer::ShotAtNpc(net::NetworkConnection& from, game::Player& shooter, engine::GameObject& target) {
  auto* npc = target.GetComponent<NpcController>();
  if (!npc) return false;
  if (!CannonReady(shooter, npc->transform()) || npc->gemiOldumu || shooter.Can.get() < 1) return true;
  lastShot_[shooter.netId()] = server_->scene().time().timeAsDouble();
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
  engine::Log::Plain(shooter.oyuncuadi.get() + " hits " + NameOf(*npc) + " for " +
                     std::to_string(hasar) + ", " + std::to_string(npc->Can.get()) + " left");
  if (cannon) {
    server_->Broadcast<&game::CannonFire::RpcGulleYarat>(shooter, engine::Ref<engine::GameObject>(&target), int32_t{0},
                                                         hasar, false, false, false, int32_t{0},
                                                         engine::Ref<engine::GameObject>(&shooter.gameObject()));
    server_->Reply<&game::CannonFire::GulleYaratGeriDonus>(shooter);
  }
  if (npc->Can.get() > 0 || (entry && entry->bossKind > 0)) return true;
  const std::string name = NameOf(*npc);
  CountDailyQuest(shooter, isMonster ? 2 : 0, 1);
  CountBoardKill(shooter);
  SocialState::Tally& tally = social_->tallies[shooter.oyuncununid.get()];
  const auto effect = engine::Ref<engine::Transform>(&shooter.transform());
  if (BonusShipSunk(from, shooter, *npc)) {
    // A bonus-room ship's reply counts its wave, and the ship leaves.
  } else if (auto* monster = dynamic_cast<game::YaratikKontrol*>(npc)) {
    ++tally.monsters;
    server_->Reply<&game::YaratikKontrol::OdulDonusu>(*monster, &from, name, Amount(monster->tpOdul),
                                                      Amount(monster->paraOdul));
    server_->Broadcast<&game::YaratikKontrol::OdulDonusuLevelAtlamaEfekti>(*monster, effect);
  } else if (SendKillNotice(shooter, *npc, name)) {
    ++tally.systemShips;
    if (auto* bot = dynamic_cast<game::BotKontrol*>(npc)) {
      server_->Broadcast<&game::BotKontrol::OdulDonusuLevelAtlamaEfekti>(*bot, effect);
    }
  }
  engine::Log::Plain(shooter.oyuncuadi.get() + " sinks " + name);
  return true;
}

void StandinServer::NpcFrame() {
  const double now = server_->scene().time().timeAsDouble();
  std::vector<engine::Ref<NpcController>> sunk;
  sunk.swap(sunk_);
  for (const auto& npc : sunk) {
    Npc* entry = npc ? EntryOf(*npc) : nullptr;
    if (!entry || entry->resident < 0) continue;
    if (auto* identity = npc->GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*identity);
    entry->npc = nullptr;
  }
  for (int map : ShipMaps()) KeepResidents(map);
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
