// Death, revival, repair, portals and the countdown teleport on the
// stand-in: a ship at 0 health is sunk; it revives at its map's spawn point
// with full health, or where it sank after a quick revive, which it may have
// once every 300 s; repair runs by the game's tick rule; a portal moves the
// ship beside the zone of the next map that leads back; a countdown
// teleport counts down out of combat.
#include "tools/standin/standin_death_portals.h"

#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/time.h"
#include "net/network_connection.h"
#include "sailing/map_change.h"
#include "sailing/map_layout.h"
#include "sailing/portals.h"
#include "sailing/repair.h"
#include "scene/core.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::Player;
using game::ShipMapChange;
using game::ShipRepair;

constexpr int32_t kSeasonRepairQuest = 2;

// Gathers what the game's repair rules judge by, read afresh at each call, so a hit or a new
// destination since the last second counts.
game::RepairState StateOf(const Player& ship, bool sailing, float now) {
  return {ship.Can.get(), ship.MaksCan.get(), ship.otomatikTamirMiktar, ship.oyuncupremium != 0, sailing,
          ship.SonHasarAlinanZamani, now};
}

// Half the ship's collider in the client's scene: its contact with a zone
// shows the client the map-change button.
constexpr engine::Vector2 kShipReach{game::kShipBoxSize / 2, game::kShipBoxSize / 2};

}  // namespace

// Switches on the ship's TamirBasladi flag, not on routine_: a set flag means this press stops the
// repair, a clear one starts it.
void RepairRoutine::Toggle() {
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  if (ship->TamirBasladi) {
    Stop();
    return;
  }
  // A loop still waiting from an earlier repair would otherwise go on beside the new one and heal
  // twice per tick.
  if (routine_) StopCoroutine(routine_);
  // Heading and flag are set before the loop starts, because its first check ends it when the flag
  // is clear and Sailing compares with this heading.
  heading_ = ship->gidileceksonkonum.get();
  TamirBasladiyaDegerAta(true);
  routine_ = StartCoroutine(TamirDevam());
}

// Ends the loop at whatever wait it is in. The client is told only if a repair was on, so calling
// this on an idle ship, as a sink may do, sends nothing.
void RepairRoutine::Stop() {
  if (routine_) StopCoroutine(routine_);
  routine_ = {};
  if (Player* ship = GetComponent<Player>(); ship && ship->TamirBasladi) TamirBasladiyaDegerAta(false);
}

// Changes the server's flag and tells the client in one step, which keeps the two copies from
// drifting apart.
void RepairRoutine::TamirBasladiyaDegerAta(bool gelenDeger) {
  Player* ship = GetComponent<Player>();
  if (!ship) return;
  ship->TamirBasladi = gelenDeger;
  server_.Reply<&ShipRepair::TamirBasladiyaDegerAtaVeriDonusu>(*ship, gelenDeger);
}

// The stand-in places a ship where it is going at once, so a ship that was
// given a new destination since the repair began is one that sails.
bool RepairRoutine::Sailing() const {
  const Player* ship = GetComponent<Player>();
  return ship && !(ship->gidileceksonkonum.get() == heading_);
}

// One tick takes four seconds: three waits with a check after each, then a fourth before
// RepairTick decides. With 10000 full health a tick restores 200, so 5000 becomes 5200 and then
// 5400.
engine::Routine RepairRoutine::TamirDevam() {
  for (;;) {
    Player* ship = GetComponent<Player>();
    if (!ship || !ship->TamirBasladi) break;
    bool left = false;
    for (int second = 0; second < 3 && !left; ++second) {
      co_await engine::WaitForSeconds{1};
      if (game::RepairStopsWhileWaiting(StateOf(*ship, Sailing(), time().time()))) {
        TamirBasladiyaDegerAta(false);
        left = true;
      }
    }
    // The flag is clear by now, so going back to the top of the loop ends it through the first
    // check.
    if (left) continue;
    co_await engine::WaitForSeconds{1};
    // The flag may have been cleared during the last wait, and then no health may be added.
    if (!ship->TamirBasladi) continue;
    const game::RepairStep step = game::RepairTick(StateOf(*ship, Sailing(), time().time()));
    if (step.healed > 0) {
      ship->Can.Set(ship->Can.get() + step.healed);
      server_.Reply<&ShipRepair::GemiyiTamireSokVeriSonucu>(*ship, step.healed);
      engine::Log::Plain(ship->oyuncuadi.get() + " repairs " + std::to_string(step.healed) + " (season quest " +
                         std::to_string(kSeasonRepairQuest) + ")");
      if (healed) healed(*ship, step.healed);
    }
    // Judged after the healing, so a step that both heals and stops still pays out its health.
    if (step.stop) {
      TamirBasladiyaDegerAta(false);
      break;
    }
  }
  routine_ = {};
}

// Starts the count from the top even if one is running, so a second request replaces the first
// along with its map. The map is kept on ShipMapChange, where Countdown reads it when the count
// ends. The ship may not move until Cancel or Close lifts the ban.
void TeleportCountdown::Begin(int32_t map) {
  if (routine_) StopCoroutine(routine_);
  if (auto* part = GetComponent<ShipMapChange>()) part->hangiHaritayaTeleportEdilecek = map;
  if (Player* ship = GetComponent<Player>()) ship->HareketEtmekYasak = true;
  routine_ = StartCoroutine(Countdown());
}

// Drops the count and frees the ship without sending a reply; HaritaTeleportIptalDonus comes only
// from Close.
void TeleportCountdown::Cancel() {
  if (routine_) StopCoroutine(routine_);
  routine_ = {};
  if (Player* ship = GetComponent<Player>()) ship->HareketEtmekYasak = false;
}

// Runs after every way the counting loop can end, the teleport included, so the ship is freed and
// the client's countdown closed in each case.
void TeleportCountdown::Close() {
  if (Player* ship = GetComponent<Player>()) {
    ship->HareketEtmekYasak = false;
    server_.Reply<&ShipMapChange::HaritaTeleportIptalDonus>(*ship);
  }
}

// Sends the full count at once, then takes one step a second. TeleportCountdownStep lowers count
// itself: the client sees 15, then 14, and 1 as the last number before the teleport.
engine::Routine TeleportCountdown::Countdown() {
  int count = game::kTeleportCountdown;
  Player* ship = GetComponent<Player>();
  auto* part = GetComponent<ShipMapChange>();
  if (!ship || !part) co_return;
  server_.Reply<&ShipMapChange::HaritaTeleportSayacDonus>(*ship, count);
  for (;;) {
    co_await engine::WaitForSeconds{1};
    const float now = time().time();
    switch (game::TeleportCountdownStep(count, now - ship->SonHasarAlinanZamani, ship->GirisYapildi)) {
      // This continue goes on with the for loop, while the break of the other cases leaves only
      // the switch and reaches the break below it, which ends the count.
      case game::TeleportStep::Count:
        server_.Reply<&ShipMapChange::HaritaTeleportSayacDonus>(*ship, count);
        continue;
      case game::TeleportStep::Cancel:
        engine::Log::Plain("the teleport of " + ship->oyuncuadi.get() + " is cancelled by a hit");
        break;
      case game::TeleportStep::Teleport:
        part->haritaTeleportZamani = now;
        engine::Log::Plain(ship->oyuncuadi.get() + " teleports to map " + std::to_string(part->hangiHaritayaTeleportEdilecek));
        server_.Reply<&ShipMapChange::HaritaTeleportEtDonus>(*ship, part->hangiHaritayaTeleportEdilecek);
        break;
      case game::TeleportStep::Close:
        break;
    }
    break;
  }
  routine_ = {};
  Close();
}

// The start point has the same offset from the origin on each map; for map 3 it comes to (13500,
// 1500).
engine::Vector3 StandinServer::SpawnPoint(int map) {
  const engine::Vector2 origin = game::MapOrigin(map);
  return {origin.x + kStart.x, origin.y + kStart.y, 0};
}

// Subtracts without a floor, so the caller must cap the damage at the health left, as the cannon
// does. The time noted here is what repair, portals and the teleport countdown use to tell a
// recent hit.
void StandinServer::Damage(Player& target, int32_t hasar) {
  target.Can.Set(target.Can.get() - hasar);
  target.SonHasarAlinanZamani = server_->scene().time().time();
  // The second condition lets a ship sink once: further damage before it revives does not repeat
  // this. The repair is stopped so that it cannot raise the health of a sunk ship.
  if (target.Can.get() <= 0 && target.gemiOlmeDurumu.get() == 0) {
    target.gemiOlmeDurumu.Set(1);
    if (auto* repair = target.GetComponent<RepairRoutine>()) repair->Stop();
    engine::Log::Plain(target.oyuncuadi.get() + " sinks");
  }
}

// Sets the destination together with the position, or the ship would still be bound for where it
// was heading when it sank.
void StandinServer::Revive(Player& ship, engine::Vector3 at) {
  ship.Can.Set(ship.MaksCan.get());
  ship.gemiOlmeDurumu.Set(0);
  ship.transform().SetPosition(at);
  ship.gidileceksonkonum.Set(at);
  server_->Reply<&ShipRepair::OlDogGeriDonus>(ship, at);
  engine::Log::Plain(ship.oyuncuadi.get() + " revives");
}

void StandinServer::AnswerDeathAndRepair() {
  server_->Answer<&ShipRepair::GemiyiDiriltKonum>([this](net::NetworkConnection&, ShipRepair& part) {
    Player* ship = part.GetComponent<Player>();
    // Only a sunk ship is revived; otherwise the request would give a ship afloat full health and
    // a free trip to the start point.
    if (ship && ship->gemiOlmeDurumu.get() == 1) Revive(*ship, SpawnPoint(ship->harita.get()));
  });
  server_->Answer<&ShipRepair::GemiyiHizliDiriltKonum>([this](net::NetworkConnection&, ShipRepair& part) {
    Player* ship = part.GetComponent<Player>();
    if (!ship || ship->gemiOlmeDurumu.get() != 1) return;
    const double now = server_->scene().time().timeAsDouble();
    const auto last = lastQuickRevive_.find(ship->netId());
    // A ship without an entry has not used its quick revive yet. After one at second 1000, a
    // request at 1299 is refused and one at 1300 granted; a refusal leaves the entry alone, so
    // asking early does not lengthen the wait.
    if (last != lastQuickRevive_.end() && now - last->second < game::RepairScreens::kQuickReviveWait) return;
    lastQuickRevive_[ship->netId()] = now;
    server_->Reply<&ShipRepair::OlDogHizliGeriDonus>(*ship);
    // The position is still the one where the ship sank. Revive sends its own reply as well, so
    // the client gets both.
    Revive(*ship, ship->transform().position());
  });
  server_->Answer<&ShipRepair::GemiyiTamireSok>([this](net::NetworkConnection&, ShipRepair& part) {
    Player* ship = part.GetComponent<Player>();
    if (!ship || !ship->GirisYapildi || ship->gemiOlmeDurumu.get() != 0) return;
    auto* repair = part.GetComponent<RepairRoutine>();
    // The routine is added at the first request and then stays on the ship, so the season count is
    // hooked up once and not again at each press.
    if (!repair) {
      repair = part.gameObject().AddComponent<RepairRoutine>(*server_);
      repair->healed = [this](Player& ship, int32_t amount) { CountSeason(ship, kSeasonRepairQuest, amount); };
    }
    repair->Toggle();
  });
}

void StandinServer::AnswerPortals() {
  server_->Answer<&ShipMapChange::HaritaDegistir>([this](net::NetworkConnection&, ShipMapChange& part) {
    Player* ship = part.GetComponent<Player>();
    if (!ship || !ship->GirisYapildi || ship->gemiOlmeDurumu.get() != 0) return;
    const engine::Vector3 at = ship->transform().position();
    // Looks at the server's own position of the ship, widened by half its box, so that a bow in
    // the zone is enough, as it is for the client's button.
    const game::PortalZone* zone = game::PortalAt(ship->harita.get(), at, kShipReach);
    if (!zone) {
      engine::Log::Plain(ship->oyuncuadi.get() + " asks for a portal away from one");
      return;
    }
    // Shortly after a hit the passage is refused: the reply carries 0 and the present position,
    // and the ship stays on its map.
    if (server_->scene().time().time() - ship->SonHasarAlinanZamani < kPortalHitWindow) {
      server_->Reply<&ShipMapChange::IsinlandiVeriDonus>(*ship, int32_t{0}, at);
      return;
    }
    const engine::Vector3 landing = game::PortalLanding(*zone);
    ship->harita.Set(static_cast<uint8_t>(zone->to));
    ship->transform().SetPosition(landing);
    ship->gidileceksonkonum.Set(landing);
    ship->HareketEtmekYasak = true;
    // The ban is lifted by a method called by its name, so the text must match that method.
    part.Invoke("HareketEtmeYasagiKaldir", ShipMapChange::kMoveBanTime);
    engine::Log::Plain(ship->oyuncuadi.get() + " sails through " + zone->tag + " to map " + std::to_string(zone->to));
    server_->Reply<&ShipMapChange::IsinlandiVeriDonus>(*ship, int32_t{1}, landing);
  });
  server_->Answer<&ShipMapChange::HaritaTeleportKontrol>([this](net::NetworkConnection&, ShipMapChange& part,
                                                                int32_t gelenHarita) {
    Player* ship = part.GetComponent<Player>();
    if (!ship || !ship->GirisYapildi) return;
    auto* countdown = part.GetComponent<TeleportCountdown>();
    if (!countdown) countdown = part.gameObject().AddComponent<TeleportCountdown>(*server_);
    countdown->Begin(gelenHarita);
  });
  server_->Answer<&ShipMapChange::HaritaTeleportIptalKontrol>([](net::NetworkConnection&, ShipMapChange& part) {
    // Without an earlier teleport request there is no countdown on the ship, and the cancel does
    // nothing.
    if (auto* countdown = part.GetComponent<TeleportCountdown>()) countdown->Cancel();
  });
}

}  // namespace standin
