// The consumables' server half, in the simplest fair form: every account
// starts with a few of each, kept while the stand-in runs; a use needs one
// left and the skill's cooldown over, takes one and is confirmed; rockets
// and Elmo's fire hit another player's ship in reach for a fixed damage and
// every client is told of the shot, as with cannonballs.
#include <algorithm>
#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "net/network_connection.h"
#include "sailing/hotbar.h"
#include "sailing/rockets.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ShipHotbar;
using game::ShipRockets;
using S = StandinServer;

// These ids are indexes into an account's materials; AmountOf uses them directly.
constexpr int kGunpowder = 4, kShield = 5, kHeal = 6, kSpeedStone = 7, kRocket = 8, kRangeItem = 10,
              kUnstoppable = 14, kElmosFire = 15;

// ShotTarget allows no shots on these two maps.
bool PeacefulMap(uint8_t harita) { return harita == 1 || harita == 2; }

}  // namespace

// Returns a reference into the wallet, so writing to it changes the account's amount. The id is
// not range-checked and must be a valid index.
int64_t& StandinServer::AmountOf(const game::Player& ship, int materialId) {
  return wallets_->Of(ship.oyuncununid.get()).materials[static_cast<size_t>(materialId)];
}

// Takes one of the material when there is one and the skill's wait is
// over; the wait counts from the last use on this connection's ship.
bool StandinServer::Use(game::Player& ship, int materialId, double cooldown) {
  if (!ship.GirisYapildi) return false;
  const double now = server_->scene().time().timeAsDouble();
  // The material is part of the key, so each one has its own wait and using one does not delay
  // another.
  const auto key = std::make_pair(ship.netId(), materialId);
  const auto last = lastUse_.find(key);
  // A material not used before is ready at once. Otherwise the wait is shortened by kUseSlack: a
  // cooldown of 10 seconds is over after 10 - kUseSlack.
  const bool ready = last == lastUse_.end() || now - last->second >= cooldown - kUseSlack;
  int64_t& left = AmountOf(ship, materialId);
  // A refusal changes neither the amount nor the time of last use, so trying too early does not
  // prolong the wait.
  if (left < 1 || !ready) return false;
  --left;
  lastUse_[key] = now;
  return true;
}

// Returns the ship to hit, or nullptr when the shot is not allowed. It changes nothing, so it can
// be asked before an item is spent.
game::Player* StandinServer::ShotTarget(const game::Player& shooter, const engine::Ref<engine::GameObject>& Hedef,
                                        float range) const {
  game::Player* target = Hedef ? Hedef->GetComponent<game::Player>() : nullptr;
  // The null test must come first, as the others read the target. Both ships must be afloat and on
  // the same map, which is why testing the shooter's map for peace covers the target's as well.
  if (!target || target == &shooter || PeacefulMap(shooter.harita.get()) || shooter.Can.get() < 1 ||
      target->Can.get() < 1 || target->harita.get() != shooter.harita.get()) {
    return nullptr;
  }
  const float apart = engine::Vector3::Distance(shooter.transform().position(), target->transform().position());
  // A target at exactly the range is still in reach.
  return apart <= range ? target : nullptr;
}

int32_t StandinServer::Hit(game::Player& shooter, game::Player& target, int32_t damage, std::string_view what) {
  // Caps the damage at the health left: a hit for 100 on a ship with 30 takes 30 and leaves 0.
  // This capped number is also what the team event counts and the caller broadcasts.
  const int32_t hasar = std::min(damage, target.Can.get());
  target.Can.Set(target.Can.get() - hasar);
  CountTeamEventDamage(shooter, hasar);
  engine::Log::Plain(shooter.oyuncuadi.get() + "'s " + std::string(what) + " hits " + target.oyuncuadi.get() + " for " +
                     std::to_string(hasar) + ", " + std::to_string(target.Can.get()) + " left");
  return hasar;
}

// Registers all of the hotbar's handlers: the two that report amounts here, the rest through the
// three calls at the end.
void StandinServer::AnswerHotbarAmounts() {
  server_->Answer<&game::SignInRequests::HotbarVerileriniCekSQL>([this](net::NetworkConnection&, game::SignInRequests& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    if (!ship || !ship->GirisYapildi) return;
    server_->Reply<&ShipHotbar::HotbarVerileriniCekDonenVeriSonucu>(*ship, wallets_->Of(ship->oyuncununid.get()).MaterialTexts());
  });
  server_->Answer<&ShipHotbar::MalzemelerMenusuVerileriniAlSQL>(
      [this](net::NetworkConnection& from, ShipHotbar& on, int32_t set) {
        game::Player* ship = on.GetComponent<game::Player>();
        if (!ship || !ship->GirisYapildi) return;
        // Must come before the set is used below as an index into kMenuSetEntries.
        if (set < 0 || set >= game::kMaterialMenuSets) {
          engine::Log::Warning("materials menu refused for connection " + std::to_string(from.id()) + ": no set " +
                               std::to_string(set));
          return;
        }
        const std::vector<std::string> all = wallets_->Of(ship->oyuncununid.get()).MaterialTexts();
        // In entry order; the cannonballs' set leaves out the iron ball.
        std::vector<std::string> amounts;
        // Set 0 starts at entry 1, so with 4 entries it would send 3 amounts. MaterialAt's result
        // is used without a test, which relies on it having a material for each entry below the
        // set's count.
        for (int k = set == 0 ? 1 : 0; k < game::kMenuSetEntries[static_cast<size_t>(set)]; ++k) {
          amounts.push_back(all[static_cast<size_t>(*game::MaterialAt(set, k))]);
        }
        server_->Reply<&ShipHotbar::MalzemelerMenusuVerileriniAlDonenVeriSonucu>(*ship, set, amounts);
      });
  AnswerToggles();
  AnswerConsumableUses();
  AnswerShots();
}

// A toggle switches off at any time and on while one is left.
void StandinServer::AnswerToggles() {
  server_->Answer<&ShipHotbar::BarutAktiflikDegistir>([this](net::NetworkConnection&, ShipHotbar& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    if (!ship || !ship->GirisYapildi) return;
    // A reference into the map, so the assignment below stores the new state for the account.
    bool& state = toggles_[ship->oyuncununid.get()].gunpowderOn;
    // When on, this gives off without regard to the amount; when off, it turns on only with at
    // least one left. Nothing is taken here, and the reply carries the resulting state, so a
    // refused switch reports off.
    state = !state && AmountOf(*ship, kGunpowder) >= 1;
    server_->Reply<&ShipHotbar::BarutAktiflikGeriDonus>(*ship, state);
  });
  server_->Answer<&ShipHotbar::KalkanAktiflikDegistir>([this](net::NetworkConnection&, ShipHotbar& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    if (!ship || !ship->GirisYapildi) return;
    bool& state = toggles_[ship->oyuncununid.get()].shieldOn;
    state = !state && AmountOf(*ship, kShield) >= 1;
    server_->Reply<&ShipHotbar::KalkanAktiflikGeriDonus>(*ship, state);
  });
}

void StandinServer::AnswerConsumableUses() {
  server_->Answer<&ShipHotbar::Canbas>([this](net::NetworkConnection&, ShipHotbar& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    // Health is tested before Use, so a sunk ship loses no item.
    if (!ship || ship->Can.get() < 1 || !Use(*ship, kHeal, kHealCooldown)) return;
    // Healing stops at the maximum: with 950 of 1000 and a heal of 100 the ship ends at 1000.
    ship->Can.Set(std::min(ship->MaksCan.get(), ship->Can.get() + kHealAmount));
    server_->Reply<&ShipHotbar::CanBasmaVeriDonus>(*ship);
  });
  server_->Answer<&ShipHotbar::GemiyiHizlandir>([this](net::NetworkConnection&, ShipHotbar& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    if (ship && Use(*ship, kSpeedStone, kSpeedStoneCooldown)) server_->Reply<&ShipHotbar::GemiyiHizlandirVeriDonus>(*ship);
  });
  server_->Answer<&ShipHotbar::MenzilEsyasiKullanSQL>([this](net::NetworkConnection&, ShipHotbar& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    // With a cooldown of 0 the amount left is the only limit on repeated use.
    if (ship && Use(*ship, kRangeItem, 0)) server_->Reply<&ShipHotbar::OyuncuMenzilGosterSunucuVeriDonus>(*ship, kRange);
  });
  server_->Answer<&ShipRockets::UnstoppableKullanSunucu>([this](net::NetworkConnection&, ShipRockets& on) {
    game::Player* ship = on.GetComponent<game::Player>();
    if (ship && Use(*ship, kUnstoppable, kUnstoppableCooldown)) server_->Reply<&ShipRockets::UnstoppableKullaVeriDonus>(*ship);
  });
}

// A shot takes one and hits another player's ship in reach; every client is
// told of it and the shooter gets its acknowledgement.
template <auto Request, auto Rpc, auto Ack>
void StandinServer::AnswerShot(int materialId, double cooldown, int32_t damage, std::string_view what) {
  // The handler keeps copies of the arguments. The string_view copies no characters, so the name
  // passed in must outlive the handler, as a string literal does.
  server_->Answer<Request>([=, this](net::NetworkConnection&, ShipRockets& on, engine::Ref<engine::GameObject> Hedef) {
    game::Player* shooter = on.GetComponent<game::Player>();
    game::Player* target = shooter ? ShotTarget(*shooter, Hedef, kCannonRange) : nullptr;
    // The target is checked first because Use takes the item and starts the wait: a shot at
    // nothing valid costs neither.
    if (!target || !Use(*shooter, materialId, cooldown)) return;
    const int32_t hasar = Hit(*shooter, *target, damage, what);
    server_->Broadcast<Rpc>(*shooter, Hedef, hasar, engine::Ref<engine::GameObject>(&shooter->gameObject()));
    server_->Reply<Ack>(*shooter);
  });
}

void StandinServer::AnswerShots() {
  // The three template arguments go in the order request, broadcast, acknowledgement.
  AnswerShot<&ShipRockets::RoketAtSunucu, &ShipRockets::RpcRoketYarat, &ShipRockets::RoketAtSunucuGeriDonus>(
      kRocket, kRocketCooldown, kRocketDamage, "rocket");
  AnswerShot<&ShipRockets::ElmosFireAtSunucu, &ShipRockets::RpcElmosFireYarat, &ShipRockets::ElmosFireAtSunucuGeriDonus>(
      kElmosFire, kElmosFireCooldown, kElmosFireDamage, "Elmo's fire");
}

}  // namespace standin
