#pragma once
// Player level, elite profile level, war rank and the bonuses each ship
// level gives, all from fixed threshold tables. A threshold counts as
// reached when the points are at or above it.
#include <array>
#include <cstdint>
#include <span>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Slider;
}

namespace game {

// The player level, 1 to 10, of the experience points.
int KullaniciLevelHesapla(int64_t tecrubepuani);

// The experience bar of one player level: where it starts and ends.
struct ExperienceBand {
  int64_t min = 0;
  int64_t max = 0;
  friend bool operator==(const ExperienceBand&, const ExperienceBand&) = default;
};
// Level 10 and above fill the whole bar from 0; level 1 and below is level 1.
ExperienceBand LevelBandi(int level);
// The band maximum, and the band minimum (the last threshold reached).
int64_t LevelHesaplaDondur(int64_t tecrubepuani);
int64_t LevelHesaplaAltLimitDondur(int64_t tecrubepuani);

// The elite profile level, 1 to 24.
int ElitPuanProfilLeveliniHesapla(int64_t elitpuan);
// The elite points each profile level from 2 on asks for, ascending: the
// shipyard's progress bar and the elite reward ladder read them too.
std::span<const int64_t> EliteThresholds();
// Where each war rank starts, rank 0 first; below 100 war points the rank
// is -1. The war reward ladder asks for the same thresholds.
inline constexpr std::array<int32_t, 63> kWarRankThresholds = {
    100,    200,    300,    400,    500,    1000,   1500,   2000,   2500,   3000,   5000,   7000,   9000,   11000,
    13000,  15000,  17000,  19000,  21000,  23000,  25000,  30000,  35000,  40000,  45000,  50000,  55000,
    60000,  65000,  70000,  80000,  90000,  100000, 110000, 120000, 130000, 140000, 150000, 160000, 170000,
    180000, 190000, 200000, 210000, 220000, 230000, 240000, 250000, 260000, 270000, 290000, 310000, 330000,
    350000, 370000, 400000, 430000, 460000, 490000, 520000, 550000, 575000, 600000};
// The war rank, -1 to 62.
int SavasPuanLeveliniHesapla(int32_t savaspuan);

// What a ship level gives the ship.
struct ShipLevelBonus {
  int32_t defans = 0;
  int32_t topYeri = 0;
  int32_t can = 0;
  float hiz = 0;
  // Of the cannon damage: 0.02 is 2 %.
  float topYuzdeHasar = 0;
  friend bool operator==(const ShipLevelBonus&, const ShipLevelBonus&) = default;
};
// Ids without a row give nothing.
ShipLevelBonus ShipLevelBonusOf(int32_t hangiElitGemiKullaniyor);

// The ship level bonuses of a ship, on its object beside Player.
class ShipLevelBonuses : public engine::Component {
 public:
  int32_t elitPuanDefansBonus = 0;
  int32_t elitPuanTopYeriBonusu = 0;
  int32_t elitPuanCanBonus = 0;
  float elitPuanHizBonusu = 0;
  float elitPuanTopYuzdeHasar = 0;
  // Event damage shares, kept by the server's rules: 1 is on.
  int32_t kurukafayuzde3hasar = 0;
  int32_t leoBonus = 0;
  int32_t virgoBonus = 0;
  int32_t dragonetkinligibonushasar = 0;
  int32_t oyuncugemi29varmi = 0;

  // From the ship level in use; the argument is not read.
  void ElitPuanLeveliniHesapla(int elitpuan);
};

// The three experience bars, on GameManager's object.
class ExperienceBars : public engine::Component {
 public:
  engine::Ref<engine::Slider> TecrubeSlider;
  engine::Ref<engine::Slider> MobilTecrubeSlider;
  engine::Ref<engine::Slider> ProfilTecrubePuaniSlider;
  int64_t maxtecrubepuan = 0;

  // All three bars take the band of a player level.
  void LevelHesapla(int gelenLevel);
  // The profile bar alone takes the band the points fall in.
  void LevelHesaplaProfil(int64_t tecrubepuani);
};

}  // namespace game
