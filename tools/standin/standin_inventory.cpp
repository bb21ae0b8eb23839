// The inventory's server half: the equipment counts of the signed-in
// account, the transfer dialog's counts, the transfer itself and the
// active items. The slot limits are the client's own formula for a ship
// with no deck, skills or boosters.
#include "tools/standin/standin_inventory.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/sign_in_requests.h"
#include "core/player.h"
#include "engine/log.h"
#include "net/network_connection.h"
#include "scene/ship.h"
#include "ship/active_items.h"
#include "ship/equipment_kinds.h"
#include "ship/inventory_stats.h"
#include "ship/ship_inventory.h"
#include "ship/ship_stats.h"
#include "tools/standin/standin_server.h"

namespace standin {
namespace {

using game::EquipmentSection;

// The pointers lead into the Equipment given to CountsOf, so a write through them changes the
// account's counts. They are valid only while that object lives.
struct Counts {
  int32_t* depot;
  int32_t* ship;
  int32_t free;
};

int32_t Sum(const auto& counts) {
  int32_t sum = 0;
  for (int32_t c : counts) sum += c;
  return sum;
}

// Finds one kind's two counts and the free slots of its section. The slots are shared by all kinds
// of the section: with a limit of 20 cannons and 2 aboard, 18 are free for any cannon.
std::optional<Counts> CountsOf(Equipment& e, int32_t esyaID) {
  const auto kind = game::KindOf(esyaID);
  // An id that names no equipment ends here, before its position is used as an index.
  if (!kind) return std::nullopt;
  const auto at = static_cast<std::size_t>(kind->position);
  const game::SlotInputs none;
  switch (kind->section) {
    case EquipmentSection::Cannons: return Counts{&e.topDepo[at], &e.topGemi[at], game::CannonLimit(none) - Sum(e.topGemi)};
    case EquipmentSection::Sails: return Counts{&e.yelkenDepo[at], &e.yelkenGemi[at], game::SailLimit(none) - Sum(e.yelkenGemi)};
    case EquipmentSection::Masts: return Counts{&e.direkDepo[at], &e.direkGemi[at], game::MastLimit(none) - Sum(e.direkGemi)};
  }
  return std::nullopt;
}

}  // namespace

int32_t Equipment::Movable(int32_t esyaID, int32_t direction) {
  auto counts = CountsOf(*this, esyaID);
  if (!counts) return 0;
  // The smaller of stock and room: 5 in the depot and 18 free slots give 5. Should the ship hold
  // more than its limit, the free count is negative and max turns it into 0.
  if (direction == 0) return std::max(0, std::min(*counts->depot, counts->free));
  // The depot has no limit of its own, so all that the ship holds can go back.
  if (direction == 1) return *counts->ship;
  return 0;
}

bool Equipment::Move(int32_t esyaID, int32_t direction, int32_t amount) {
  // Asking for 9 when 5 can move moves 5. A negative amount passes through min and is stopped by
  // the test below, so it cannot move items the other way.
  const int32_t moving = std::min(amount, Movable(esyaID, direction));
  auto counts = CountsOf(*this, esyaID);
  if (!counts || moving <= 0) return false;
  // The direction is 0 or 1 by now: for any other, Movable gave 0 and the function has already
  // returned.
  int32_t* from = direction == 0 ? counts->depot : counts->ship;
  int32_t* to = direction == 0 ? counts->ship : counts->depot;
  *from -= moving;
  *to += moving;
  return true;
}

// Sends the whole state in two replies: the counts, depot before ship for each section, then the
// ship's fixed combat values.
void StandinServer::SendEquipment(game::Player& player) {
  Equipment& e = equipment_->Of(player.oyuncununid.get());
  server_->Reply<&game::ShipInventory::OyunucununEnvarterVerileriniSunucudaGuncelleVeriSonucu>(
      player, ToVector(e.topDepo), ToVector(e.topGemi), ToVector(e.yelkenDepo), ToVector(e.yelkenGemi),
      ToVector(e.direkDepo), ToVector(e.direkGemi), int32_t{0}, int32_t{0}, int32_t{0});
  server_->Reply<&game::ShipStats::OyunucununEnvarterVerileriniSunucudaGuncelleYetenekVeriSonucu>(
      player, kCannonInterval, kRange, kHitChance);
}

// Only a signed-in ship has equipment of its own.
void StandinServer::AnswerEquipment() {
  server_->Answer<&game::SignInRequests::OyunucununEnvarterVerileriniSunucudaGuncelleSQL>(
      [this](net::NetworkConnection&, game::SignInRequests& ship) {
        auto* player = ship.GetComponent<game::Player>();
        if (player && player->GirisYapildi) SendEquipment(*player);
      });
  server_->Answer<&game::ShipInventory::EsyaAktarmaMenusunuDuzenleSQL>(
      [this](net::NetworkConnection&, game::ShipInventory& part, int32_t gelenID, int32_t gelenTransferTipi) {
        auto* player = part.GetComponent<game::Player>();
        if (!player || !player->GirisYapildi) return;
        // Only asks how many could move. The transfer works the number out again in Move, so it
        // doesn't depend on what the dialog was told.
        const int32_t movable = equipment_->Of(player->oyuncununid.get()).Movable(gelenID, gelenTransferTipi);
        server_->Reply<&game::ShipInventory::EsyaAktarmaMenusunuDuzenleVeriSonucu>(*player, movable);
      });
  server_->Answer<&game::ShipInventory::EsyaAktarmaSunucuSQL>([this](net::NetworkConnection&, game::ShipInventory& part,
                                                                     int32_t degisecekEsya, int32_t gelenTransferTipi,
                                                                     int32_t aktarilacakEsyaMiktari) {
    auto* player = part.GetComponent<game::Player>();
    if (!player || !player->GirisYapildi) return;
    // The result decides only whether the move is logged.
    if (equipment_->Of(player->oyuncununid.get()).Move(degisecekEsya, gelenTransferTipi, aktarilacakEsyaMiktari)) {
      engine::Log::Plain("player " + std::to_string(player->oyuncununid.get()) + " moved equipment " +
                         std::to_string(degisecekEsya));
    }
    // Sent after a refused move too, so the client gets the counts as they really stand.
    SendEquipment(*player);
  });
}

// The stand-in sells no timed effects: every row is expired and no crystal
// has been collected toward the blessing.
void StandinServer::AnswerActiveItems() {
  server_->Answer<&game::ActiveItemsCalls::AktifItemleriCekSunucu>(
      [this](net::NetworkConnection&, game::ActiveItemsCalls& part) {
        auto* player = part.GetComponent<game::Player>();
        if (!player || !player->GirisYapildi) return;
        std::vector<std::string> rows;
        // Each row takes two texts, so the list holds 2 * kActiveItemRows entries.
        for (int row = 0; row < game::kActiveItemRows; ++row) rows.insert(rows.end(), {"0", "0"});
        // The pair holds the number collected, 0, and then kBlessingBase.
        server_->Reply<&game::ActiveItemsCalls::AktifItemleriCekSunucuVeriDonus>(*player, rows,
                                                                                 std::vector<int32_t>{0, kBlessingBase});
      });
}

}  // namespace standin
