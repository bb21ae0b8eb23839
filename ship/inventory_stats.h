#pragma once
// What the ship's equipment counts give it: the slot limits of each section
// and the eight combat stats. Pure functions of the counts.
#include <array>
#include <cstdint>

namespace game {

struct SlotInputs {
  // The bone-deck level.
  int deck = 0;
  int skillCannons = 0;
  int mojoCannons = 0;
  int baronBoosters = 0;
  int blessingCannons = 0;
  int eliteCannons = 0;
};

int CannonLimit(const SlotInputs& in);
int SailLimit(const SlotInputs& in);
int MastLimit(const SlotInputs& in);

struct CombatStats {
  float saldirihizi = 0;
  float Menzil = 0;
  float vurusIhtimali = 0;
  float topKritikHasar = 0;
  int32_t Maxhasar = 0;
  int32_t direkbonuscan = 0;
  float yelkenbonushiz = 0;
  int32_t pvpHasarOyuncu = 0;
  friend bool operator==(const CombatStats&, const CombatStats&) = default;
};

// Cannons by reply position (bronze, silver, gold +0 to +5); sails and masts
// as [bronze, silver]. Only what is on the ship counts.
CombatStats ComputeStats(const std::array<int32_t, 8>& cannons, const std::array<int32_t, 2>& sails,
                         const std::array<int32_t, 2>& masts);

}  // namespace game
