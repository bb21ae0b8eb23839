// The bosses in the simplest fair form: one map admiral of level 0 waits on
// map 1 near the start, and every boss asked for with --spawn-boss on its
// map. A boss takes cannon shots, fires back at its attacker, sails to a
// new point near home now and then, and at 0 every ship that hit it gets
// the boss reward: experience of its experience factor times 1000, pearls
// of its pearl factor times 100, and 10 of its third item, credited to the
// wallet. It is removed 3 s after the kill and comes back 30 s later.
#include <algorithm>
#include <cmath>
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
#include "pathfinding/grid_search.h"
#include "sailing/combat_notices.h"
#include "sailing/map_layout.h"
#include "scene/npc.h"
#include "texts/extra_data.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::NpcController;

constexpr int kSnap = 10;
constexpr float kWander = 100;
constexpr double kMoveEveryMin = 20, kMoveEveryMax = 30;
constexpr int32_t kThirdItem = 10;
constexpr float kExperiencePerFactor = 1000, kPearlsPerFactor = 100;

template <class C>
void SetUpAs(NpcController& npc, const std::string& name, int map) {
  auto& boss = static_cast<C&>(npc);
  if constexpr (std::is_same_v<C, game::AdmiralController>) {
    boss.DegiskenleriAyarla(name, 0, 1, map);
  } else if constexpr (std::is_same_v<C, game::XmasEventAdmiralKontrol>) {
    boss.DegiskenleriAyarla(name, map, 0);
  } else if constexpr (std::is_same_v<C, game::PastaControl>) {
    boss.NpcController::DegiskenleriAyarla(name, 1, 0, map);
  } else {
    boss.DegiskenleriAyarla(name, map);
  }
}

struct BossKind {
  int kind;
  std::string_view templateName;
  void (*setUp)(NpcController&, const std::string&, int);
};
constexpr BossKind kBossKinds[] = {
    {1, game::kMapAdmiralTemplate, &SetUpAs<game::AdmiralController>},
    {2, game::kEventAdmiralTemplate, &SetUpAs<game::EventAdmiralKontrol>},
    {3, game::kRaidAdmiralTemplate, &SetUpAs<game::RaidAdmiralKontrol>},
    {4, game::kSkullAdmiralTemplate, &SetUpAs<game::SkullAdmiralKontrol>},
    {5, game::kOzelEventAdmiralTemplate, &SetUpAs<game::OzelEventAdmiralKontrol>},
    {6, game::kXmasAdmiralTemplate, &SetUpAs<game::XmasEventAdmiralKontrol>},
    {7, game::kXmasOzelEventAdmiralTemplate, &SetUpAs<game::XmasOzelEventAdmiralKontrol>},
    {8, game::kDragonAdmiralTemplate, &SetUpAs<game::DragonAdmiralController>},
    {9, game::kBaronTemplate, &SetUpAs<game::BaronKontrol>},
    {10, game::kCakeTemplate, &SetUpAs<game::PastaControl>},
};

const BossKind* KindOf(int kind) {
  for (const BossKind& k : kBossKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

// The name its reward names: the client's own English lists, else the label the template writes.
std::string NameOf(const NpcController& npc) {
  const int id = npc.NpcIDCek();
  using game::NpcName;
  if (npc.kind().name == NpcName::AdmiralList && id >= 0 && id < 10) {
    return std::string(game::extra_data::Cell(game::extra_data::kAdmiralNames, id, 0));
  }
  if (npc.kind().name == NpcName::SpecialEventAdmiral && id >= 0 && id < 48) {
    return "Admiral " + std::string(game::extra_data::Cell(game::extra_data::kCountryNames, id, 0));
  }
  if (npc.kind().name == NpcName::Fixed) return std::string(npc.kind().fixedName);
  engine::Transform* label = npc.transform().Find(game::kNpcNameLabel);
  auto* text = label ? label->gameObject().GetComponent<engine::Label>() : nullptr;
  return text ? text->text : npc.name();
}

template <class... C>
bool BroadcastShot(testkit::ScriptedServer& server, NpcController& npc, engine::GameObject& target, int32_t hasar) {
  return (... || [&] {
    auto* shooter = dynamic_cast<C*>(&npc);
    if (shooter) server.Broadcast<&C::RpcGulleYarat>(*shooter, engine::Ref<engine::GameObject>(&target), hasar, false);
    return shooter != nullptr;
  }());
}

}  // namespace

bool StandinServer::AddBoss(int kind, int map) {
  if (!KindOf(kind)) return false;
  Npc entry;
  entry.templateName = std::string(KindOf(kind)->templateName);
  entry.bossKind = kind;
  entry.bossMap = map;
  npcs_.push_back(std::move(entry));
  return true;
}

NpcController* StandinServer::SpawnBoss(Npc& entry) {
  const BossKind* kind = KindOf(entry.bossKind);
  const engine::Vector2 origin = game::MapOrigin(entry.bossMap);
  const engine::Vector3 wish{origin.x + kStart.x + kBossOffset.x, origin.y + kStart.y + kBossOffset.y, 0};
  const engine::Vector3Int cell = game::FindNearestWalkableCell(*sea_, wish, kSnap);
  if (!kind || !sea_->HasTile(cell)) {
    engine::Log::Plain("boss " + entry.templateName + " not placed: no open sea near its spot");
    return nullptr;
  }
  const engine::Vector3 centre = sea_->GetCellCenterWorld(cell);
  engine::GameObject* object = server_->scene().Instantiate(kind->templateName, centre);
  auto* npc = object ? object->GetComponent<NpcController>() : nullptr;
  auto* identity = object ? object->GetComponent<net::NetworkIdentity>() : nullptr;
  if (!npc || !identity) return nullptr;
  kind->setUp(*npc, entry.templateName, entry.bossMap);
  if (bossHealth_ > 0) {
    npc->maxCan.Set(bossHealth_);
    npc->Can.Set(bossHealth_);
  }
  if (npc->maxCan.get() < 1) engine::Log::Plain("boss " + entry.templateName + " has no health on map " + std::to_string(entry.bossMap));
  npc->gemiadioyuncularacik = NameOf(*npc);
  npc->serverTilemap = sea_;
  if (npc->syncGidilecekkonum) npc->syncGidilecekkonum->Set(centre);
  npc->bossKilled = [this](NpcController& killed) {
    if (Npc* found = EntryOf(killed)) BossKilled(*found);
  };
  npc->destroyOnServer = [this](NpcController& removed) {
    if (Npc* found = EntryOf(removed)) found->returnAt = server_->scene().time().timeAsDouble() + kBossReturn;
    if (auto* id = removed.GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*id);
  };
  entry.home = centre;
  entry.damagers.clear();
  entry.nextMove = server_->scene().time().timeAsDouble() + kMoveEveryMin;
  entry.returnAt = -1;
  server_->server().Spawn(*identity, kind->templateName);
  engine::Log::Plain("boss " + npc->gemiadioyuncularacik + " waits on map " + std::to_string(entry.bossMap));
  return npc;
}

StandinServer::Npc* StandinServer::EntryOf(const NpcController& npc) {
  for (Npc& entry : npcs_) {
    if (entry.npc.get() == &npc) return &entry;
  }
  return nullptr;
}

// The classes whose intake is the server's own lose health here.
void StandinServer::BossHit(Npc& entry, game::Player& shooter, int32_t hasar) {
  NpcController& boss = *entry.npc;
  if (std::find(entry.damagers.begin(), entry.damagers.end(), shooter.netId()) == entry.damagers.end()) {
    entry.damagers.push_back(shooter.netId());
  }
  if (boss.kind().boss && boss.kind().intake != game::BossIntake::None) {
    boss.NpcninCaniniAzalt(hasar);
    return;
  }
  boss.Can.Set(boss.Can.get() - hasar);
  if (boss.Can.get() > 0 || boss.gemiOldumu) return;
  boss.gemiOldumu = true;
  boss.route.isMoving = false;
  boss.StartCoroutine(boss.GemiOldur());
  BossKilled(entry);
}

void StandinServer::BossKilled(Npc& entry) {
  NpcController& boss = *entry.npc;
  const std::string name = boss.gemiadioyuncularacik;
  const int32_t experience = static_cast<int32_t>(std::lround(boss.tpOdul * kExperiencePerFactor));
  const int32_t pearls = static_cast<int32_t>(std::lround(boss.elmasOdul * kPearlsPerFactor));
  const std::string xp = std::to_string(experience), pe = std::to_string(pearls), third = std::to_string(kThirdItem);
  for (size_t i = 0; net::NetworkConnection* connection = server_->Connection(i); ++i) {
    auto* identity = connection->identity();
    game::Player* player = identity ? identity->GetComponent<game::Player>() : nullptr;
    if (!player || std::find(entry.damagers.begin(), entry.damagers.end(), player->netId()) == entry.damagers.end()) {
      continue;
    }
    game::Player& ship = *player;
    wallets_->Credit(ship.oyuncununid.get(), Currency::Experience, experience);
    wallets_->Credit(ship.oyuncununid.get(), Currency::Pearls, pearls);
    // The raid admiral's reply puts the experience last and elite points first.
    if (entry.bossKind == 3) {
      server_->Reply<&game::CombatNotices::OdulDonusu>(ship, name, third, pe, xp, std::string(), entry.bossKind);
    } else if (entry.bossKind == 8) {
      server_->Reply<&game::CombatNotices::OdulDonusu>(ship, name, pe, third, std::string(), std::string(), entry.bossKind);
    } else {
      server_->Reply<&game::CombatNotices::OdulDonusu>(ship, name, xp, pe, third, std::string(), entry.bossKind);
    }
  }
  engine::Log::Plain("boss " + name + " sunk; " + std::to_string(entry.damagers.size()) + " ship(s) rewarded");
}

void StandinServer::FireBack(NpcController& npc, game::Player& foe, int32_t hasar) {
  using namespace game;
  BroadcastShot<BotKontrol, AnahtarParcaBotKontrol, DragonKontrol, BonusMapNpc, EventBotKontrol, XmasEventNpcKontrol,
                RaidMapBotKontrol, AdmiralController, DragonAdmiralController, EventAdmiralKontrol,
                OzelEventAdmiralKontrol, XmasOzelEventAdmiralKontrol, RaidAdmiralKontrol, SkullAdmiralKontrol,
                XmasEventAdmiralKontrol, BaronKontrol>(*server_, npc, foe.gameObject(), hasar);
}

// A removed boss comes back; a live one sails straight to a point near home now and then.
void StandinServer::BossFrame(Npc& entry, double now) {
  if (!entry.npc) {
    if (entry.returnAt >= 0 && now >= entry.returnAt) entry.npc = SpawnBoss(entry);
    return;
  }
  NpcController& boss = *entry.npc;
  const bool fighting = boss.savasdurumukontrolsayacbaslatildi && boss.savasdurumukontrolsayacbaslatildi->get();
  if (boss.gemiOldumu || fighting || !boss.syncGidilecekkonum || now < entry.nextMove) return;
  entry.nextMove = now + engine::Random::Range(static_cast<float>(kMoveEveryMin), static_cast<float>(kMoveEveryMax));
  const engine::Vector3 wish = entry.home + engine::Vector3{engine::Random::Range(-kWander, kWander),
                                                            engine::Random::Range(-kWander, kWander), 0};
  const engine::Vector3Int cell = game::FindNearestWalkableCell(*sea_, wish, kSnap);
  if (!sea_->HasTile(cell)) return;
  boss.syncGidilecekkonum->Set(sea_->GetCellCenterWorld(cell));
  // The server's copy sails the same straight line as the clients'.
  boss.SyncGemiyiHareketEttir({}, {});
}

}  // namespace standin
