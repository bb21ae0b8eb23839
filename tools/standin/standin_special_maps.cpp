// The special maps on the stand-in: the raid check says the raid is open
// and the player holds 40 and 60 pieces; the PVP raid map 52 is open and the
// team map is not; a bonus entry places the ship in the first free room and
// sends its first wave of five bonus-room ships, each sunk ship counting
// toward the wave and ten waves ending the visit; leaving a room or the raid
// map brings the ship back to where it entered.
#include <string>
#include <vector>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "events/bonus_rooms.h"
#include "events/special_maps.h"
#include "net/network_connection.h"
#include "net/network_identity.h"
#include "npc/npc_classes.h"
#include "sailing/map_change.h"
#include "sailing/map_layout.h"
#include "scene/npc.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::Player;
using game::ShipMapChange;
using game::ShipSpecialMaps;

// Result codes in the portal replies; kEntered also goes with the reply that brings a ship back.
constexpr int32_t kEntered = 1;
constexpr int32_t kNotActive = 2;
constexpr int32_t kRoomsFull = 3;
constexpr int32_t kBonusDifficulty = 1;
// Each sunk bonus-room ship's reward (our choice).
constexpr int32_t kBonusExperience = 50, kBonusGold = 100, kBonusPearls = 5;

// Guards both entries: a ship already on a special map can't enter another, so its stored way back
// stays a world map.
bool OnWorldMap(const Player& ship) { return ship.harita.get() >= 1 && ship.harita.get() <= game::kWorldMaps; }

// Waves count from 0 and the last is a single ship: of ten waves, 0 to 8 have five ships and wave
// 9 has one, 46 in all.
int ShipsOfWave(int wave) { return wave + 1 == game::kBonusWaves ? 1 : game::kBonusWaveShips; }

}  // namespace

// Registers the handlers for entering and leaving. Each finds the ship through the component the
// request came in on and does nothing if there is none.
void StandinServer::AnswerSpecialMaps() {
  server_->Answer<&ShipSpecialMaps::RaidHaritaAcikmiKontrol>([this](net::NetworkConnection&, ShipSpecialMaps& part) {
    if (Player* ship = part.GetComponent<Player>()) {
      server_->Reply<&ShipSpecialMaps::RaidHaritaAcikmiKontrolDonus>(*ship, true, std::string("40"), std::string("60"));
    }
  });
  server_->Answer<&ShipMapChange::RaidHaritaHaritaDegistir>([this](net::NetworkConnection&, ShipMapChange& part,
                                                                   int32_t) {
    Player* ship = part.GetComponent<Player>();
    if (!ship || !ship->GirisYapildi || !OnWorldMap(*ship)) return;
    // Stored before MoveShip, which overwrites both the map and the position kept here.
    returns_[ship->netId()] = {ship->harita.get(), ship->transform().position()};
    const engine::Vector3 at = SpawnPoint(game::kRaidPvpMap);
    MoveShip(*ship, game::kRaidPvpMap, at);
    server_->Reply<&ShipSpecialMaps::RaidHaritaIsinlandiVeriDonus>(*ship, kEntered, at, int32_t{0});
  });
  // Always refused: the reply carries the ship's present position, and the ship is not moved.
  server_->Answer<&ShipMapChange::SkullAndBonesHaritaHaritaDegistir>([this](net::NetworkConnection&, ShipMapChange& part) {
    if (Player* ship = part.GetComponent<Player>()) {
      server_->Reply<&ShipSpecialMaps::SkullAndBonesHaritaIsinlandiVeriDonus>(*ship, kNotActive,
                                                                              ship->transform().position(), int32_t{0});
    }
  });
  server_->Answer<&ShipMapChange::BonusHaritaHaritaDegistir>([this](net::NetworkConnection&, ShipMapChange& part,
                                                                    int32_t) {
    if (Player* ship = part.GetComponent<Player>(); ship && ship->GirisYapildi && OnWorldMap(*ship)) EnterBonusRoom(*ship);
  });
  // Shared by both ways back. The handlers keep a copy, since they run after this function has
  // returned.
  auto leave = [this](Player* ship) {
    if (ship) LeaveSpecialMap(*ship);
  };
  server_->Answer<&ShipSpecialMaps::BonusHaritaGeriDon>(
      [leave](net::NetworkConnection&, ShipSpecialMaps& part) { leave(part.GetComponent<Player>()); });
  server_->Answer<&ShipMapChange::BaskinHaritasiGeriDon>(
      [leave](net::NetworkConnection&, ShipMapChange& part, int32_t) { leave(part.GetComponent<Player>()); });
}

// Sets the map, the position and gidileceksonkonum together, so that the last two agree after a
// jump. The map number must fit in 8 bits.
void StandinServer::MoveShip(Player& ship, int map, engine::Vector3 at) {
  ship.harita.Set(static_cast<uint8_t>(map));
  ship.transform().SetPosition(at);
  ship.gidileceksonkonum.Set(at);
}

// Takes the lowest free room: with 1 and 2 taken, the ship gets 3. When all are taken the reply
// gives room 0 and the ship's own position, and no state changes.
void StandinServer::EnterBonusRoom(Player& ship) {
  int room = 1;
  while (room <= game::kBonusRooms && roomTaken_.contains(room)) ++room;
  if (room > game::kBonusRooms) {
    server_->Reply<&ShipSpecialMaps::BonusHaritaIsinlandiVeriDonus>(ship, kRoomsFull, ship.transform().position(),
                                                                    int32_t{0}, uint8_t{0}, kBonusDifficulty,
                                                                    int32_t{0}, int32_t{-1});
    return;
  }
  roomTaken_.insert(room);
  returns_[ship.netId()] = {ship.harita.get(), ship.transform().position()};
  BonusVisit& visit = visits_[ship.netId()];
  // Starts the visit afresh, with no waves done, no ships sunk and an empty ship list.
  visit = {room, 0, 0, {}};
  const engine::Vector2 c = game::BonusOdaMerkezi(room);
  const engine::Vector3 at{c.x, c.y, 0};
  // Rooms count from 1, hence the minus 1: room 1 is the map kFirstBonusRoom itself. The reply
  // below reads the map number back, so the move has to come first.
  MoveShip(ship, game::kFirstBonusRoom - 1 + room, at);
  server_->Reply<&ShipSpecialMaps::BonusHaritaIsinlandiVeriDonus>(
      ship, kEntered, at, int32_t{room}, static_cast<uint8_t>(ship.harita.get()), kBonusDifficulty, int32_t{0}, int32_t{-1});
  engine::Log::Plain(ship.oyuncuadi.get() + " enters bonus room " + std::to_string(room));
  SpawnBonusWave(visit, ship);
}

// Sends the wave that visit.wave names, so callers set that first. A ship that can't be made is
// left out, and a bonusShipHealth_ of 0 or less keeps the health the ship was made with.
void StandinServer::SpawnBonusWave(BonusVisit& visit, Player& ship) {
  for (int i = 0; i < ShipsOfWave(visit.wave); ++i) {
    if (game::NpcController* npc = SpawnBonusShip(visit.room, i, ship)) {
      if (bonusShipHealth_ > 0) {
        npc->maxCan.Set(bonusShipHealth_);
        npc->Can.Set(bonusShipHealth_);
      }
      visit.ships.emplace_back(npc);
    }
  }
}

void StandinServer::ClearBonusShips(BonusVisit& visit) {
  for (const auto& npc : visit.ships) {
    if (!npc) continue;
    // The network removal needs the identity component, so it comes before the object itself is
    // destroyed.
    if (auto* identity = npc->GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*identity);
    engine::Destroy(&npc->gameObject());
  }
  visit.ships.clear();
}

// Ends a raid or a bonus visit; a raid has no entry in visits_, so just the move back applies. A
// ship with no stored way back is left alone, which makes a repeated request harmless.
void StandinServer::LeaveSpecialMap(Player& ship) {
  const auto back = returns_.find(ship.netId());
  if (back == returns_.end()) return;
  if (const auto visit = visits_.find(ship.netId()); visit != visits_.end()) {
    ClearBonusShips(visit->second);
    roomTaken_.erase(visit->second.room);
    visits_.erase(visit);
  }
  MoveShip(ship, back->second.map, back->second.at);
  // The new map comes with the synchronised map number; the portal reply
  // places the ship and brings the camera along.
  server_->Reply<&ShipMapChange::IsinlandiVeriDonus>(ship, kEntered, back->second.at);
  engine::Log::Plain(ship.oyuncuadi.get() + " leaves for map " + std::to_string(back->second.map));
  // Erased last, because the move, the reply and the log line all read through this iterator.
  returns_.erase(back);
}

// Returns whether the sunk NPC is a bonus-room ship. That holds even when the shooter has no
// visit, but then nothing is counted, rewarded or removed here.
bool StandinServer::BonusShipSunk(net::NetworkConnection& from, Player& shooter, game::NpcController& npc) {
  auto* bonus = dynamic_cast<game::BonusMapNpc*>(&npc);
  const auto found = visits_.find(shooter.netId());
  if (!bonus || found == visits_.end()) return bonus != nullptr;
  BonusVisit& visit = found->second;
  // Counts over the whole visit and is not reset between waves.
  ++visit.sunk;
  int left = 0;
  // Leaves out the ship just sunk by comparing pointers, so the count doesn't depend on its
  // gemiOldumu being set yet.
  for (const auto& ship : visit.ships) left += ship && ship.get() != &npc && !ship->gemiOldumu;
  const bool waveDone = left == 0;
  // A sunk room ship leaves at once rather than revive as the map's NPCs do.
  std::erase_if(visit.ships, [&](const engine::Ref<game::NpcController>& ship) { return ship.get() == &npc; });
  const bool finished = waveDone && visit.wave + 1 == game::kBonusWaves;
  // Sent through the sunk ship's own component, so it must go out before that ship is destroyed
  // below.
  server_->Reply<&game::BonusMapNpc::OdulDonusu>(*bonus, &from, finished, int32_t{visit.sunk}, kBonusExperience,
                                                 kBonusGold, kBonusPearls, int32_t{0}, int32_t{visit.room}, int32_t{1});
  if (auto* identity = npc.GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*identity);
  engine::Destroy(&npc.gameObject());
  // Clears what is left of the old wave, then raises the number before spawning, since it decides
  // the new wave's size. After the last wave the room stays taken until the ship leaves.
  if (waveDone && !finished) {
    ClearBonusShips(visit);
    ++visit.wave;
    SpawnBonusWave(visit, shooter);
  }
  return true;
}

}  // namespace standin
