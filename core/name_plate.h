#pragma once
// The texts a player ship shows above and below itself: the name plate with
// fleet tag, ranks and id, and the id line with the bone-deck and war badges.
#include <string>
#include <string_view>

namespace game {

inline constexpr int kTeamBattleMap = 53;

struct NamePlateFacts {
  std::string_view oyuncuadi;
  std::string_view klantagi;
  std::string_view rutbe;       // a sprite number; "-1" for none
  std::string_view savasrutbe;  // a sprite suffix; "-1" for none
  int oyuncununid = 0;
  int harita = 0;
  bool hangitakim = false;
  bool idGozukmelimiMod = false;
};

std::string NamePlateText(const NamePlateFacts& ship);

// The name with its fleet tag in yellow brackets before it; the name alone
// when there is no tag.
std::string FleetTaggedName(std::string_view klantagi, std::string_view oyuncuadi);

// "<sprite name=kemik<level>>" for a bone deck, then the war badge when the
// special-state flags carry 3.
std::string IdLineText(int oyuncununkemikguvertesi, int gemiOzelBirSeyYapti);

// A PrimeFlagCode carries flag p when it is divisible by p.
constexpr bool HasPrimeFlag(int code, int prime) { return code % prime == 0; }

}  // namespace game
