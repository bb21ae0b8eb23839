#pragma once
// The ship's equipment as the server counts it, in the depot and on the
// ship: a feature component of every ship object, under the wire class
// "Player". The inventory reply stores the counts, works out the slot
// limits and the combat stats, and fills the inventory screen.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "net/remote_calls.h"

namespace game {

class ShipInventory : public engine::Component {
 public:
  // Counts above this, or below 0, mark a reply as malformed.
  static constexpr int32_t kMaxCount = 1000000;
  static constexpr int32_t kBlessingCannons = 15;
  static constexpr int32_t kBlessingHealth = 30000;

  static void RegisterCalls(net::RemoteCalls& calls);

  // Requests.
  void EsyaAktarmaMenusunuDuzenleSQL(int32_t gelenID, int32_t gelenTransferTipi);
  void EsyaAktarmaSunucuSQL(int32_t degisecekEsya, int32_t gelenTransferTipi, int32_t aktarilacakEsyaMiktari);
  // Asks for the inventory; the sign-in and other features ask the same.
  void EnvanterAcOyuncu();

  // Owner replies.
  void OyunucununEnvarterVerileriniSunucudaGuncelleVeriSonucu(
      const std::vector<int32_t>& topDepoDizi, const std::vector<int32_t>& topGemiDizi,
      const std::vector<int32_t>& yelkenDepoDizi, const std::vector<int32_t>& yelkenGemiDizi,
      const std::vector<int32_t>& direkDepoDizi, const std::vector<int32_t>& direkGemiDizi,
      int32_t gelenyetenekTopYeri, int32_t gelenbaronguclendiricisi, int32_t gelenmojoBonusGuverteTopYeri);
  void EsyaAktarmaMenusunuDuzenleVeriSonucu(int32_t gelenEsyaSayisi);

  // Counts by reply position: cannons bronze, silver, gold +0 to +5; sails
  // and masts bronze, silver.
  std::array<int32_t, 8> topGemi{};
  std::array<int32_t, 8> topDepo{};
  std::array<int32_t, 2> yelkenGemi{};
  std::array<int32_t, 2> yelkenDepo{};
  std::array<int32_t, 2> direkGemi{};
  std::array<int32_t, 2> direkDepo{};
  int32_t toplarinsayisi = 0;
  int32_t depotoplarinsayisi = 0;

  int32_t mojoBonusGuverteTopYeri = 0;
  int32_t baronguclendiricisi = 0;
  int32_t kristalNimetiGuverteTopYeri = 0;
  // No screen of the client shows it.
  int32_t kristalNimetiCan = 0;

  // The stats Player does not keep itself.
  float topKritikHasar = 0;
  int32_t direkbonuscan = 0;
  float yelkenbonushiz = 0;
  int32_t pvpHasarOyuncu = 0;
};

}  // namespace game
