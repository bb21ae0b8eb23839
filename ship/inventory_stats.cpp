/*
 * Works out the slot limits and combat stats from plain counts, without keeping any state. The
 * limits add bonuses to a fixed base, with the bone-deck share coming from KemikGuverteYerleri.
 * The stats are either totals over all pieces or averages over the cannons.
 */
#include "ship/inventory_stats.h"

#include "ship/bone_deck.h"

namespace game {

int CannonLimit(const SlotInputs& in) {
  return in.skillCannons + KemikGuverteYerleri(in.deck).cannons + in.mojoCannons + 10 * in.baronBoosters +
         in.blessingCannons + in.eliteCannons + 20;
}

int SailLimit(const SlotInputs& in) { return 3 + KemikGuverteYerleri(in.deck).sails; }

// A baron booster is worth 20 masts here and 10 cannons in CannonLimit, but no sails.
int MastLimit(const SlotInputs& in) { return 30 + KemikGuverteYerleri(in.deck).masts + 20 * in.baronBoosters; }

// Every client computes the interval in single precision, term by term in
// this order, so that all show the same value; the other averages truncate.
CombatStats ComputeStats(const std::array<int32_t, 8>& c, const std::array<int32_t, 2>& sails,
                         const std::array<int32_t, 2>& masts) {
  const int32_t b = c[0], s = c[1];
  int32_t gold = 0;
  for (std::size_t i = 2; i < 8; ++i) gold += c[i];
  const int32_t n = b + s + gold;
  CombatStats stats;
  stats.Maxhasar = 30 * b + 50 * s + 60 * gold;
  stats.direkbonuscan = 100 * masts[0] + 250 * masts[1];
  stats.yelkenbonushiz = 0.1f * static_cast<float>(sails[0]) + 0.2f * static_cast<float>(sails[1]);
  stats.pvpHasarOyuncu = 5 * c[3] + 10 * c[4] + 15 * c[5] + 20 * c[6] + 30 * c[7];
  // Guards the divisions below. The totals are already set by now, so sails and masts count even
  // on a ship without cannons, while the averages stay 0.
  if (n <= 0) return stats;
  float interval = 5.0f * static_cast<float>(s);
  interval += 6.0f * static_cast<float>(b);
  for (std::size_t i = 2; i < 8; ++i) interval += 4.7f * static_cast<float>(c[i]);
  stats.saldirihizi = interval / static_cast<float>(n);
  // The division is done in integers before the cast, which drops the fraction: one bronze and two
  // gold give 340 / 3, so 113.
  stats.Menzil = static_cast<float>((100 * b + 110 * s + 120 * gold) / n);
  stats.vurusIhtimali = static_cast<float>((65 * b + 70 * s + 75 * gold) / n);
  stats.topKritikHasar =
      static_cast<float>((5 * b + 10 * s + 15 * c[2] + 16 * c[3] + 17 * c[4] + 18 * c[5] + 19 * c[6] + 20 * c[7]) / n);
  return stats;
}

}  // namespace game
