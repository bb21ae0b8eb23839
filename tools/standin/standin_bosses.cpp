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
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "npc/kill_notices.h"
#include "npc/npc_classes.h"
#include "pathfinding/grid_search.h"
#include "sailing/combat_notices.h"
#include "sailing/map_layout.h"
#include "npc/npc_spawners.h"
#include "scene/npc.h"
#include "social/chat_screen.h"
#include "tools/standin/standin_chat.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::NpcController;

constexpr int kSnap = 10;
constexpr float kWander = 100;
constexpr double kMoveEveryMin = 20, kMoveEveryMax = 30;
constexpr int32_t kThirdItem = 10;
constexpr float kExperiencePerFactor = 1000, kPearlsPerFactor = 100;

using game::NpcSpawners;
using Place = engine::Vector3;

// Each kind through its own spawner: at the stand-in's spot where the
// spawner takes a position, else where the spawner places it.
struct BossKind {
  int kind;
  std::string_view templateName;
  NpcController* (*spawn)(NpcSpawners&, const std::string&, int, Place);
};
constexpr BossKind kBossKinds[] = {
    {1, game::kMapAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place at) { return s.DusmanAmiralUret(n, 0, 1, m, at); }},
    {2, game::kEventAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place at) { return s.EventDusmanAmiralUret(n, m, at); }},
    {3, game::kRaidAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place at) { return s.RaidMapDusmanAmiralUret(n, m, at); }},
    {4, game::kSkullAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place) { return s.SkullBonesAmiralUret(n, m); }},
    {5, game::kOzelEventAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place) { return s.OzelEventDusmanAmiralUret(n, m); }},
    {6, game::kXmasAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place at) { return s.XmasEventDusmanAmiralUret(n, m, at); }},
    {7, game::kXmasOzelEventAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place) { return s.XmasOzelEventDusmanAmiralUret(n, m); }},
    {8, game::kDragonAdmiralTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place at) { return s.DragonAmiralUret(n, m, at); }},
    {9, game::kBaronTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place at) { return s.FiloDusmanBaronUret(n, m, at); }},
    {10, game::kCakeTemplate,
     [](NpcSpawners& s, const std::string& n, int m, Place) { return s.PastaEventDusmanAmiralUret(n, m); }},
};

const BossKind* KindOf(int kind) {
  for (const BossKind& k : kBossKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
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
  NpcSpawners* spawners = NpcSpawners::In(server_->scene());
  const engine::Vector2 origin = game::MapOrigin(entry.bossMap);
  const engine::Vector3 wish{origin.x + kStart.x + kBossOffset.x, origin.y + kStart.y + kBossOffset.y, 0};
  const engine::Vector3Int cell = game::FindNearestWalkableCell(*sea_, wish, kSnap);
  if (!kind || !spawners) return nullptr;
  spawningBoss_ = true;
  NpcController* npc = kind->spawn(*spawners, entry.templateName, entry.bossMap, sea_->GetCellCenterWorld(cell));
  spawningBoss_ = false;
  if (!npc) return nullptr;
  npc->bossKilled = [this](NpcController& killed) {
    if (Npc* found = EntryOf(killed)) BossKilled(*found);
  };
  npc->destroyOnServer = [this](NpcController& removed) {
    if (Npc* found = EntryOf(removed)) found->returnAt = server_->scene().time().timeAsDouble() + kBossReturn;
    if (auto* id = removed.GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*id);
  };
  entry.home = npc->transform().position();
  entry.damagers.clear();
  entry.nextMove = server_->scene().time().timeAsDouble() + kMoveEveryMin;
  entry.returnAt = -1;
  engine::Log::Plain("boss " + npc->gemiadioyuncularacik + " waits on map " + std::to_string(entry.bossMap));
  return npc;
}

// What every spawned object gets before it leaves for the clients; one
// placed at random in the harbour stays behind.
void StandinServer::MakeSpawners() {
  ServerGameManager* manager = Manager();
  if (!manager) return;
  // The kill notices go out on the controller's object.
  net::RegisterCallsOnce<game::NpcKillNotices>();
  auto* spawners = manager->gameObject().AddComponent<NpcSpawners>();
  game::SetNpcSpawnerTemplates(*spawners, server_->scene());
  spawners->tilemap = sea_;
  spawners->spawn = [this](net::NetworkIdentity& identity, std::string_view templateName) {
    if (auto* npc = identity.GetComponent<NpcController>(); npc && spawningBoss_) {
      if (bossHealth_ > 0) {
        npc->maxCan.Set(bossHealth_);
        npc->Can.Set(bossHealth_);
      }
      npc->gemiadioyuncularacik = NameOf(*npc);
    }
    if (harbourOf_ && InHarbour(harbourOf_, identity.transform().position())) {
      inHarbour_ = true;
      return;
    }
    server_->server().Spawn(identity, templateName);
  };
  spawners->announce = [this](const std::string& text, int32_t type, int32_t number) {
    if (ServerGameManager* m = Manager()) server_->Broadcast<&game::ChatScreen::DuyuruYazdir>(*m, text, type, number);
  };
  spawners->chat = [this](const std::string& message, const std::string& name, int32_t id) {
    if (ServerGameManager* m = Manager()) {
      server_->Broadcast<&game::ChatScreen::oyuncularadonensohbetveri>(*m, message, name, id);
    }
  };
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
