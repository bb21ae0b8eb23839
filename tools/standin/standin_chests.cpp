// The chests' server half in the simplest fair form: one chest of each kind
// a ship can open stands near the start point; the first signed-in ship
// within reach opens it, gets its reward in the wallet and the chest's reply,
// and the chest comes back at the same spot a little later, once no ship
// waits there. A standard
// chest's tier is rolled as the spawners roll it. Every opened chest also
// goes to the account's chests for the cursed captain.
#include "tools/standin/standin_chests.h"

#include <algorithm>
#include <string>

#include "core/player.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/tilemap.h"
#include "events/chests.h"
#include "events/cursed_captain.h"
#include "net/network_identity.h"
#include "pathfinding/grid_search.h"
#include "sailing/map_layout.h"
#include "scene/chests.h"
#include "tools/standin/standin_each_signed_in.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::ChestBase;

// Sent beside the amount in a chest's reply; each must go with the currency that was really
// credited.
constexpr int32_t kGoldWord = 198, kPearlWord = 199;

struct Placement {
  std::string_view templateName;
  engine::Vector3 offset;  // from the start point
};
// The offsets are only wishes: SpawnChest moves each chest to a walkable cell near its spot.
constexpr Placement kChests[] = {
    {game::kChestTemplate, {-60, -100, 0}},
    {game::kEventChestTemplate, {-140, 60, 0}},
    {game::kFortuneChestTemplate, {160, 110, 0}},
    {game::kPirateChestTemplate, {40, 150, 0}},
};
constexpr int kSnap = 10;

}  // namespace

// The first access for an account stores kStartHeld; later ones leave the count alone. The
// reference lets callers change the stored count directly.
int64_t& ChestState::Held(int32_t playerId) { return held.try_emplace(playerId, kStartHeld).first->second; }

void StandinServer::SpawnChests() {
  const engine::Vector2 origin = game::MapOrigin(startMap_);
  for (const Placement& p : kChests) {
    const engine::Vector3 at{origin.x + kStart.x + p.offset.x, origin.y + kStart.y + p.offset.y, 0};
    // The entry outlives its chest: it keeps the wished spot for every return, while a null chest
    // with a backAt of 0 means that no return is due.
    chests_->chests.push_back({std::string(p.templateName), at, nullptr, 0, {}});
    SpawnChest(chests_->chests.back());
  }
}

void StandinServer::SpawnChest(ChestState::AtSea& entry) {
  // The search starts from the wished spot each time, so a returning chest does not drift. Its
  // result is still checked for a tile, as the search may end without open sea.
  const engine::Vector3Int cell = game::FindNearestWalkableCell(*sea_, entry.at, kSnap);
  if (!sea_->HasTile(cell)) {
    engine::Log::Plain("chest " + entry.templateName + " not placed: no open sea near its spot");
    return;
  }
  engine::GameObject* object = server_->scene().Instantiate(entry.templateName, sea_->GetCellCenterWorld(cell));
  auto* chest = object ? object->GetComponent<ChestBase>() : nullptr;
  auto* identity = object ? object->GetComponent<net::NetworkIdentity>() : nullptr;
  if (!chest || !identity) return;
  // The running number counts every placement, so a chest that comes back gets a new name.
  const std::string name = entry.templateName + " " + std::to_string(++chests_->placed);
  const int roll = engine::Random::Range(0, 100);
  // The chest is set up before Spawn hands it to the clients. The standard and event chests take
  // the roll, the pirate chest only its name and map, and the fortune chest is spawned as
  // instantiated.
  if (auto* standard = object->GetComponent<game::SandikKontrol>()) standard->DegiskenleriAyarla(name, roll, startMap_);
  if (auto* event = object->GetComponent<game::EventSandikKontrol>()) event->DegiskenleriAyarla(name, roll, startMap_);
  if (auto* pirate = object->GetComponent<game::KorsanSandigiKontrol>()) pirate->DegiskenleriAyarla(name, startMap_);
  server_->server().Spawn(*identity, entry.templateName);
  // Set last, so an entry counts as having a chest only once that chest has been spawned.
  entry.chest = chest;
}

void StandinServer::ChestFrame() {
  const double now = server_->scene().time().timeAsDouble();
  for (ChestState::AtSea& entry : chests_->chests) {
    if (!entry.chest) {
      if (entry.backAt > 0 && now >= entry.backAt && !ShipNear(entry.at)) {
        // Cleared before spawning, so one waiting time leads to one attempt.
        entry.backAt = 0;
        SpawnChest(entry);
      }
      continue;
    }
    EachSignedIn([&](net::NetworkConnection& connection, game::Player& ship) {
      // The loop goes on to the other ships after a chest is opened, so the null check keeps a
      // second ship in reach from opening it again. Ships with no health left open nothing.
      if (!entry.chest || ship.Can.get() < 1) return;
      const float distance = engine::Vector3::Distance(ship.transform().position(), entry.chest->transform().position());
      // OpenChest pays out as it runs, so it must be called only once the distance is known to
      // fit. When it returns false the chest stays, and the next ship in reach may try.
      if (distance > ChestState::kTouch || !OpenChest(connection, ship, entry)) return;
      // The identity is reached through entry.chest, so the pointer is cleared only after the
      // chest is destroyed.
      if (auto* identity = entry.chest->GetComponent<net::NetworkIdentity>()) server_->server().Destroy(*identity);
      entry.chest = nullptr;
      entry.backAt = now + ChestState::kAwayFor;
    });
  }
}

// A chest comes back only when nobody waits on its spot, or it would open
// again at once.
bool StandinServer::ShipNear(engine::Vector3 at) const {
  bool near = false;
  EachSignedIn([&](net::NetworkConnection&, game::Player& ship) {
    // The reach is doubled because the distance is taken from the wished spot, while the chest may
    // stand on a cell beside it. As long as that shift is at most kTouch, a ship able to open the
    // chest is always noticed.
    near = near || engine::Vector3::Distance(ship.transform().position(), at) <= 2 * ChestState::kTouch;
  });
  return near;
}

// Returns true when the chest is used up, which tells ChestFrame to remove it and start its time
// away. Rewards are credited before the reply is sent.
bool StandinServer::OpenChest(net::NetworkConnection& connection, game::Player& ship, ChestState::AtSea& entry) {
  ChestBase& chest = *entry.chest;
  const int32_t id = ship.oyuncununid.get();
  // Used once per opened chest, whatever its kind: it also adds the chest to those the account can
  // give the cursed captain.
  auto pay = [&](Currency currency, int32_t amount) {
    wallets_->Credit(id, currency, amount);
    ++chests_->Held(id);
    engine::Log::Plain(ship.oyuncuadi.get() + " opens " + chest.name() + " for " + std::to_string(amount));
  };
  if (auto* standard = chest.GetComponent<game::SandikKontrol>()) {
    // The clamp keeps the index within the three tiers: an id of 5 pays as tier 2 and -1 as tier
    // 0.
    const int32_t gold = ChestState::kTierGold[std::clamp(standard->sandikID.get(), 0, 2)];
    pay(Currency::Gold, gold);
    // This reply goes out on the chest's own component, so it has to be sent before ChestFrame
    // destroys the chest.
    server_->Reply<&game::SandikKontrol::SandikDonus>(*standard, &connection, gold, kGoldWord);
    return true;
  }
  if (auto* event = chest.GetComponent<game::EventSandikKontrol>()) {
    pay(Currency::Pearls, ChestState::kEventPearls);
    server_->Reply<&game::EventSandikKontrol::SandikDonus>(*event, &connection,
                                                                            ChestState::kEventPearls, kPearlWord);
    return true;
  }
  if (auto* fortune = chest.GetComponent<game::ServetSandigi>()) {
    pay(Currency::Gold, ChestState::kFortuneGold);
    server_->Reply<&game::ServetSandigi::SandikDonus>(*fortune, &connection,
                                                                       ChestState::kFortuneGold, kGoldWord);
    return true;
  }
  if (chest.GetComponent<game::KorsanSandigiKontrol>()) {
    // Without a key the chest stays where it is.
    Wallet& wallet = wallets_->Of(id);
    if (wallet.pirateKeys < 1) {
      // A ship lying beside the chest comes through here on every frame, so insert lets only the
      // account's first try send the reply. The set belongs to the entry, not the chest, so it
      // still holds after the chest has come back.
      if (entry.toldNoKey.insert(id).second) {
        server_->Reply<&game::ShipPirateChest::KorsanSandikAcDonus>(ship, int32_t{0}, int32_t{0}, false);
      }
      return false;
    }
    // One key per opening; the check above keeps the count from falling below 0.
    --wallet.pirateKeys;
    pay(Currency::Pearls, ChestState::kPiratePearls);
    server_->Reply<&game::ShipPirateChest::KorsanSandikAcDonus>(ship, ChestState::kPiratePearls, kPearlWord, true);
    return true;
  }
  return false;
}

// Answers the two requests of the cursed captain: how many chests the account holds, sent as text,
// and the exchange of a number of them for gold, pearls and bronze.
void StandinServer::AnswerCursedCaptain() {
  server_->Answer<&game::ShipCursedCaptain::LanetliKaptanaSandikSayiCekSQL>(
      [this](net::NetworkConnection&, game::ShipCursedCaptain& part) {
        game::Player* player = SignedInPlayer(part);
        if (!player) return;
        server_->Reply<&game::ShipCursedCaptain::LanetliKaptanaSandikSayiCekSunucuVeriDonus>(
            *player, std::to_string(chests_->Held(player->oyuncununid.get())));
      });
  server_->Answer<&game::ShipCursedCaptain::LanetliKaptanaSandikVerSQL>(
      [this](net::NetworkConnection&, game::ShipCursedCaptain& part, int32_t count) {
        game::Player* player = SignedInPlayer(part);
        if (!player) return;
        const int32_t id = player->oyuncununid.get();
        // A reference, so the subtraction below changes the account's stored count and the reply
        // carries what is left.
        int64_t& held = chests_->Held(id);
        // Sized for every reward kind and filled with zeros; only the first three are ever set
        // here. A refused batch is still answered, with all zeros and the count unchanged.
        std::vector<int32_t> rewards(game::kCursedCaptainRewardKinds, 0);
        // A batch beyond what the account holds exchanges nothing.
        if (count > 0 && count <= held) {
          // With 5 held, a count of 3 leaves 2 and pays three times each rate. The test for a
          // positive count matters here, as subtracting a negative one would add chests.
          held -= count;
          rewards[0] = ChestState::kGoldPerChest * count;
          rewards[1] = ChestState::kPearlsPerChest * count;
          rewards[2] = ChestState::kBronzePerChest * count;
          wallets_->Credit(id, Currency::Gold, rewards[0]);
          wallets_->Credit(id, Currency::Pearls, rewards[1]);
          wallets_->Credit(id, Currency::Bronze, rewards[2]);
          engine::Log::Plain(player->oyuncuadi.get() + " gives the cursed captain " + std::to_string(count) +
                             " chests");
        }
        server_->Reply<&game::ShipCursedCaptain::LanetliKaptanaSandikVerSunucuVeriDonus>(
            *player, static_cast<int32_t>(held), rewards);
      });
}

}  // namespace standin
