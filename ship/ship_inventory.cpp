/*
 * Takes the server's inventory reply and turns it into the ship's fittings, slot limits and combat
 * values. The reply is checked as a whole before anything is stored; the stored counts then feed
 * the limits and the stats, which go to the ship, to this component and, if it exists, to the
 * inventory screen. Transfers of items are only requested here, and the count that comes back for
 * the transfer menu goes straight to the screen.
 */
#include "ship/ship_inventory.h"

#include <algorithm>
#include <string>

#include "account/sign_in_requests.h"
#include "core/feature_requests.h"
#include "core/player.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "ship/bone_deck.h"
#include "ship/inventory_screen.h"
#include "ship/inventory_stats.h"
#include "ship/levels.h"

namespace game {
namespace {

// The exact length matters because ToArray copies without checking, and the range matters because
// Sum adds in 32 bits, so eight counts of kMaxCount have to fit an int32_t.
bool CountsFit(const std::vector<int32_t>& counts, std::size_t length) {
  return counts.size() == length && std::all_of(counts.begin(), counts.end(), [](int32_t c) {
           return c >= 0 && c <= ShipInventory::kMaxCount;
         });
}

// Reads N elements unconditionally, so it may be called only on a vector that CountsFit has
// accepted with the same length.
template <std::size_t N>
std::array<int32_t, N> ToArray(const std::vector<int32_t>& counts) {
  std::array<int32_t, N> out{};
  std::copy_n(counts.begin(), N, out.begin());
  return out;
}

int32_t Sum(const auto& counts) {
  int32_t sum = 0;
  for (int32_t c : counts) sum += c;
  return sum;
}

}  // namespace

void ShipInventory::RegisterCalls(net::RemoteCalls& calls) {
  calls.Request<&ShipInventory::EsyaAktarmaMenusunuDuzenleSQL>("Player", "EsyaAktarmaMenusunuDuzenleSQL");
  calls.Request<&ShipInventory::EsyaAktarmaSunucuSQL>("Player", "EsyaAktarmaSunucuSQL");
  calls.Reply<&ShipInventory::OyunucununEnvarterVerileriniSunucudaGuncelleVeriSonucu>(
      "Player", "OyunucununEnvarterVerileriniSunucudaGuncelleVeriSonucu");
  calls.Reply<&ShipInventory::EsyaAktarmaMenusunuDuzenleVeriSonucu>("Player", "EsyaAktarmaMenusunuDuzenleVeriSonucu");
}

void ShipInventory::EsyaAktarmaMenusunuDuzenleSQL(int32_t gelenID, int32_t gelenTransferTipi) {
  SendOnShip<&ShipInventory::EsyaAktarmaMenusunuDuzenleSQL>(*this, gelenID, gelenTransferTipi);
}

void ShipInventory::EsyaAktarmaSunucuSQL(int32_t degisecekEsya, int32_t gelenTransferTipi,
                                         int32_t aktarilacakEsyaMiktari) {
  SendOnShip<&ShipInventory::EsyaAktarmaSunucuSQL>(*this, degisecekEsya, gelenTransferTipi, aktarilacakEsyaMiktari);
}

// The sign-in's request is the same call; it is declared there once.
void ShipInventory::EnvanterAcOyuncu() {
  // Needs SignInRequests on the same object; without it no request is sent and the stored
  // inventory stays as it is.
  if (auto* requests = GetComponent<SignInRequests>()) requests->OyunucununEnvarterVerileriniSunucudaGuncelleSQL();
}

void ShipInventory::OyunucununEnvarterVerileriniSunucudaGuncelleVeriSonucu(
    const std::vector<int32_t>& topDepoDizi, const std::vector<int32_t>& topGemiDizi,
    const std::vector<int32_t>& yelkenDepoDizi, const std::vector<int32_t>& yelkenGemiDizi,
    const std::vector<int32_t>& direkDepoDizi, const std::vector<int32_t>& direkGemiDizi, int32_t gelenyetenekTopYeri,
    int32_t gelenbaronguclendiricisi, int32_t gelenmojoBonusGuverteTopYeri) {
  // One bad array or number rejects the whole reply, so depot and ship counts never come from
  // different replies. The three single numbers are wrapped in a vector to pass the same range
  // test.
  const bool fits = CountsFit(topDepoDizi, 8) && CountsFit(topGemiDizi, 8) && CountsFit(yelkenDepoDizi, 2) &&
                    CountsFit(yelkenGemiDizi, 2) && CountsFit(direkDepoDizi, 2) && CountsFit(direkGemiDizi, 2) &&
                    CountsFit({gelenyetenekTopYeri, gelenbaronguclendiricisi, gelenmojoBonusGuverteTopYeri}, 3);
  Player* ship = GetComponent<Player>();
  if (!fits) {
    engine::Log::Warning("Inventory: a reply whose arrays are not 8, 8, 2, 2, 2, 2 counts from 0 to " +
                         std::to_string(kMaxCount) + " is dropped.");
    return;
  }
  // Checked before the first assignment, so without a Player nothing is half updated.
  if (!ship) return;
  mojoBonusGuverteTopYeri = gelenmojoBonusGuverteTopYeri;
  baronguclendiricisi = gelenbaronguclendiricisi;
  topGemi = ToArray<8>(topGemiDizi);
  topDepo = ToArray<8>(topDepoDizi);
  yelkenGemi = ToArray<2>(yelkenGemiDizi);
  yelkenDepo = ToArray<2>(yelkenDepoDizi);
  direkGemi = ToArray<2>(direkGemiDizi);
  direkDepo = ToArray<2>(direkDepoDizi);

  // The crystal blessing is on while the special-state code is even.
  const bool blessed = ship->gemiOzelBirSeyYapti.get() % 2 == 0;
  // Both values are written either way, so a blessing that has ended is taken back. This has to
  // come before the slot inputs, which read the cannon bonus.
  kristalNimetiCan = blessed ? kBlessingHealth : 0;
  kristalNimetiGuverteTopYeri = blessed ? kBlessingCannons : 0;

  const auto* bonuses = GetComponent<ShipLevelBonuses>();
  // The inputs are filled by position, so their order must follow the fields of SlotInputs. The
  // deck value is clamped to 0 through kLargestDeckField first, and a ship without level bonuses
  // counts as 0.
  const SlotInputs slots{std::clamp(ship->oyuncununkemikguvertesi.get(), 0, kLargestDeckField),
                         gelenyetenekTopYeri,
                         mojoBonusGuverteTopYeri,
                         baronguclendiricisi,
                         kristalNimetiGuverteTopYeri,
                         bonuses ? bonuses->elitPuanTopYeriBonusu : 0};
  InventoryScreen* screen = InventoryScreen::Of();
  // Only the drawing depends on the screen; the totals and stats below are updated without it too.
  if (screen) {
    // The limit and the fitted total are passed side by side; both come from this reply, as
    // topGemi was replaced above.
    screen->EnvanterTopDepoDuzenle(topDepoDizi, topGemiDizi, CannonLimit(slots), Sum(topGemi));
    screen->EnvanterYelkenDepoDuzenle(yelkenDepoDizi, yelkenGemiDizi, SailLimit(slots), Sum(yelkenGemi));
    screen->EnvanterDirekDepoDuzenle(direkDepoDizi, direkGemiDizi, MastLimit(slots), Sum(direkGemi));
  }

  toplarinsayisi = Sum(topGemi);
  depotoplarinsayisi = Sum(topDepo);
  // Only what is fitted on the ship counts toward the stats; depot items add nothing.
  const CombatStats stats = ComputeStats(topGemi, yelkenGemi, direkGemi);
  ship->saldirihizi = stats.saldirihizi;
  ship->Menzil = stats.Menzil;
  ship->vurusIhtimali = stats.vurusIhtimali;
  ship->Maxhasar = stats.Maxhasar;
  // These four values stay on this component, while the four above are written to the Player.
  topKritikHasar = stats.topKritikHasar;
  direkbonuscan = stats.direkbonuscan;
  yelkenbonushiz = stats.yelkenbonushiz;
  pvpHasarOyuncu = stats.pvpHasarOyuncu;

  if (screen) {
    // The texts go by position, so the order here decides which label gets which number.
    // pvpHasarOyuncu is not among them.
    screen->EnvanterBilgiDepoDuzenle({engine::ToText(stats.Maxhasar), engine::ToText(stats.Menzil),
                                      engine::ToText(stats.saldirihizi), engine::ToText(stats.vurusIhtimali),
                                      engine::ToText(stats.topKritikHasar), engine::ToText(stats.yelkenbonushiz),
                                      engine::ToText(stats.direkbonuscan)});
  }
}

void ShipInventory::EsyaAktarmaMenusunuDuzenleVeriSonucu(int32_t gelenEsyaSayisi) {
  // The count is not stored, so a reply that finds no screen leaves no trace.
  if (InventoryScreen* screen = InventoryScreen::Of()) screen->EsyaAktramaSliderDuzenle(gelenEsyaSayisi);
}

}  // namespace game
