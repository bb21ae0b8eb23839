// The fleet towers' server half in the simplest fair form. Every island of
// maps 5 to 20 starts with a grade 1 tower on its first place, which goes
// with the island to the fleet that claims it; built towers stand beside
// it, a higher grade replacing the one on its place. A cannon shot in reach
// hits a tower for the ship's fixed damage, except the shooter's own
// fleet's or an ally's; the tower turns on its attackers by the targeting
// rule and fires back in its range and interval, never taking a ship below
// 1. Each tower's watch repairs it a minute after its last hit and warns
// with the "under attack" announcement; at 0 it is removed 1.5 s later and
// its place is free again.
#include <algorithm>
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "fleets/fleets.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "npc/fleet_towers.h"
#include "sailing/cannon_fire.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::FiloKuleSaldiri;

constexpr int kFirstIslandMap = FleetStore::kFirstIslandMap;
constexpr std::string_view kClone = "(Clone)";

// The template a made tower came from: its name without the clone suffix.
std::string TemplateOf(const engine::GameObject& object) {
  std::string name = object.name();
  if (name.ends_with(kClone)) name.resize(name.size() - kClone.size());
  return name;
}

FiloKuleSaldiri* TowerOn(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<FiloKuleSaldiri>() : nullptr;
}

}  // namespace

void StandinServer::SetUpFleetTowers() {
  if (!islands_) return;
  islands_->setUpTower = [this](engine::GameObject& object, int map, int place) {
    auto* tower = object.GetComponent<FiloKuleSaldiri>();
    auto* identity = object.GetComponent<net::NetworkIdentity>();
    if (!tower || !identity || map < kFirstIslandMap || place < 1) return;
    engine::Ref<engine::GameObject>& standing =
        islands_->mapFiloAdalarObje[static_cast<size_t>(map - kFirstIslandMap)][static_cast<size_t>(place - 1)];
    if (FiloKuleSaldiri* old = TowerOn(standing); old && old != tower && old->Can.get() >= 1) RemoveTower(*old);
    tower->DegiskenleriAyarla(map, place);
    tower->announce = [this](const std::string& text, int32_t type, int32_t number) {
      if (islands_ && islands_->DuyuruYazdir) islands_->DuyuruYazdir(text, type, number);
    };
    tower->destroyOnServer = [this](FiloKuleSaldiri& removed) {
      if (auto* id = removed.GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*id);
    };
    // A fresh tower counts as just hit, so that its watch starts calm.
    tower->kulemizHasarAldi = server_->scene().time().time();
    server_->server().Spawn(*identity, TemplateOf(object));
    tower->StartCoroutine(tower->KuleHasarKontrolSayaci());
  };
}

void StandinServer::RaiseIslandTowers() {
  if (!islands_) return;
  for (size_t island = 0; island < FleetStore::kIslands; ++island) {
    auto& grades = fleets_->towers[island];
    if (std::ranges::all_of(grades, [](int g) { return g < 0; })) grades[0] = 0;
    for (size_t place = 0; place < grades.size(); ++place) {
      if (grades[place] >= 0) {
        islands_->FiloKulesiBuilt(grades[place], static_cast<int>(island), static_cast<int>(place) + 1);
      }
    }
  }
}

// Callers remove a tower once, while it still stands (health 1 or more).
void StandinServer::RemoveTower(FiloKuleSaldiri& tower) {
  tower.Can.Set(0);
  tower.StartCoroutine(tower.KuleOldur());
}

bool StandinServer::ShotAtTower(game::Player& shooter, engine::GameObject& target) {
  auto* tower = target.GetComponent<FiloKuleSaldiri>();
  if (!tower) return false;
  const int island = tower->HaritaKac - kFirstIslandMap;
  const int32_t owner =
      island >= 0 && island < FleetStore::kIslands ? fleets_->owners[static_cast<size_t>(island)] : 0;
  const Fleet* own = fleets_->Of(shooter.oyuncununid.get());
  const bool friendly = own && owner != 0 && (owner == own->id || own->allies.contains(owner));
  if (!CannonReady(shooter, tower->transform()) || friendly || tower->Can.get() < 1 || shooter.Can.get() < 1) return true;
  lastShot_[shooter.netId()] = server_->scene().time().timeAsDouble();
  auto* cannon = shooter.GetComponent<game::CannonFire>();
  const int32_t hasar = cannon ? cannon->HasarVerirkenNegatifOlmasin(&target, kCannonDamage) : kCannonDamage;
  tower->SonSaldiranOyuncuDegerAta(&shooter.gameObject());
  tower->Can.Set(tower->Can.get() - hasar);
  tower->kulemizHasarAldi = server_->scene().time().time();
  engine::Log::Plain(shooter.oyuncuadi.get() + " hits the tower " + std::to_string(tower->kuleKac) + " of map " +
                     std::to_string(tower->HaritaKac) + " for " + std::to_string(hasar) + ", " +
                     std::to_string(tower->Can.get()) + " left");
  if (cannon) {
    server_->Broadcast<&game::CannonFire::RpcGulleYarat>(shooter, engine::Ref<engine::GameObject>(&target), int32_t{0},
                                                         hasar, false, false, false, int32_t{0},
                                                         engine::Ref<engine::GameObject>(&shooter.gameObject()));
    server_->Reply<&game::CannonFire::GulleYaratGeriDonus>(shooter);
  }
  if (tower->Can.get() > 0) return true;
  engine::Log::Plain(shooter.oyuncuadi.get() + " destroys the tower " + std::to_string(tower->kuleKac) + " of map " +
                     std::to_string(tower->HaritaKac));
  if (island >= 0 && island < FleetStore::kIslands && tower->kuleKac >= 1 && tower->kuleKac <= FleetStore::kPlaces) {
    fleets_->towers[static_cast<size_t>(island)][static_cast<size_t>(tower->kuleKac - 1)] = -1;
  }
  RemoveTower(*tower);
  return true;
}

void StandinServer::TowerFrame() {
  if (!islands_) return;
  const float now = server_->scene().time().time();
  for (size_t island = 0; island < FleetStore::kIslands; ++island) {
    for (size_t place = 0; place < FleetStore::kPlaces; ++place) {
      FiloKuleSaldiri* tower = TowerOn(islands_->mapFiloAdalarObje[island][place]);
      if (!tower || tower->Can.get() < 1) continue;
      // A fleet that ended or left its island takes its towers with it.
      if (fleets_->towers[island][place] < 0) {
        RemoveTower(*tower);
        continue;
      }
      game::Player* foe = tower->sonsaldiranoyuncuscript.get();
      if (!foe || foe->Can.get() <= 1 || now - tower->sonsaldirilanzaman < tower->saldirihizi ||
          engine::Vector3::Distance(foe->transform().position(), tower->transform().position()) > tower->menzil) {
        continue;
      }
      tower->sonsaldirilanzaman = now;
      ++tower->kacKezAtesEdecek;
      const int32_t hasar = std::min(tower->hasar, foe->Can.get() - 1);
      tower->GulleHasarVer(&foe->gameObject(), hasar);
      server_->Broadcast<&FiloKuleSaldiri::RpcGulleYarat>(*tower, engine::Ref<engine::GameObject>(&foe->gameObject()),
                                                          hasar, false);
    }
  }
}

}  // namespace standin
